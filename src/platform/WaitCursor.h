#pragma once

namespace qv {

// Shows the wait cursor for its lifetime and restores the pointer on every way out,
// early returns and exceptions included.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

    // Restores the pointer before the guard ends (a routine that shows an alert first).
    void restore();

private:
    bool active_ = false;
};

} // namespace qv
