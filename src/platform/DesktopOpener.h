#pragma once

#include <QString>

#include <functional>

namespace qv {

// Opening a file in the program the desktop has for it (the Help menu's manuals), behind one
// seam like the file dialogs. The desktop's open helper may run as long as the program it
// starts, so nobody waits for it: whether it found a program for the file comes later.
class DesktopOpener {
public:
    virtual ~DesktopOpener() = default;
    // Starts opening `path` and returns at once. `failed` runs later, on this thread, when
    // the opening ends saying nothing opened the file. False, without calling `failed`, when
    // not even the opening could be started.
    virtual bool openFile(const QString& path, std::function<void()> failed) = 0;
};

// The opener installed; the plain one when none is: Qt's desktop services, which only say
// whether they started something.
DesktopOpener& desktopOpener();
// Installs an opener (not owned); nullptr restores the plain one.
void setDesktopOpener(DesktopOpener* opener);

// The program's opener: the desktop's open helper (xdg-open) as a process of its own, whose
// exit status says whether a program took the file; Qt's desktop services where the system
// has no such helper.
class OpenHelperOpener : public DesktopOpener {
public:
    bool openFile(const QString& path, std::function<void()> failed) override;
};

} // namespace qv
