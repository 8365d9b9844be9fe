/*
 * Expands one include list of names and English texts twice: first into an accessor per entry,
 * then into a table that can be walked or searched by name. Both routes end in Catalogue::lookup
 * with the key "App." plus the name, so they ask for the same entry.
 */
#include "app/App.h"

#include "app/Catalogue.h"

namespace qv {

#define QV_CATALOGUE_ENTRY(name, text)                                                     \
    QString App::name(const QString& language) {                                           \
        return Catalogue::lookup(QStringLiteral("App." #name), QStringLiteral(text), language); \
    }
#include "app/CatalogueEntries.inc"
#undef QV_CATALOGUE_ENTRY

namespace {
const App::Entry kEntries[] = {
#define QV_CATALOGUE_ENTRY(name, text) {#name, text},
#include "app/CatalogueEntries.inc"
#undef QV_CATALOGUE_ENTRY
};
} // namespace

const App::Entry* App::entries(int* count) {
    *count = static_cast<int>(sizeof(kEntries) / sizeof(kEntries[0]));
    return kEntries;
}

// The match is exact and case-sensitive. An unknown name gives a null string, and found may be
// null.
QString App::entry(const QString& name, const QString& language, bool* found) {
    for (const Entry& e : kEntries) {
        if (name == QLatin1String(e.name)) {
            if (found)
                *found = true;
            return Catalogue::lookup(QStringLiteral("App.") + name, QString::fromUtf8(e.englishDefault), language);
        }
    }
    if (found)
        *found = false;
    return QString();
}

} // namespace qv
