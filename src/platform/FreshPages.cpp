#include "platform/FreshPages.h"

#include <QImage>

#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23 // Linux 5.14; older kernels refuse it and nothing changes
#endif

namespace qv {

void takeFreshPages(void* data, std::size_t bytes) {
    static const std::uintptr_t page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t from = reinterpret_cast<std::uintptr_t>(data);
    // Only the whole pages inside the buffer: the partial ones at its ends may belong to other
    // blocks, and are faulted in by the writing as usual.
    const std::uintptr_t first = (from + page - 1) & ~(page - 1);
    const std::uintptr_t end = (from + bytes) & ~(page - 1);
    if (data == nullptr || end <= first)
        return;
    madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
}

void takeFreshPages(const QImage& picture) {
    if (!picture.isNull())
        takeFreshPages(const_cast<uchar*>(picture.constBits()), static_cast<std::size_t>(picture.sizeInBytes()));
}

} // namespace qv
