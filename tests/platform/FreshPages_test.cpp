#include "platform/FreshPages.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cstring>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

using namespace qv;

namespace {

const size_t kPage = static_cast<size_t>(sysconf(_SC_PAGESIZE));

// Which pages of `pages` pages from `from` are in memory.
std::vector<bool> resident(void* from, size_t pages) {
    std::vector<unsigned char> v(pages);
    EXPECT_EQ(mincore(from, pages * kPage, v.data()), 0);
    std::vector<bool> out;
    for (unsigned char c : v)
        out.push_back(c & 1);
    return out;
}

// Fresh memory the system has not given a single page of yet.
struct FreshMapping {
    explicit FreshMapping(size_t pages) : pages(pages) {
        data = static_cast<char*>(
            mmap(nullptr, pages * kPage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    }
    ~FreshMapping() { munmap(data, pages * kPage); }
    size_t pages;
    char* data;
};

// Whether this kernel takes pages in one step at all; the calls are no-ops where it does not.
bool kernelTakesPages() {
    FreshMapping m(1);
    return madvise(m.data, kPage, 23 /* MADV_POPULATE_WRITE */) == 0;
}

} // namespace

// The whole pages inside the buffer come in; the partial pages at its ends, which may belong
// to a neighbour, are left to whoever writes them.
TEST(FreshPages, TakesTheWholePagesInsideTheBufferOnly) {
    if (!kernelTakesPages())
        GTEST_SKIP() << "this kernel cannot take pages in one step; the call does nothing here";
    FreshMapping m(8);
    ASSERT_NE(m.data, MAP_FAILED);
    ASSERT_EQ(resident(m.data, 8), std::vector<bool>(8, false));

    takeFreshPages(m.data + kPage / 2, 5 * kPage); // half a page, four pages, half a page
    EXPECT_EQ(resident(m.data, 8), (std::vector<bool>{false, true, true, true, true, false, false, false}));

    // What was taken reads as the fresh memory it was: all zeros.
    std::vector<char> zeros(4 * kPage, 0);
    EXPECT_EQ(std::memcmp(m.data + kPage, zeros.data(), zeros.size()), 0);
}

TEST(FreshPages, LeavesWhatItCannotOrNeedNotTake) {
    FreshMapping m(2);
    ASSERT_NE(m.data, MAP_FAILED);
    takeFreshPages(nullptr, 10 * kPage);
    takeFreshPages(m.data + 1, kPage);      // no whole page inside
    takeFreshPages(m.data, 0);
    EXPECT_EQ(resident(m.data, 2), std::vector<bool>(2, false));

    // A page already there keeps what it holds.
    std::memset(m.data, 7, 2 * kPage);
    takeFreshPages(m.data, 2 * kPage);
    EXPECT_EQ(m.data[0], 7);
    EXPECT_EQ(m.data[2 * kPage - 1], 7);

    QImage none;
    takeFreshPages(none); // a null picture has no pixels to take
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QImage sharing = picture;
    takeFreshPages(picture);
    EXPECT_EQ(picture.pixel(299, 199), QColor(Qt::red).rgb());
    EXPECT_EQ(picture.constBits(), sharing.constBits()); // still one copy of the pixels
}
