#include "platform/LateLibrary.h"

#if QV_LATE_LIBRARIES
#include <dlfcn.h>
#endif

namespace qv {

bool openLateLibrary(const char* soname, const char* const* names, void** found, int count) {
    for (int i = 0; i < count; ++i)
        found[i] = nullptr;
#if QV_LATE_LIBRARIES
    // Kept open for the rest of the run: the functions read from it stay valid.
    void* library = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return false;
    for (int i = 0; i < count; ++i) {
        found[i] = dlsym(library, names[i]);
        if (!found[i]) {
            for (int j = 0; j < count; ++j)
                found[j] = nullptr;
            return false;
        }
    }
    return true;
#else
    (void)soname;
    (void)names;
    return false;
#endif
}

} // namespace qv
