#pragma once

#include <QString>

namespace qv {

// Which desktop application, if any, opens files of a type. The system's open call reports
// success as soon as its helper starts, whether or not an application then takes the file,
// so the program asks this first. The program asks the desktop's own table; another answerer
// can stand in for it.
class DesktopApplications {
public:
    virtual ~DesktopApplications() = default;
    // Whether the desktop has an application for files of this MIME type ("application/pdf").
    // When the desktop cannot be asked, the answer is yes: the open call then decides alone.
    virtual bool hasApplicationFor(const QString& mimeType) = 0;
};

DesktopApplications& desktopApplications();
// Installs an answerer (not owned); nullptr restores the one that asks the desktop.
void setDesktopApplications(DesktopApplications* applications);

// The answerer that asks the desktop, through `xdg-mime query default TYPE`: an application
// named means yes, none named means no, and a helper that is missing or does not answer, yes.
class XdgDesktopApplications : public DesktopApplications {
public:
    bool hasApplicationFor(const QString& mimeType) override;
};

// Hands a local file to the desktop's application for its type. False, with nothing opened,
// when the desktop has no application for it or the open call fails.
bool openWithDesktop(const QString& path);

} // namespace qv
