#pragma once

#include "platform/DesktopFiles.h"

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

namespace qv::test {

// Takes the addresses the program asks the system to open (files, web pages) instead of
// opening them, for as long as it lives. It answers for the desktop's applications too: one
// for every file type but those in `withoutApplication`, and it keeps the types asked about.
class UrlRecorder : public QObject, public DesktopApplications {
    Q_OBJECT
public:
    UrlRecorder() {
        for (const char* scheme : {"file", "https", "http", "mailto"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
        setDesktopApplications(this);
    }
    ~UrlRecorder() override {
        setDesktopApplications(nullptr);
        for (const char* scheme : {"file", "https", "http", "mailto"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    bool hasApplicationFor(const QString& mimeType) override {
        asked << mimeType;
        return !withoutApplication.contains(mimeType);
    }
    QList<QUrl> opened;
    QStringList withoutApplication;
    QStringList asked;

public slots:
    void open(const QUrl& url) { opened << url; }
};

} // namespace qv::test
