#include "dictionary/ADictionary.h"
#include "text/App.h"

#include "text/Errors.h"
#include "text/Messages.h"
#include "model/Globals.h"
#include "text/Messages.h"
#include "platform/SaveFile.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QVarLengthArray>

#ifdef __linux__
#include <sys/mman.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstring>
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

// A large block is asked to be backed by large pages where the system offers them on
// request: a language's store is filled once, front to back, and page by page the first
// touches cost more than the rows read (twice the load's time on some virtual machines).
void adviseLargePages(char* from, qsizetype bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t kLargePage = std::uintptr_t(2) << 20;
    const auto begin = (reinterpret_cast<std::uintptr_t>(from) + kLargePage - 1) & ~(kLargePage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(from) + std::uintptr_t(bytes)) & ~(kLargePage - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)from;
    (void)bytes;
#endif
}

} // namespace

void showEmptyDictionaryError(const PuzzleDocument& doc) {
    doc.observer().showStandardCursor();
    MessageOkCancel(App::kDictionaryError(),
                    App::kDictionaryWrongFormat());
}

ADictionary::ADictionary(Globals& g, const QString& file) {
    (void)file;
    if (g.tempwc.isEmpty()) {
        showEmptyDictionaryError(g);
        return;
    }
    DictionaryChanged = false;
    NeedsSorted = false;
    g.dictwordlist.clear();
    g.dictclues.clear();
    for (const QString& line : std::as_const(g.tempwc))
        takeLine(line);
    finishLoading();
    g.dictwordlist = words();
    // Lines without a single "word : meaning" among them (a word list opened in its place) are
    // no dictionary either, and an empty store must not pass for one in silence.
    if (live == 0)
        showEmptyDictionaryError(g);
}

ADictionary::ADictionary() = default;

std::shared_ptr<ADictionary> ADictionary::forLoading(qsizetype expectedTextBytes) {
    auto store = std::make_shared<ADictionary>();
    store->NeedsSorted = false;
    // Reserved whole, the block never moves while it fills: its copy would double the
    // memory a load needs at its peak. What is not used is given back at the end.
    if (expectedTextBytes > 0) {
        store->text.reserve(std::min<qsizetype>(expectedTextBytes, kLastOffset));
        adviseLargePages(store->text.data(), store->text.capacity());
    }
    return store;
}

void ADictionary::finishLoading() {
    takePendingRow();
    text.resize(used);
    text.squeeze();
}

char* ADictionary::appendSpace(qsizetype bytes) {
    const qsizetype at = used;
    // The block's size runs ahead of the records in large steps, not row by row.
    if (at + bytes > text.size()) {
        if (at + bytes > text.capacity()) {
            text.reserve(std::max(2 * text.capacity(), at + bytes));
            adviseLargePages(text.data(), text.capacity());
        }
        text.resize(text.capacity());
    }
    used = at + bytes;
    return text.data() + at;
}

ADictionary::Record ADictionary::recordAt(std::uint32_t record) const {
    const auto* p = reinterpret_cast<const unsigned char*>(text.constData()) + record;
    const auto readLength = [&p] {
        std::uint32_t n = 0;
        for (int shift = 0;; shift += 7) {
            const unsigned char c = *p++;
            n |= std::uint32_t(c & 0x7F) << shift;
            if (c < 0x80)
                return n;
        }
    };
    const std::uint32_t wordBytes = readLength();
    const std::uint32_t meaningBytes = readLength();
    const char* word = reinterpret_cast<const char*>(p);
    return Record{QByteArrayView(word, wordBytes), QByteArrayView(word + wordBytes, meaningBytes),
                  static_cast<std::uint32_t>(word + wordBytes + meaningBytes - text.constData())};
}

QString ADictionary::wordOf(std::uint32_t record) const { return QString::fromUtf8(recordAt(record).word); }

QString ADictionary::meaningOf(std::uint32_t record) const { return QString::fromUtf8(recordAt(record).meaning); }

template <class Take>
void ADictionary::forEachRecord(Take&& take) const {
    if (ownOrder) {
        for (const std::uint32_t record : order)
            take(record);
        return;
    }
    for (std::uint32_t record = 0; record < std::uint32_t(used); record = recordAt(record).end)
        take(record);
}

std::uint32_t ADictionary::findRecord(const QString& key) const {
    const QByteArray bytes = key.toUtf8();
    return findRecord(bytes, hashOf(bytes));
}

std::uint32_t ADictionary::findRecord(QByteArrayView key, std::uint32_t hash) const {
    if (index.isEmpty())
        return kNoRecord;
    const qsizetype mask = index.size() - 1;
    const Slot* places = index.constData();
    for (qsizetype at = hash & mask;; at = (at + 1) & mask) {
        const Slot& slot = places[at];
        if (slot.record == 0)
            return kNoRecord;
        if (slot.record != kRemovedSlot && slot.hash == hash && recordAt(slot.record - 1).word == key)
            return slot.record - 1;
    }
}

void ADictionary::expectRows(qsizetype rows) {
    if (live == 0 && rows > 0)
        growIndex(rows);
}

