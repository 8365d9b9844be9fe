#include "documents/HtmlEntities.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace qv {

namespace {

struct Entity {
    const char* name;
    const char16_t* text;
};

// Every named character reference of HTML that ends in a semicolon, as browsers decode them,
// sorted by name (the names are ASCII and their case matters). A text another program writes
// may use any of them. The rows are written at build time from HtmlEntities.txt, which names
// where the list comes from.
constexpr Entity kEntities[] = {
#include "documents/HtmlEntityTable.inc"
};

} // namespace

std::optional<QString> htmlNamedEntity(QStringView name) {
    if (name.isEmpty())
        return std::nullopt;
    const QByteArray key = name.toLatin1();
    const auto* found =
        std::lower_bound(std::begin(kEntities), std::end(kEntities), key,
                         [](const Entity& e, const QByteArray& k) { return std::strcmp(e.name, k.constData()) < 0; });
    if (found == std::end(kEntities) || key != found->name)
        return std::nullopt;
    return QString::fromUtf16(found->text);
}

} // namespace qv
