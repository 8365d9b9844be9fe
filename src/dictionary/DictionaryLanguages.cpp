/*
 * Maps language codes, table rows and database file names onto one another, and picks the notice
 * that tells the user which dictionary is the default. The lookups share one constant table, in
 * which a language is known by its row number; codes are upper-cased before they are compared. A
 * code or row that matches nothing ends at English, except in dictionaryRowForCode, which answers
 * -1 so that its caller can tell. The two notice functions keep lists of their own and share one
 * search.
 */
#include "dictionary/DictionaryLanguages.h"

#include "text/FixedText.h"

#include <iterator>

namespace qv {

namespace {

// Order matters: row 0 is the fallback, and kChineseRow has to stay the index of the Chinese
// entry, 6 here. A new language needs kDictionaryLanguageCount raised with it, and its matched
// code in upper case.
const DictionaryLanguage kLanguages[kDictionaryLanguageCount] = {
    {"English", "Default", "DEFAULT", "Dictionary_English_Crypto.sqlite"},
    {"French", "fr", "FR", "Dictionary_French_Crypto.sqlite"},
    {"Italian", "it", "IT", "Dictionary_Italian_Crypto.sqlite"},
    {"German", "de", "DE", "Dictionary_German_Crypto.sqlite"},
    {"Spanish", "es", "ES", "Dictionary_Spanish_Crypto.sqlite"},
    {"Dutch", "nl", "NL", "Dictionary_Dutch_Crypto.sqlite"},
    {"Chinese", "cn", "CN", "Dictionary_Chinese_Crypto.sqlite"},
    {"Turkish", "tr", "TR", "Dictionary_Turkish_Crypto.sqlite"},
    {"Portuguese", "pt", "PT", "Dictionary_Portuguese_Crypto.sqlite"},
    {"Swedish", "sv", "SV", "Dictionary_Swedish_Crypto.sqlite"},
    {"Polish", "pl", "PL", "Dictionary_Polish_Crypto.sqlite"},
};

struct NoticeRow {
    const char* code;
    const char* message;
    const char* explanation;
};

// The first row whose code equals the upper-cased `code` wins, so "fr" finds "FR". An empty code,
// "DEFAULT" or one without a row gets the English notice. The explanation is decoded as UTF-8
// because it holds accented or Chinese letters.
DictionaryNotice noticeFrom(const NoticeRow* rows, int count, const QString& code) {
    const QString upper = code.toUpper();
    for (int i = 0; i < count; ++i)
        if (upper == QLatin1String(rows[i].code))
            return {fixedText(rows[i].message), QString::fromUtf8(rows[i].explanation)};
    return {fixedText("The default dictionary is English"), fixedText("Click Dictionary to change")};
}

} // namespace

// Takes any number: -1 from dictionaryRowForCode, or 11 with the eleven rows above, gives English.
// The reference is to the constant table, so it stays valid.
const DictionaryLanguage& dictionaryLanguage(int row) {
    return kLanguages[(row >= 0 && row < kDictionaryLanguageCount) ? row : 0];
}

// Gives the row of `code` in any letter case, or -1. "de" gives 3 and "default" gives 0, but "en"
// gives -1, as English is listed under DEFAULT. Without `withChinese`, "cn" also gives -1.
int dictionaryRowForCode(const QString& code, bool withChinese) {
    const QString upper = code.toUpper();
    for (int row = 0; row < kDictionaryLanguageCount; ++row) {
        if (row == kChineseRow && !withChinese)
            continue;
        if (upper == QLatin1String(kLanguages[row].codeMatched))
            return row;
    }
    return -1;
}

// Turns the -1 of an unknown code into row 0, so the answer is always a file name from the table.
QString dictionaryFileForCode(const QString& code) {
    const int row = dictionaryRowForCode(code);
    return QLatin1String(kLanguages[row < 0 ? 0 : row].databaseFile);
}

bool isChineseCode(const QString& code) { return code.toUpper() == QStringLiteral("CN"); }

// The name has to match exactly, letter case included and without a folder; any other text comes
// back unchanged.
QString dictionaryLanguageName(const QString& fileName) {
    for (const DictionaryLanguage& lang : kLanguages)
        if (fileName == QLatin1String(lang.databaseFile))
            return QLatin1String(lang.rowText);
    return fileName;
}

DictionaryNotice openingNotice(const QString& code) {
    // Chinese has no row here, so "CN" gets the English notice; searchNotice does list it.
    static const NoticeRow rows[] = {
        {"FR", QV_FIXED_TEXT("The default dictionary is French"), "Le dictionnaire par défaut est le français"},
        {"IT", QV_FIXED_TEXT("The default dictionary is Italian"), "Fare clic su Dizionario per modificare"},
        {"DE", QV_FIXED_TEXT("The default dictionary is German"), "Das Standardwörterbuch ist Deutsch"},
        {"ES", QV_FIXED_TEXT("The default dictionary is Spanish"), "Haga clic en Diccionario para cambiar"},
        {"NL", QV_FIXED_TEXT("The default dictionary is Dutch"), "Het standaardwoordenboek is Nederlands"},
        {"TR", QV_FIXED_TEXT("The default dictionary is Turkish"), "Varsayılan sözlük Türkçedir"},
        {"PT", QV_FIXED_TEXT("The default dictionary is Portuguese"), "O dicionário padrão é o Português"},
        {"SV", QV_FIXED_TEXT("The default dictionary is Swedish"), "Standardordboken är Svenska"},
        {"PL", QV_FIXED_TEXT("The default dictionary is Polish"), "Standardordboken är Polska"},
    };
    return noticeFrom(rows, int(std::size(rows)), code);
}

DictionaryNotice searchNotice(const QString& code) {
    static const NoticeRow rows[] = {
        {"FR", QV_FIXED_TEXT("The default dictionary is French"), "Le dictionnaire par défaut est le Français"},
        {"DE", QV_FIXED_TEXT("The default dictionary is German"), "Das Standardwörterbuch ist Deutsch"},
        {"ES", QV_FIXED_TEXT("The default dictionary is Spanish"), "Haga clic en Diccionario para cambiar"},
        {"IT", QV_FIXED_TEXT("The default dictionary is Italian"), "Fare clic su Dizionario per modificare"},
        {"NL", QV_FIXED_TEXT("The default dictionary is Dutch"), "Het standaardwoordenboek is Nederlands"},
        {"CN", QV_FIXED_TEXT("The default dictionary is Chinese"), "默认词典是中文"},
        {"TR", QV_FIXED_TEXT("The default dictionary is Turkish"), "Varsayılan sözlük Türkçedir"},
        {"PT", QV_FIXED_TEXT("The default dictionary is Portuguese"), "O dicionário padrão é o Português"},
        {"SV", QV_FIXED_TEXT("The default dictionary is Swedish"), "Standardordboken är Svenska"},
        {"PL", QV_FIXED_TEXT("The default dictionary is Polish"), "Standardordboken är Polska"},
    };
    // The count is taken from the array itself, so a row can be added without touching this call.
    return noticeFrom(rows, int(std::size(rows)), code);
}

} // namespace qv
