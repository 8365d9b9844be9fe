#pragma once

// Folder text/: The program's own texts: the catalogue of captions, messages and alerts in
// every interface language. Folders are layered; it may use platform (tests/Layering_test.cpp
// keeps the order).

#include <QString>

namespace qv {

// The application object's data and its catalogue entries. Each entry is a static
// operation named after it (App::kFileSave(language)), answering the text in the given
// language (empty for the interface language, "Default" for English).
class App {
public:
    static constexpr int MajorVersion = 6;
    static constexpr int MinorVersion = 6;
    static constexpr int BugVersion = 7;
    static QString ShortVersion() { return QStringLiteral("6.6.7"); }
    static QString LongVersion() { return QStringLiteral("Quorvane V6.6.7"); }

#define QV_CATALOGUE_ENTRY(name, text) static QString name(const QString& language = QString());
#include "text/CatalogueEntries.inc"
#undef QV_CATALOGUE_ENTRY

    // Every entry as (name, English default), in catalogue order.
    struct Entry {
        const char* name;
        const char* englishDefault;
    };
    static const Entry* entries(int* count);
    // Looks an entry up by name; `found` tells whether the name exists.
    static QString entry(const QString& name, const QString& language = QString(), bool* found = nullptr);
};

} // namespace qv
