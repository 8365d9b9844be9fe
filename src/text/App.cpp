#include "text/App.h"

#include "text/Catalogue.h"

#include <QHash>

#include <iterator>

namespace qv {

#define QV_CATALOGUE_ENTRY(name, text)                                                     \
    QString App::name(const QString& language) {                                           \
        return Catalogue::lookup(QStringLiteral("App." #name), QStringLiteral(text), language); \
    }
#include "text/CatalogueEntries.inc"
#undef QV_CATALOGUE_ENTRY

namespace {
const App::Entry kEntries[] = {
#define QV_CATALOGUE_ENTRY(name, text) {#name, text},
#include "text/CatalogueEntries.inc"
#undef QV_CATALOGUE_ENTRY
};
} // namespace

const App::Entry* App::entries(int* count) {
    *count = static_cast<int>(sizeof(kEntries) / sizeof(kEntries[0]));
    return kEntries;
}

QString App::entry(const QString& name, const QString& language, bool* found) {
    // Window layouts name entries by key; a hash keeps that as quick as the entry operations.
    static const QHash<QString, const Entry*> byName = [] {
        QHash<QString, const Entry*> h;
        h.reserve(static_cast<qsizetype>(std::size(kEntries)));
        for (const Entry& e : kEntries)
            h.insert(QString::fromLatin1(e.name), &e);
        return h;
    }();
    const Entry* e = byName.value(name);
    if (found)
        *found = e != nullptr;
    if (!e)
        return QString();
    return Catalogue::lookup(QStringLiteral("App.") + name, QString::fromUtf8(e->englishDefault), language);
}

} // namespace qv
