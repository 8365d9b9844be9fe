#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace qv {

// The text an HTML named character reference stands for, by its name without the "&" and the
// ";" ("rsquo" gives U+2019); nothing for a name HTML does not know.
std::optional<QString> htmlNamedEntity(QStringView name);

} // namespace qv
