#include "text/App.h"

#include "text/Catalogue.h"

#include <algorithm>
#include <array>
#include <cstring>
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

namespace {

constexpr int kEntryCount = static_cast<int>(std::size(kEntries));

// The entries' positions in the order of their names, sorted at the first look-up: a few
// thousand comparisons of the names where they stand, with nothing allocated, where a table
// keyed by name would make and keep a string of every name.
const std::array<int, kEntryCount>& entriesByName() {
    static const std::array<int, kEntryCount> order = [] {
        std::array<int, kEntryCount> o{};
        for (int i = 0; i < kEntryCount; ++i)
            o[static_cast<std::size_t>(i)] = i;
        std::sort(o.begin(), o.end(),
                  [](int a, int b) { return std::strcmp(kEntries[a].name, kEntries[b].name) < 0; });
        return o;
    }();
    return order;
}

const App::Entry* entryNamed(const QString& name) {
    // Names are plain ASCII, so comparing them as Latin-1 keeps the byte order they were
    // sorted in.
    const std::array<int, kEntryCount>& byName = entriesByName();
    const auto at = std::lower_bound(byName.begin(), byName.end(), name, [](int i, const QString& n) {
        return QString::compare(QLatin1StringView(kEntries[i].name), n, Qt::CaseSensitive) < 0;
    });
    if (at == byName.end() || QLatin1StringView(kEntries[*at].name) != name)
        return nullptr;
    return &kEntries[*at];
}

} // namespace

QString App::entry(const QString& name, const QString& language, bool* found) {
    const Entry* e = entryNamed(name);
    if (found)
        *found = e != nullptr;
    if (!e)
        return QString();
    return Catalogue::lookup(QStringLiteral("App.") + name, QString::fromUtf8(e->englishDefault), language);
}

} // namespace qv
