#pragma once

// A shared library the program opens only when a feature first needs it, so that a start that
// never uses the feature neither loads nor relocates it.
//
// A feature lists the functions it calls, X(name) for each, and declares
//     struct Api { LIST(QV_LATE_SLOT) };  const Api* api();
// in a namespace of its own; one source file of that namespace then says
//     QV_DEFINE_LATE_API(LIST, "libname.so.N")
// and every call goes through api()->name(...). Built with QV_LATE_LIBRARIES=0 (where the
// system loader cannot open a library by its run-time name), the library is linked as usual
// and the table holds its functions from the start.

namespace qv {

// Opens the library named `soname` (a second call finds it open) and reads the address of each
// of the `count` functions named in `names` into `found`. False, with every one left null, when
// the library or any of the functions cannot be found.
bool openLateLibrary(const char* soname, const char* const* names, void** found, int count);

} // namespace qv

#define QV_LATE_SLOT(name) decltype(&::name) name;
#define QV_LATE_NAME(name) #name,
#define QV_LATE_TAKE(name) functions.name = reinterpret_cast<decltype(&::name)>(found[i++]);

#if QV_LATE_LIBRARIES
// The functions, the library loaded on the first call (once, even when several threads ask at
// once); null when it cannot be loaded.
#define QV_DEFINE_LATE_API(LIST, SONAME)                                                           \
    const Api* api() {                                                                             \
        static const Api* const loaded = []() -> const Api* {                                      \
            static const char* const names[] = {LIST(QV_LATE_NAME)};                               \
            constexpr int count = sizeof(names) / sizeof(names[0]);                                \
            void* found[count] = {};                                                               \
            if (!::qv::openLateLibrary(SONAME, names, found, count))                               \
                return nullptr;                                                                    \
            static Api functions{};                                                                \
            int i = 0;                                                                             \
            LIST(QV_LATE_TAKE)                                                                     \
            return &functions;                                                                     \
        }();                                                                                       \
        return loaded;                                                                             \
    }
#else
#define QV_LATE_LINKED(name) &::name,
#define QV_DEFINE_LATE_API(LIST, SONAME)                                                           \
    const Api* api() {                                                                             \
        static const Api functions{LIST(QV_LATE_LINKED)};                                          \
        return &functions;                                                                         \
    }
#endif
