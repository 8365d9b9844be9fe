/*
 * Finds a word's first non-letter, testing single UTF-16 units, so surrogates count.
 */
#include "render/games/JumblePicker.h"

namespace qv {

std::optional<QChar> firstUncodableCharacter(const QString& word) {
    for (const QChar c : word)
        if (!c.isLetter())
            return c;
    return std::nullopt;
}

} // namespace qv
