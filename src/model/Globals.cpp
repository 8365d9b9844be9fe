#include "model/Globals.h"

#include <memory>

namespace qv {

namespace {
std::unique_ptr<Globals>& instance() {
    static std::unique_ptr<Globals> g = std::make_unique<Globals>();
    return g;
}
} // namespace

Globals& globals() { return *instance(); }

void resetGlobals() { instance() = std::make_unique<Globals>(); }

} // namespace qv
