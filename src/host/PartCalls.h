#pragma once

#include <optional>
#include <type_traits>
#include <utility>

namespace qv {

// The main window and its commands reach the other parts of the program by calling their
// entry points directly, through callPart(). A test of the window that must not open a real
// modal window or file dialog sets a stand-in, which may take a call in the part's place
// (and record it); the program itself sets none, so every call goes straight through.
class PartStandIn {
public:
    virtual ~PartStandIn() = default;
    // Takes the call to the entry point named `entry`, answering what a call that reports
    // whether it did its work answers; std::nullopt lets the call through to the part.
    virtual std::optional<bool> take(const char* entry) = 0;
};

// The stand-in in use, or nullptr (the program's case).
PartStandIn* partStandIn();
// Sets the stand-in; nullptr puts the parts back.
void setPartStandIn(PartStandIn* standIn);

// Runs `call`, the entry point `entry` of another part, unless a stand-in takes it.
template <typename F>
auto callPart(const char* entry, F&& call) -> decltype(call()) {
    if (PartStandIn* standIn = partStandIn()) {
        if (const std::optional<bool> taken = standIn->take(entry)) {
            if constexpr (std::is_void_v<decltype(call())>)
                return;
            else
                return *taken;
        }
    }
    return std::forward<F>(call)();
}

} // namespace qv
