#pragma once

#include <QString>

namespace qv {

// A text the program shows as it is written here, where no catalogue entry names it (a
// chooser's caption, a window's fixed label): in the interface language when its table
// translates it, else exactly as given. The translators' files collect every literal given to
// fixedText() and every one marked QV_FIXED_TEXT.
QString fixedText(const char* english);

} // namespace qv

// Marks a literal kept in a table and shown later through fixedText(pointer), so the
// translators' files collect it; it stands for the literal itself.
#define QV_FIXED_TEXT(text) text
