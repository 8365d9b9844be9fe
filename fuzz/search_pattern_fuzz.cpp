// libFuzzer target over the dictionary search: the typed pattern's translation into an
// expression, both pattern searches and the maximum-words field. A pattern either is refused
// with the pattern error or finds words of the dictionary only, each once; the maximum is
// always one the window can list.

#include "FuzzSupport.h"

#include "dictionary/ADictionary.h"
#include "dictionary/DictionarySearch.h"
#include "model/Globals.h"
#include "text/Errors.h"

#include <QSet>

using namespace qv;

namespace {

const ADictionary& dictionary() {
    static const ADictionary d = [] {
        ADictionary built;
        for (const char* w : {"APPLE", "BANANA", "CHERRY", "DÉJÀ", "ÆON", "STRASSE", "ZEBRA", "AA", "ABACUS",
                              "NAÏVE", "ΑΛΦΑ", "МИР", "QUEUE", "XYLOPHONE", "ANTIDISESTABLISHMENTARIANISM"})
            built.AddToDictionary(QString::fromUtf8(w), QStringLiteral("a meaning"));
        return built;
    }();
    return d;
}

void checkFound(const QStringList& found, const char* search) {
    const QSet<QString> unique(found.begin(), found.end());
    if (unique.size() != found.size() || found.size() > dictionary().count()) {
        std::fprintf(stderr, "%s\n", search);
        fuzz::fail("a search found a word twice");
    }
    for (const QString& w : found)
        fuzz::check(dictionary().contains(w), "a search found a word the dictionary does not hold");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    // The first line is the pattern, the rest the maximum field.
    const QString text = QString::fromUtf8(fuzz::view(bytes, size));
    const qsizetype end = text.indexOf(u'\n');
    const QString pattern = end < 0 ? text : text.left(end);
    const QString maxText = end < 0 ? QString() : text.mid(end + 1);

    (void)ADictionary::patternExpression(pattern);
    QStringList found;
    try {
        dictionary().FindInDictionary(globals(), pattern, found);
        checkFound(found, "search");
    } catch (const RegexPatternError&) {
    }
    try {
        dictionary().FindInDictionary3(pattern, found);
        checkFound(found, "search by start");
    } catch (const RegexPatternError&) {
    }
    const MaxWordsReading max = readMaxWords(maxText);
    fuzz::check(max.value >= 1 && max.value <= kMaxFoundWords, "a maximum the window cannot list");
    return 0;
}