void ADictionary::growIndex(qsizetype words) {
    // Three quarters full at most once `words` are in.
    qsizetype capacity = 16;
    while (capacity * 3 < words * 4)
        capacity *= 2;
    QList<Slot> grown;
    grown.reserve(capacity);
    adviseLargePages(reinterpret_cast<char*>(grown.data()), capacity * qsizetype(sizeof(Slot)));
    grown.resize(capacity, Slot{0, 0});
    const qsizetype mask = capacity - 1;
    for (const Slot& slot : std::as_const(index)) {
        if (slot.record == 0 || slot.record == kRemovedSlot)
            continue;
        qsizetype at = slot.hash & mask;
        while (grown.at(at).record != 0)
            at = (at + 1) & mask;
        grown[at] = slot;
    }
    index = std::move(grown);
    indexUsed = live;
}

void ADictionary::indexRecord(std::uint32_t record, std::uint32_t hash) {
    // Three quarters full at most, removals counted: a probe always meets an unused place.
    if ((indexUsed + 1) * 4 > index.size() * 3)
        growIndex(3 * (live + 1) / 2 + 1);
    const qsizetype mask = index.size() - 1;
    Slot* places = index.data();
    qsizetype at = hash & mask;
    while (places[at].record != 0 && places[at].record != kRemovedSlot)
        at = (at + 1) & mask;
    if (places[at].record == 0)
        ++indexUsed;
    places[at] = Slot{hash, record + 1};
    ++live;
}

void ADictionary::unindex(std::uint32_t record) {
    const std::uint32_t hash = hashOf(recordAt(record).word);
    const qsizetype mask = index.size() - 1;
    for (qsizetype at = hash & mask; index.at(at).record != 0; at = (at + 1) & mask) {
        if (index.at(at).record == record + 1) {
            index[at].record = kRemovedSlot;
            --live;
            return;
        }
    }
}

std::uint32_t ADictionary::appendRecord(QByteArrayView word, bool upperAscii, QByteArrayView meaning,
                                        std::uint32_t& hash) {
    // Offsets are 32 bits wide; no dictionary comes near that, but a store never wraps.
    const qsizetype bytes = word.size() + meaning.size() + 2 * kMaxLengthBytes;
    if (word.isEmpty() || used + bytes >= kLastOffset)
        return kNoRecord;
    const qsizetype start = used;
    auto* p = reinterpret_cast<unsigned char*>(appendSpace(bytes));
    for (qsizetype n : {word.size(), meaning.size()}) {
        while (n >= 0x80) {
            *p++ = static_cast<unsigned char>(n | 0x80);
            n >>= 7;
        }
        *p++ = static_cast<unsigned char>(n);
    }
    char* w = reinterpret_cast<char*>(p);
    std::memcpy(w, word.data(), static_cast<size_t>(word.size()));
    if (upperAscii)
        for (qsizetype i = 0; i < word.size(); ++i)
            if (w[i] >= 'a' && w[i] <= 'z')
                w[i] = static_cast<char>(w[i] - 'a' + 'A');
    if (!meaning.isEmpty())
        std::memcpy(w + word.size(), meaning.data(), static_cast<size_t>(meaning.size()));
    used = w + word.size() + meaning.size() - text.constData();
    hash = hashOf(QByteArrayView(w, word.size()));
    return static_cast<std::uint32_t>(start);
}

bool ADictionary::keepLastRecord(std::uint32_t record, std::uint32_t hash) {
    if (findRecord(recordAt(record).word, hash) != kNoRecord) {
        used = record;
        return false;
    }
    indexRecord(record, hash);
    return true;
}

std::uint32_t ADictionary::storeRecord(QByteArrayView word, bool upperAscii, QByteArrayView meaning) {
    takePendingRow();
    std::uint32_t hash = 0;
    const std::uint32_t record = appendRecord(word, upperAscii, meaning, hash);
    return record != kNoRecord && keepLastRecord(record, hash) ? record : kNoRecord;
}

void ADictionary::takePendingRow() {
    if (pendingRecord == kNoRecord)
        return;
    keepLastRecord(pendingRecord, pendingHash);
    pendingRecord = kNoRecord;
}

void ADictionary::takeLoadedRecord(QByteArrayView word, bool upperAscii, QByteArrayView meaning) {
    // The row before is checked against the index now: its place there was fetched into the
    // cache while the database read this row, so the check does not wait for memory.
    takePendingRow();
    pendingRecord = appendRecord(word, upperAscii, meaning, pendingHash);
    if (pendingRecord != kNoRecord && !index.isEmpty())
        __builtin_prefetch(index.constData() + (pendingHash & (index.size() - 1)));
}

