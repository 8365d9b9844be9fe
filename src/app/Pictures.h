#pragma once

#include <QImage>
#include <QString>

namespace qv {

// Named picture resources of the program (toolbar icons, logos, the save picture), loaded
// from the resource folder on first use and kept for the rest of the run. An unknown or
// unreadable name gives a null image.
QImage namedPicture(const QString& name);

} // namespace qv
