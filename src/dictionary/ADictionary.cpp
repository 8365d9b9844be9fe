#include "dictionary/ADictionary.h"

#include "text/Errors.h"
#include "text/Messages.h"
#include "model/Globals.h"
#include "text/Messages.h"
#include "platform/SaveFile.h"

#include <QRegularExpression>

#include <algorithm>
#include <stdexcept>

namespace qv {

namespace {

// Patterns are typed in any letter case and may hold letters of any script; \b must treat
// accented letters as word characters, or "{4}" would miss DÉJÀ.
constexpr QRegularExpression::PatternOptions kSearchOptions =
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;

QRegularExpression compiled(const QString& expression) {
    QRegularExpression re(expression, kSearchOptions);
    if (!re.isValid())
        throw RegexPatternError(re.errorString().toStdString());
    re.optimize();
    return re;
}

void refuseCharacters(const QString& pattern, const QString& forbidden) {
    static QHash<QString, QRegularExpression> cache;
    auto it = cache.find(forbidden);
    if (it == cache.end())
        it = cache.insert(forbidden, QRegularExpression(forbidden, QRegularExpression::UseUnicodePropertiesOption));
    if (it->match(pattern).hasMatch())
        throw RegexPatternError("pattern holds a character outside the search alphabet");
}

} // namespace

void showEmptyDictionaryError() {
    globals().observer().showStandardCursor();
    MessageOkCancel(QStringLiteral("Dictionary Error"),
                    QStringLiteral("There has been a problem loading the Dictionary. It is most likely the wrong "
                                   "format. Check the manual.(Nil)"));
}

ADictionary::ADictionary(const QString& file) {
    (void)file;
    Globals& g = globals();
    if (g.tempwc.isEmpty()) {
        showEmptyDictionaryError();
        return;
    }
    DictionaryChanged = false;
    NeedsSorted = false;
    g.dictwordlist.clear();
    g.dictclues.clear();
    ourDict.reserve(g.tempwc.size());
    wordList.reserve(g.tempwc.size());
    for (const QString& line : std::as_const(g.tempwc))
        takeLine(line);
    g.dictwordlist = wordList;
}

ADictionary::ADictionary() = default;

std::shared_ptr<ADictionary> ADictionary::forLoading(qsizetype expectedRows) {
    auto store = std::make_shared<ADictionary>();
    store->NeedsSorted = false;
    if (expectedRows > 0) {
        store->ourDict.reserve(expectedRows);
        store->wordList.reserve(expectedRows);
    }
    return store;
}

void ADictionary::takeEntry(QString word, QString definition) {
    if (word.isEmpty())
        return;
    // One look-up: a new key grows the store, a known one keeps its first definition.
    const qsizetype before = ourDict.size();
    QString& slot = ourDict[word];
    if (ourDict.size() == before)
        return;
    slot = std::move(definition);
    wordList << std::move(word);
}

void ADictionary::takeLine(QStringView line) {
    const qsizetype colon = line.indexOf(u':');
    if (colon < 0)
        return;
    QStringView rest = line.mid(colon + 1);
    qsizetype i = 0;
    while (i < rest.size() && rest[i].isSpace())
        ++i;
    takeEntry(line.left(colon).trimmed().toString().toUpper(), rest.mid(i).toString());
}

void ADictionary::takeLoadedRow(QUtf8StringView word, QUtf8StringView meaning) {
    QString w = word.toString();
    if (w.contains(u':')) {
        // A word holding a colon is cut there, as its line would be.
        takeLine(QString(w + QStringLiteral(" : ") + meaning.toString()));
        return;
    }
    QString definition = meaning.toString();
    qsizetype i = 0;
    while (i < definition.size() && definition.at(i).isSpace())
        ++i;
    if (i > 0)
        definition.remove(0, i);
    takeEntry(std::move(w).trimmed().toUpper(), std::move(definition));
}

int ADictionary::letterNumber(const QString& word) {
    if (word.isEmpty())
        return 0;
    const char16_t c = word.at(0).toUpper().unicode();
    return (c >= u'A' && c <= u'Z') ? c - u'A' + 1 : 0;
}

bool ADictionary::AddToDictionary(const QString& word, const QString& definition) {
    static const QRegularExpression letter(QStringLiteral("[\\pL]"), QRegularExpression::UseUnicodePropertiesOption);
    if (!letter.match(word).hasMatch())
        return false;
    const QString key = word.toUpper();
    if (ourDict.contains(key))
        return false;
    ourDict.insert(key, definition);
    const int k = letterNumber(key);
    if (NeedsSorted) {
        wordList << key;
        std::sort(wordList.begin(), wordList.end());
    } else {
        qsizetype from = k > 0 ? wordIndex[k - 1] : 0;
        if (from < 0 || from >= wordList.size())
            from = 0;
        qsizetype at = from;
        while (at < wordList.size() && !(key < wordList.at(at)))
            ++at;
        wordList.insert(at, key);
    }
    if (k > 0)
        for (int i = k; i <= 26; ++i)
            ++wordIndex[i];
    DictionaryChanged = true;
    return true;
}

bool ADictionary::RemoveFromDictionary(const QString& word) {
    const QString key = word.toUpper();
    if (!ourDict.contains(key))
        return false;
    ourDict.remove(key);
    DictionaryChanged = true;
    for (qsizetype i = 0; i < wordList.size(); ++i) {
        if (wordList.at(i).compare(word, Qt::CaseInsensitive) == 0) {
            wordList.removeAt(i);
            break;
        }
    }
    const int k = letterNumber(key);
    if (k > 0)
        for (int i = k; i <= 26; ++i)
            --wordIndex[i];
    return true;
}

bool ADictionary::EditDictionaryEntry(const QString& word, const QString& text, bool isWord) {
    const QString key = word.toUpper();
    const auto it = ourDict.find(key);
    if (it == ourDict.end())
        return false;
    if (!isWord) {
        it.value() = text;
        DictionaryChanged = true;
        return true;
    }
    const QString definition = it.value();
    RemoveFromDictionary(key);
    if (AddToDictionary(text, definition)) {
        DictionaryChanged = true;
        return true;
    }
    // A rename to a word already stored, or to no word at all, keeps the old entry.
    AddToDictionary(key, definition);
    return false;
}

QString ADictionary::GetDefinition(const QString& word) const {
    const auto it = ourDict.constFind(word.toUpper());
    if (it != ourDict.constEnd())
        return it.value();
    return word + QStringLiteral(" is not in this Dictionary");
}

void ADictionary::SaveCustomDictionary(const QString& file) {
    if (!DictionaryChanged || file.isEmpty())
        return;
    QByteArray text;
    for (const QString& w : std::as_const(wordList))
        text += (w + QStringLiteral(" : ") + ourDict.value(w)).toUtf8() + '\r';
    if (!writeFileWhole(file, text))
        throw std::runtime_error("the dictionary file cannot be written");
    DictionaryChanged = false;
}

QString ADictionary::patternExpression(const QString& typed) {
    static const QString tail = QStringLiteral("(?=$|\\PL)\\b");
    QString pattern = typed.isEmpty() ? QStringLiteral(".*") : typed;
    if (pattern == QStringLiteral(".*"))
        pattern = QStringLiteral("{1,}");
    const qsizetype brace = pattern.indexOf(u'{');
    if (brace <= 0)
        return QStringLiteral("^\\pL") + pattern + tail;
    return u'^' + pattern.left(brace) + QStringLiteral("+\\pL") + pattern.mid(brace) + tail;
}

bool ADictionary::FindInDictionary(const QString& typed, QStringList& found) const {
    found.clear();
    globals().dictclues.clear();
    const QString pattern = typed.isEmpty() ? QStringLiteral(".*") : typed;
    QString expression;
    if (globals().PrintLanguage.toUpper() == QStringLiteral("CN")) {
        expression = QStringLiteral(".*");
    } else {
        refuseCharacters(pattern, QStringLiteral("[^\\p{L}0-9{}.,*]"));
        expression = patternExpression(pattern);
    }
    const QRegularExpression re = compiled(expression);
    for (const QString& w : wordList)
        if (re.match(w).hasMatch())
            found << w;
    return !found.isEmpty();
}

bool ADictionary::FindInDictionary3(const QString& pattern, QStringList& found) const {
    found.clear();
    if (pattern.isEmpty())
        throw RegexPatternError("empty pattern");
    refuseCharacters(pattern, QStringLiteral("[^\\pL{}.,*]"));
    const QRegularExpression re = compiled(u'^' + pattern + QStringLiteral("\\b"));
    // The first-letter index only counts words added one by one, so the whole list is
    // scanned: a loaded list is in load order, not alphabetical.
    for (const QString& w : wordList)
        if (re.match(w).hasMatch())
            found << w;
    return !found.isEmpty();
}

} // namespace qv
