#include "dictionary/ADictionary.h"

#include "text/Errors.h"
#include "text/Messages.h"
#include "model/Globals.h"
#include "text/Messages.h"
#include "platform/SaveFile.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QVarLengthArray>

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

bool isAsciiSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::uint32_t hashOf(QByteArrayView bytes) {
    return static_cast<std::uint32_t>(qHashBits(bytes.data(), static_cast<size_t>(bytes.size()), 0));
}

// A definition loses the white space it starts with, as its line's text after the colon
// does. Most start with an ASCII letter and are kept as they are; one that starts with
// another white space character is decoded into `kept`.
QByteArrayView withoutLeadingSpace(QByteArrayView meaning, QByteArray& kept) {
    qsizetype i = 0;
    while (i < meaning.size() && isAsciiSpace(meaning[i]))
        ++i;
    if (i == meaning.size() || static_cast<unsigned char>(meaning[i]) < 0x80)
        return meaning.sliced(i);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QChar first[4];
    const QChar* end = decoder.appendToBuffer(first, meaning.sliced(i, std::min<qsizetype>(4, meaning.size() - i)));
    if (end == first || !first[0].isSpace())
        return meaning.sliced(i);
    const QString decoded = QString::fromUtf8(meaning);
    qsizetype from = 0;
    while (from < decoded.size() && decoded.at(from).isSpace())
        ++from;
    kept = QStringView(decoded).sliced(from).toUtf8();
    return kept;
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
    entries.reserve(g.tempwc.size());
    for (const QString& line : std::as_const(g.tempwc))
        takeLine(line);
    finishLoading();
    g.dictwordlist = words();
}

ADictionary::ADictionary() = default;

std::shared_ptr<ADictionary> ADictionary::forLoading(qsizetype expectedRows) {
    auto store = std::make_shared<ADictionary>();
    store->NeedsSorted = false;
    if (expectedRows > 0)
        store->entries.reserve(expectedRows);
    return store;
}

void ADictionary::finishLoading() {
    text.squeeze();
    entries.squeeze();
}

QByteArrayView ADictionary::wordBytes(std::uint32_t entry) const {
    const Entry& e = entries.at(entry);
    return QByteArrayView(text.constData() + e.word, e.wordBytes);
}

QByteArrayView ADictionary::meaningBytes(std::uint32_t entry) const {
    const Entry& e = entries.at(entry);
    return QByteArrayView(text.constData() + e.meaning, e.meaningBytes);
}

QString ADictionary::wordOf(std::uint32_t entry) const { return QString::fromUtf8(wordBytes(entry)); }

QString ADictionary::meaningOf(std::uint32_t entry) const { return QString::fromUtf8(meaningBytes(entry)); }

std::uint32_t ADictionary::findEntry(const QString& key) const {
    const QByteArray bytes = key.toUtf8();
    return findEntry(bytes, hashOf(bytes));
}

std::uint32_t ADictionary::findEntry(QByteArrayView key, std::uint32_t hash) const {
    if (index.isEmpty())
        return kNoEntry;
    const qsizetype mask = index.size() - 1;
    const Slot* places = index.constData();
    for (qsizetype at = hash & mask;; at = (at + 1) & mask) {
        const Slot& slot = places[at];
        if (slot.entry == 0)
            return kNoEntry;
        if (slot.entry != kRemovedSlot && slot.hash == hash && wordBytes(slot.entry - 1) == key)
            return slot.entry - 1;
    }
}

void ADictionary::growIndex() {
    qsizetype live = 0;
    for (const Slot& slot : std::as_const(index))
        live += (slot.entry != 0 && slot.entry != kRemovedSlot) ? 1 : 0;
    // Half full at most after the growth, so that a run of inserts doubles it rarely.
    qsizetype capacity = 16;
    while (capacity < 2 * (live + 1))
        capacity *= 2;
    QList<Slot> grown(capacity, Slot{0, 0});
    const qsizetype mask = capacity - 1;
    for (const Slot& slot : std::as_const(index)) {
        if (slot.entry == 0 || slot.entry == kRemovedSlot)
            continue;
        qsizetype at = slot.hash & mask;
        while (grown.at(at).entry != 0)
            at = (at + 1) & mask;
        grown[at] = slot;
    }
    index = std::move(grown);
    indexUsed = live;
}