void ADictionary::takeEntry(const QString& word, const QString& definition) {
    if (!word.isEmpty())
        storeRecord(word.toUtf8(), false, definition.toUtf8());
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
    const QByteArrayView definition =
        withoutLeadingSpace(QByteArrayView(meaning.data(), meaning.size()), definitionText);
    if (ascii) {
        // Most rows: trimming and upper-casing ASCII needs no decoding.
        qsizetype from = 0;
        qsizetype to = n;
        while (from < to && isAsciiSpace(w[from]))
            ++from;
        while (to > from && isAsciiSpace(w[to - 1]))
            --to;
        takeLoadedRecord(QByteArrayView(w + from, to - from), true, definition);
    } else {
        // Decoded into strings kept from row to row: a row allocates nothing of its own.
        scratchWord.resize(n);
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QChar* end = decoder.appendToBuffer(scratchWord.data(), QByteArrayView(w, n));
        scratchWord.truncate(end - scratchWord.constData());
        qsizetype from = 0;
        qsizetype to = scratchWord.size();
        while (from < to && scratchWord.at(from).isSpace())
            ++from;
        while (to > from && scratchWord.at(to - 1).isSpace())
            --to;
        scratchWord.truncate(to);
        scratchWord.remove(0, from);
        scratchWord = std::move(scratchWord).toUpper();
        scratchBytes.resize(3 * scratchWord.size());
        QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
        const char* last = encoder.appendToBuffer(scratchBytes.data(), scratchWord);
        scratchBytes.truncate(last - scratchBytes.constData());
        takeLoadedRecord(scratchBytes, false, definition);
    }
}

QStringList ADictionary::words() const {
    QStringList list;
    list.reserve(live);
    forEachRecord([&](std::uint32_t record) { list << wordOf(record); });
    return list;
}

void ADictionary::takeOwnOrder() {
    if (ownOrder)
        return;
    order.reserve(live);
    forEachRecord([this](std::uint32_t record) { order << record; });
    ownOrder = true;
}

template <class Matches>
void ADictionary::listMatching(Matches&& matches, QStringList& found) const {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QVarLengthArray<QChar, 256> buffer;
    forEachRecord([&](std::uint32_t record) {
        const QByteArrayView bytes = recordAt(record).word;
        // UTF-8 never takes fewer bytes than UTF-16 takes code units.
        if (buffer.size() < bytes.size())
            buffer.resize(bytes.size());
        const QChar* end = decoder.appendToBuffer(buffer.data(), bytes);
        const QStringView word(buffer.data(), end - buffer.data());
        if (matches(word))
            found << word.toString();
    });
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
    const std::uint32_t record = storeRecord(key.toUtf8(), false, definition.toUtf8());
    if (record == kNoRecord)
        return false;
    const int k = letterNumber(key);
    if (NeedsSorted) {
        // A store built word by word is always in text order: the new word goes after every
        // word that does not sort after it.
        const auto at = std::upper_bound(order.cbegin(), order.cend(), key,
                                         [this](const QString& w, std::uint32_t r) { return w < wordOf(r); });
        order.insert(at - order.cbegin(), record);
    } else {
        qsizetype from = k > 0 ? wordIndex[k - 1] : 0;
        if (from < 0 || from >= order.size())
            from = 0;
        qsizetype at = from;
        while (at < order.size() && !(key < wordOf(order.at(at))))
            ++at;
        order.insert(at, record);
    }
    if (k > 0)
        for (int i = k; i <= 26; ++i)
            ++wordIndex[i];
    DictionaryChanged = true;
    return true;
}

bool ADictionary::RemoveFromDictionary(const QString& word) {
    const QString key = word.toUpper();
    const std::uint32_t record = findRecord(key);
    if (record == kNoRecord)
        return false;
    takeOwnOrder();
    unindex(record);
    order.removeOne(record);
    DictionaryChanged = true;
    const int k = letterNumber(key);
    if (k > 0)
        for (int i = k; i <= 26; ++i)
            --wordIndex[i];
    return true;
}

bool ADictionary::EditDictionaryEntry(const QString& word, const QString& newText, bool isWord) {
    const QString key = word.toUpper();
    const std::uint32_t record = findRecord(key);
    if (record == kNoRecord)
        return false;
    if (!isWord) {
        // The entry is written anew at the end of the block, in the old one's place in the
        // order; the old one stays behind unused, as edits are few.
        takeOwnOrder();
        const QByteArray stored = recordAt(record).word.toByteArray();
        unindex(record);
        const std::uint32_t edited = storeRecord(stored, false, newText.toUtf8());
        if (edited == kNoRecord) {
            indexRecord(record, hashOf(stored));
            return false;
        }
        order.replace(order.indexOf(record), edited);
        DictionaryChanged = true;
        return true;
    }
    const QString definition = meaningOf(record);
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
    const std::uint32_t record = findRecord(word.toUpper());
    if (record != kNoRecord)
        return meaningOf(record);
    return word + App::kNotInDictionary();
}

void ADictionary::SaveCustomDictionary(const QString& file) {
    if (!DictionaryChanged || file.isEmpty())
        return;
    QByteArray out;
    forEachRecord([&](std::uint32_t record) {
        out += (wordOf(record) + QStringLiteral(" : ") + meaningOf(record)).toUtf8() + '\r';
    });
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

bool ADictionary::FindInDictionary(Globals& state, const QString& typed, QStringList& found) const {
    found.clear();
    state.dictclues.clear();
    const QString pattern = typed.isEmpty() ? QStringLiteral(".*") : typed;
    QString expression;
    if (state.PrintLanguage.toUpper() == QStringLiteral("CN")) {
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
