#pragma once

#include <QString>

namespace qv {

// The dictionary languages of the language pop-ups, in row order, with the code each writes
// into PrintLanguage, its database file and the notice naming it.
struct DictionaryLanguage {
    const char* rowText;       // "French"
    const char* codeWritten;   // "fr"
    const char* codeMatched;   // "FR"
    const char* databaseFile;  // "Dictionary_French_Crypto.sqlite"
};

constexpr int kDictionaryLanguageCount = 11;
constexpr int kChineseRow = 6;
const DictionaryLanguage& dictionaryLanguage(int row);

// The row whose upper-case code equals the upper-cased `code`; -1 when none does. The
// windows' opening step does not know Chinese (`withChinese` false).
int dictionaryRowForCode(const QString& code, bool withChinese = true);
// The database file for a code; any code that names no language gives English.
QString dictionaryFileForCode(const QString& code);
bool isChineseCode(const QString& code);
// The pop-up text of the language whose database file is `fileName` ("French"); the file name
// itself when no language has it.
QString dictionaryLanguageName(const QString& fileName);

struct DictionaryNotice {
    QString message;
    QString explanation;
};
// The once-per-run notice naming the dictionary language, as the windows' opening shows it
// (Chinese and unknown codes: English).
DictionaryNotice openingNotice(const QString& code);
// The same notice as the first search shows it, which has its own Chinese row.
DictionaryNotice searchNotice(const QString& code);

} // namespace qv
