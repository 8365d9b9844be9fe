#include "dictionary/ADictionary.h"

#include "model/Globals.h"
#include "text/Messages.h"


namespace qv {

ADictionary::ADictionary(const QString& file) {
    (void)file;
    Globals& g = globals();
    if (g.tempwc.isEmpty()) {
        g.observer().showStandardCursor();
        MessageOkCancel(QStringLiteral("Dictionary Error"),
                        QStringLiteral("There has been a problem loading the Dictionary. It is most likely the wrong "
                                       "format. Check the manual.(Nil)"));
        return;
    }
    DictionaryChanged = false;
    NeedsSorted = false;
    g.dictwordlist.clear();
    g.dictclues.clear();
    ourDict.reserve(g.tempwc.size());
    wordList.reserve(g.tempwc.size());
    for (const QString& line : std::as_const(g.tempwc)) {
        const qsizetype colon = line.indexOf(u':');
        if (colon < 0)
            continue; // a line without a colon names no word
        const QString word = line.left(colon).trimmed().toUpper();
        if (word.isEmpty() || ourDict.contains(word))
            continue;
        QStringView rest = QStringView(line).mid(colon + 1);
        qsizetype i = 0;
        while (i < rest.size() && rest[i].isSpace())
            ++i;
        ourDict.insert(word, rest.mid(i).toString());
        wordList << word;
    }
    g.dictwordlist = wordList;
}

ADictionary::ADictionary() = default;

QString ADictionary::GetDefinition(const QString& word) const {
    const auto it = ourDict.constFind(word.toUpper());
    if (it != ourDict.constEnd())
        return it.value();
    return word + QStringLiteral(" is not in this Dictionary");
}

} // namespace qv
