#pragma once

#include <cstddef>

class QImage;

namespace qv {

// Asks the system for every page of a buffer that is about to be written whole, in one call.
// A page met for the first time while writing costs a fault each; on some virtual machines
// that is several microseconds a page, and a picture the size of a window has hundreds.
// Pages already there are left as they are; where the system cannot do this, nothing
// happens and the pages come one at a time, as before.
void takeFreshPages(void* data, std::size_t bytes);

// The same for all the pixels of `picture`. Nothing is written, so a picture that shares its
// pixels with another stays shared.
void takeFreshPages(const QImage& picture);

} // namespace qv