void ADictionary::indexEntry(std::uint32_t entry, std::uint32_t hash) {
    // Three quarters full at most, removals counted: a probe always meets an unused place.
    if ((indexUsed + 1) * 4 > index.size() * 3)
        growIndex();
    const qsizetype mask = index.size() - 1;
    Slot* places = index.data();
    qsizetype at = hash & mask;
    while (places[at].entry != 0 && places[at].entry != kRemovedSlot)
        at = (at + 1) & mask;
    if (places[at].entry == 0)
        ++indexUsed;
    places[at] = Slot{hash, entry + 1};
}

void ADictionary::unindex(std::uint32_t entry) {
    const QByteArrayView key = wordBytes(entry);
    const std::uint32_t hash = hashOf(key);
    const qsizetype mask = index.size() - 1;
    for (qsizetype at = hash & mask; index.at(at).entry != 0; at = (at + 1) & mask) {
        if (index.at(at).entry == entry + 1) {
            index[at].entry = kRemovedSlot;
            return;
        }
    }
}

std::uint32_t ADictionary::storeWordAtEnd(qsizetype wordStart, QByteArrayView definition) {
    const qsizetype wordEnd = text.size();
    const QByteArrayView key(text.constData() + wordStart, wordEnd - wordStart);
    const std::uint32_t hash = hashOf(key);
    // Offsets are 32 bits wide; no dictionary comes near that, but a store never wraps.
    const bool fits = wordEnd + definition.size() < qsizetype(kRemovedSlot) && entries.size() < qsizetype(kNoEntry - 1);
    if (key.isEmpty() || !fits || findEntry(key, hash) != kNoEntry) {
        text.truncate(wordStart);
        return kNoEntry;
    }
    text.append(definition.data(), definition.size());
    const auto entry = static_cast<std::uint32_t>(entries.size());
    entries.append(Entry{static_cast<std::uint32_t>(wordStart), static_cast<std::uint32_t>(wordEnd - wordStart),
                         static_cast<std::uint32_t>(wordEnd), static_cast<std::uint32_t>(definition.size())});
    indexEntry(entry, hash);
    return entry;
}

void ADictionary::takeEntry(const QString& word, const QString& definition) {
    if (word.isEmpty())
        return;
    const qsizetype start = text.size();
    text.append(word.toUtf8());
    storeWordAtEnd(start, definition.toUtf8());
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
    const char* w = word.data();
    const qsizetype n = word.size();
    bool ascii = true;
    bool colon = false;
    for (qsizetype i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(w[i]);
        ascii = ascii && c < 0x80;
        colon = colon || c == ':';
    }
    if (colon) {
        // A word holding a colon is cut there, as its line would be.
        takeLine(QString(word.toString() + QStringLiteral(" : ") + meaning.toString()));
        return;
    }
    QByteArray definitionText;
    QByteArrayView definition = withoutLeadingSpace(QByteArrayView(meaning.data(), meaning.size()), definitionText);
    const qsizetype start = text.size();
    if (ascii) {
        // Most rows: trimming and upper-casing ASCII needs no decoding.
        qsizetype from = 0;
        qsizetype to = n;
        while (from < to && isAsciiSpace(w[from]))
            ++from;
        while (to > from && isAsciiSpace(w[to - 1]))
            --to;
        if (from == to)
            return;
        text.append(w + from, to - from);
        char* p = text.data() + start;
        for (qsizetype i = 0; i < to - from; ++i)
            if (p[i] >= 'a' && p[i] <= 'z')
                p[i] = static_cast<char>(p[i] - 'a' + 'A');
    } else {
        const QString key = word.toString().trimmed().toUpper();
        if (key.isEmpty())
            return;
        text.append(key.toUtf8());
    }
    storeWordAtEnd(start, definition);
}
QStringList ADictionary::words() const {
    QStringList list;
    list.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        list << wordOf(entryAt(i));
    return list;
}

