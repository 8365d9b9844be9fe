// Every target starts the same way.

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qv::fuzz::start(argc, argv);
    return 0;
}
