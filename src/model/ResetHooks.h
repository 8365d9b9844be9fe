#pragma once

namespace qv {

// State that lives beside the shared state for one run (caches of what was read) registers a
// hook here; resetGlobals() calls every hook, so such state starts again with the shared state.
void addGlobalsResetHook(void (*hook)());

} // namespace qv
