/*
 * Finds, loads and queries the clue dictionary kept in Globals. A loader reads a file into lines,
 * puts them in g.tempwc and then builds the ADictionary that lookUp asks for definitions. Default
 * dictionaries are enciphered resources picked by language code, while a user's file is plain
 * text. The flags dictbuild and TheirDict tell getdictionary whether there is still something to
 * load, so it can be called before each look-up.
 */
#include "wordlists/ClueDictionary.h"

#include "dictionary/ADictionary.h"
#include "model/Globals.h"
#include "platform/ReadFile.h"
#include "platform/TextLines.h"
#include "platform/WaitCursor.h"
#include "text/App.h"
#include "text/Catalogue.h"
#include "text/FixedText.h"
#include "text/Messages.h"
#include "wordlists/ListCipher.h"
#include "wordlists/ListText.h"

#include <QFile>
#include <QFileInfo>

namespace qv::cluedict {

namespace {

QString englishChange() {
    return fixedText("Click Dictionary to change");
}

// A failed default load passes false and gets a box with OK alone; a rejected user file passes
// true. The answer to the box is not used.
void dictionaryError(bool withCancelHelper) {
    if (withCancelHelper)
        MessageOkCancel(App::kDictionaryError(), App::kDictionaryError2());
    else
        MessageOk(App::kDictionaryError(), App::kDictionaryError2());
}

} // namespace

DefaultDictionary defaultFor(const QString& code) {
    const QString english = fixedText("The default dictionary is English");
    if (code == QStringLiteral("FR"))
        return {fixedText("The default dictionary is French"),
                QStringLiteral("Le dictionnaire par d\u00e9faut est le fran\u00e7ais"),
                QStringLiteral("Dictionary_French_Crypto.txt")};
    if (code == QStringLiteral("DE"))
        return {fixedText("The default dictionary is German"),
                QStringLiteral("Das Standardw\u00f6rterbuch ist Deutsch"), QStringLiteral("Dictionary_German_Crypto.txt")};
    if (code == QStringLiteral("ES"))
        return {fixedText("The default dictionary is Spanish"),
                QStringLiteral("Haga clic en Diccionario para cambiar"), QStringLiteral("Dictionary_Spanish_Crypto.txt")};
    if (code == QStringLiteral("IT"))
        return {fixedText("The default dictionary is Italian"),
                QStringLiteral("Fare clic su Dizionario per modificare"), QStringLiteral("Dictionary_Italian_Crypto.txt")};
    if (code == QStringLiteral("NL"))
        return {fixedText("The default dictionary is Dutch"),
                QStringLiteral("Het standaardwoordenboek is Nederlands"), QStringLiteral("Dictionary_Dutch_Crypto.txt")};
    if (code == QStringLiteral("TR"))
        return {english, englishChange(), QStringLiteral("Dictionary_Turkish_Crypto..txt")};
    if (code == QStringLiteral("PT"))
        return {english, englishChange(), QStringLiteral("Dictionary_Portuguese_Crypto.txt")};
    if (code == QStringLiteral("SV"))
        return {english, englishChange(), QStringLiteral("Dictionary_Swedish_Crypto.txt")};
    if (code == QStringLiteral("PL"))
        return {english, englishChange(), QStringLiteral("Dictionary_Polish_Crypto.txt")};
    return {english, englishChange(), QStringLiteral("Default Dictionary_Crypto.txt")};
}

QString dictionaryFolder() { return resourceDir() + QStringLiteral("/dictionaries"); }

std::optional<QStringList> readEnciphered(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray data = f.readAll();
    const ListCipher cipher(Bans());
    // No failure counter is passed, so lines that do not decipher are dropped silently. A file
    // made up of such lines gives an empty list, not nullopt.
    QStringList lines = cipher.decipherText(data);
    for (QString& l : lines)
        l = oneLine(l);
    return lines;
}

void getdictionary(Globals& g) {
    // The second test matters when the user opens a dictionary before any default was loaded:
    // dictbuild is still false then, and only TheirDict keeps the default from replacing it.
    if (g.dictbuild || (g.TheirDict && g.myDictionary))
        return;
    // defaultFor compares case-sensitively, so "fr" would fall through to the English row without
    // the upper-casing.
    loadDefault(g, FindLocale().toUpper());
}

// Has no guard of its own: a direct call that succeeds replaces even a user's dictionary and
// clears TheirDict.
void loadDefault(Globals& g, const QString& code) {
    g.dictbuild = true; // a failed load is not tried again in this run
    WaitCursor pointer;
    const DefaultDictionary row = defaultFor(code);
    if (g.initmsg == 0) {
        // Set before the notice is shown, so the notice counts as given even if the load below
        // fails.
        g.initmsg = 1;
        pointer.restore();
        MessageOk(row.message, row.explanation);
    }
    const QString path = dictionaryFolder() + u'/' + row.fileName;
    // A missing file and one that cannot be opened both end as nullopt and share one alert; the
    // dictionary already in g then stays as it was.
    const auto lines = QFileInfo::exists(path) ? readEnciphered(path) : std::nullopt;
    if (!lines) {
        pointer.restore();
        dictionaryError(false);
        return;
    }
    g.tempwc = *lines;
    g.myDictionary = std::make_shared<ADictionary>(g, path);
    g.TheirDict = false;
}

bool openUserDictionary(Globals& g, const QString& path) {
    WaitCursor pointer;
    QFile f(path);
    if (!openToRead(f)) {
        pointer.restore();
        dictionaryError(true);
        return false;
    }
    // Read as the word lists are: a file kept by an older editor is in Windows-1252, and its
    // accented letters would otherwise turn into replacement marks in words and clues.
    const QString text = decodeTextFile(f.readAll());
    // One colon anywhere in the text is enough to pass. The test stands before the assignments to
    // g, so a rejected file leaves the current dictionary in use.
    if (!text.contains(u':')) {
        pointer.restore();
        dictionaryError(true);
        return false;
    }
    g.tempwc = splitLines(text);
    g.myDictionary = std::make_shared<ADictionary>(g, path);
    // The user's choice stays in use: the default dictionary does not replace it later.
    g.TheirDict = true;
    return true;
}

QString lookUp(const Globals& g, const QString& word) {
    // The capital D differs from the phrase isNotFound searches for, which works because that
    // search ignores case.
    if (!g.myDictionary)
        return word + QStringLiteral(" is not in this Dictionary");
    return g.myDictionary->GetDefinition(word);
}

bool isNotFound(const QString& result) {
    return result.contains(QStringLiteral("is not in this dictionary"), Qt::CaseInsensitive);
}

} // namespace qv::cluedict