void ADictionary::takeOwnOrder() {
    if (ownOrder)
        return;
    order.resize(entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i)
        order[i] = static_cast<std::uint32_t>(i);
    ownOrder = true;
}

template <class Matches>
void ADictionary::listMatching(Matches&& matches, QStringList& found) const {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QVarLengthArray<QChar, 256> buffer;
    for (qsizetype i = 0; i < size(); ++i) {
        const QByteArrayView bytes = wordBytes(entryAt(i));
        // UTF-8 never takes fewer bytes than UTF-16 takes code units.
        if (buffer.size() < bytes.size())
            buffer.resize(bytes.size());
        const QChar* end = decoder.appendToBuffer(buffer.data(), bytes);
        const QStringView word(buffer.data(), end - buffer.data());
        if (matches(word))
            found << word.toString();
    }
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
    takeOwnOrder();
    const qsizetype start = text.size();
    text.append(key.toUtf8());
    const std::uint32_t entry = storeWordAtEnd(start, definition.toUtf8());
    if (entry == kNoEntry)
        return false;
    const int k = letterNumber(key);
    if (NeedsSorted) {
        // A store built word by word is always in text order: the new word goes after every
        // word that does not sort after it.
        const auto at = std::upper_bound(order.cbegin(), order.cend(), key,
                                         [this](const QString& w, std::uint32_t e) { return w < wordOf(e); });
        order.insert(at - order.cbegin(), entry);
    } else {
        qsizetype from = k > 0 ? wordIndex[k - 1] : 0;
        if (from < 0 || from >= order.size())
            from = 0;
        qsizetype at = from;
        while (at < order.size() && !(key < wordOf(order.at(at))))
            ++at;
        order.insert(at, entry);
    }
    if (k > 0)
        for (int i = k; i <= 26; ++i)
            ++wordIndex[i];
    DictionaryChanged = true;
    return true;
}

bool ADictionary::RemoveFromDictionary(const QString& word) {
    const QString key = word.toUpper();
    const std::uint32_t entry = findEntry(key);
    if (entry == kNoEntry)
        return false;
    unindex(entry);
    DictionaryChanged = true;
    takeOwnOrder();
    order.removeOne(entry);
    const int k = letterNumber(key);
    if (k > 0)
        for (int i = k; i <= 26; ++i)
            --wordIndex[i];
    return true;
}

bool ADictionary::EditDictionaryEntry(const QString& word, const QString& newText, bool isWord) {
    const QString key = word.toUpper();
    const std::uint32_t entry = findEntry(key);
    if (entry == kNoEntry)
        return false;
    if (!isWord) {
        // The old definition stays behind in the text block; edits are few.
        const QByteArray bytes = newText.toUtf8();
        Entry& e = entries[entry];
        e.meaning = static_cast<std::uint32_t>(text.size());
        e.meaningBytes = static_cast<std::uint32_t>(bytes.size());
        text.append(bytes);
        DictionaryChanged = true;
        return true;
    }
    const QString definition = meaningOf(entry);
    RemoveFromDictionary(key);
    if (AddToDictionary(newText, definition)) {
        DictionaryChanged = true;
        return true;
    }
    // A rename to a word already stored, or to no word at all, keeps the old entry.
    AddToDictionary(key, definition);
    return false;
}

QString ADictionary::GetDefinition(const QString& word) const {
    const std::uint32_t entry = findEntry(word.toUpper());
    if (entry != kNoEntry)
        return meaningOf(entry);
    return word + QStringLiteral(" is not in this Dictionary");
}

void ADictionary::SaveCustomDictionary(const QString& file) {
    if (!DictionaryChanged || file.isEmpty())
        return;
    QByteArray out;
    for (qsizetype i = 0; i < size(); ++i) {
        const std::uint32_t entry = entryAt(i);
        out += (wordOf(entry) + QStringLiteral(" : ") + meaningOf(entry)).toUtf8() + '\r';
    }
    if (!writeFileWhole(file, out))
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
    listMatching([&re](QStringView w) { return re.match(w).hasMatch(); }, found);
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
    listMatching([&re](QStringView w) { return re.match(w).hasMatch(); }, found);
    return !found.isEmpty();
}

} // namespace qv
