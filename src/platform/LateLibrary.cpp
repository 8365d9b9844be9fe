#include "platform/LateLibrary.h"

#include <dlfcn.h>

namespace qv {

bool openLateLibrary(const char* soname, const char* const* names, void** found, int count) {
    for (int i = 0; i < count; ++i)
        found[i] = nullptr;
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
}

} // namespace qv
