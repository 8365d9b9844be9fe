#include "text/App.h"

#include "text/Catalogue.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

namespace qv {

#define QV_CATALOGUE_ENTRY(name, text)                                                     \
    QString App::name(const QString& language) {                                           \
        return Catalogue::lookup(QStringLiteral("App." #name), QStringLiteral(text), language); \
    }
#include "text/CatalogueEntries.inc"
#undef QV_CATALOGUE_ENTRY

namespace {
constexpr App::Entry kEntries[] = {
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

// The entries' positions in the order of their names, sorted when the program is built: a
// table keyed by name would make and keep a string of every name, and sorting them at the
// first look-up cost the start-up more than all its look-ups together.
constexpr std::array<int, kEntryCount> kEntriesByName = [] {
    // Each name measured once: measuring both at every comparison takes the compiler past
    // the steps it allows a constant.
    std::array<std::string_view, kEntryCount> names{};
    std::array<int, kEntryCount> o{};
    for (int i = 0; i < kEntryCount; ++i) {
        names[static_cast<std::size_t>(i)] = kEntries[i].name;
        o[static_cast<std::size_t>(i)] = i;
    }
    std::sort(o.begin(), o.end(), [&names](int a, int b) {
        return names[static_cast<std::size_t>(a)] < names[static_cast<std::size_t>(b)];
    });
    return o;
}();

const App::Entry* entryNamed(const QString& name) {
    // Names are plain ASCII, so comparing them as Latin-1 keeps the byte order they were
    // sorted in.
    const std::array<int, kEntryCount>& byName = kEntriesByName;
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
