#include "dictionary/DictionaryLoading.h"

#include "text/App.h"
#include "text/Messages.h"
#include "dictionary/ADictionary.h"
#include "dictionary/DictionaryDatabase.h"
#include "dictionary/DictionaryLanguages.h"
#include "model/Globals.h"
#include "model/ResetHooks.h"
#include "platform/Alerts.h"
#include "platform/ReadFile.h"
#include "documents/PuzzleFile.h"
#include "platform/TextLines.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>

#include <memory>

namespace qv {

namespace {

// What the dictionary loads keep for the run: why the language chosen last has no dictionary
// in use (empty once one is in use), and the language databases read, by file, so that
// choosing one again is instant.
struct DictionaryRunState {
    QString unavailable;
    QHash<QString, std::shared_ptr<ADictionary>> loaded;
};

DictionaryRunState& runState() {
    static DictionaryRunState state;
    static const bool hooked = (addGlobalsResetHook([] { runState() = DictionaryRunState(); }), true);
    (void)hooked;
    return state;
}

QString problemReason(DictionaryProblem problem) {
    switch (problem) {
    case DictionaryProblem::CannotOpen:
        return App::kCannotBeOpened();
    case DictionaryProblem::WrongKey:
        return App::kDoesNotOpenWith();
    case DictionaryProblem::Damaged:
        return App::kIsDamaged();
    case DictionaryProblem::TooLarge:
        return App::kIsLargerThanAny();
    case DictionaryProblem::None:
    case DictionaryProblem::Stopped: // a stopped read is dropped unshown
        break;
    }
    return QString();
}

QString languageOfFile(const QString& path) { return dictionaryLanguageName(QFileInfo(path).fileName()); }

// A store read before answers again only for the same file, unchanged, under the same key.
QString storeKeyFor(const QString& path, const QString& key) {
    const QFileInfo info(path);
    return QStringLiteral("%1|%2|%3|%4|%5")
        .arg(info.absoluteFilePath())
        .arg(info.size())
        .arg(info.lastModified().toMSecsSinceEpoch())
        .arg(info.metadataChangeTime().toMSecsSinceEpoch())
        .arg(qHash(key));
}

void leaveWithoutDictionary(Globals& g, const QString& reason) {
    g.myDictionary.reset();
    runState().unavailable = reason;
}

} // namespace

QString connectionErrorText(const QString& language, DictionaryProblem problem) {
    return App::kDictionaryConnectionError().arg(language, problemReason(problem));
}

const QString& dictionaryUnavailable() { return runState().unavailable; }

QString dictionaryUnavailableText(const QString& language, DictionaryProblem problem) {
    return App::kDictionaryNotAvailableBecause().arg(language, problemReason(problem));
}

bool SQLRead(Globals& g, const QString& file) {
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        alerts().showPlainMessage(App::kErrorFoundWhileCreating());
        return false;
    }
    QStringList lines;
    DictionaryProblem problem = DictionaryProblem::None;
    if (readDictionaryDatabase(g, file, dictionaryKeyText(), lines, &problem) != DictionaryReadResult::Read) {
        alerts().showPlainMessage(connectionErrorText(languageOfFile(file), problem));
        return false;
    }
    g.tempwc = std::move(lines);
    return true;
}

DictionaryLanguageLoad beginDictionaryLanguageLoad(Globals& g, const QString& fileName) {
    DictionaryLanguageLoad load;
    load.language = dictionaryLanguageName(fileName);
    load.path = dictionaryDatabasePath(fileName);
    // Until the language's own words are in, no dictionary answers under its name.
    g.myDictionary.reset();
    if (!QFileInfo(load.path).isFile()) {
        if (fileName == QLatin1String(dictionaryLanguage(kChineseRow).databaseFile)) {
            const QString text = App::kDictionaryNotAvailable().arg(load.language);
            leaveWithoutDictionary(g, text);
            MessageOk(App::kDictionaryError(), text);
        } else {
            leaveWithoutDictionary(
                g, App::kDictionaryFileMissing().arg(load.language));
            MessageOk(App::kDictionaryError(), App::kDictionaryError2());
        }
        return load;
    }
    load.key = dictionaryKeyText();
    load.storeKey = storeKeyFor(load.path, load.key);
    const auto& loaded = runState().loaded;
    if (const auto it = loaded.constFind(load.storeKey); it != loaded.constEnd()) {
        g.myDictionary = it.value();
        g.dictwordlist.clear();
        g.dictclues.clear();
        runState().unavailable.clear();
        load.loaded = true;
        return load;
    }
    load.needsRead = true;
    return load;
}

DictionaryRead readDictionaryLanguage(const DictionaryLanguageLoad& load, const std::atomic<bool>* stop) {
    DictionaryReadLimits limits;
    limits.stop = stop;
    return readDictionaryStore(load.path, load.key, limits);
}

bool finishDictionaryLanguageLoad(Globals& g, const DictionaryLanguageLoad& load, DictionaryRead read) {
    if (read.problem != DictionaryProblem::None || !read.store) {
        leaveWithoutDictionary(g, dictionaryUnavailableText(load.language, read.problem));
        alerts().showPlainMessage(connectionErrorText(load.language, read.problem));
        return false;
    }
    if (read.rows == 0)
        showEmptyDictionaryError(g);
    g.mDBSQLite = std::move(read.connection);
    g.myDictionary = read.store;
    // The words are served by the store itself. A string per word would hold more than twice
    // the dictionary's text again, and only a dictionary file opened from the import preview
    // reads the shared list (it fills it first), so a language load leaves it empty.
    g.dictwordlist.clear();
    g.dictclues.clear();
    runState().unavailable.clear();
    runState().loaded.insert(load.storeKey, std::move(read.store));
    return true;
}

bool loadDictionaryLanguage(Globals& g, const QString& fileName) {
    const DictionaryLanguageLoad load = beginDictionaryLanguageLoad(g, fileName);
    if (!load.needsRead)
        return load.loaded;
    return finishDictionaryLanguageLoad(g, load, readDictionaryLanguage(load));
}

bool openCustomDictionary(Globals& g, const QString& path) {
    QFile f(path);
    QString text;
    bool ok = openToRead(f);
    if (ok) {
        const QByteArray data = f.readAll();
        ok = f.error() == QFileDevice::NoError;
        if (hasUtf16Mark(data)) {
            text = decodeTextFile(data); // composed as below
        } else {
            QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            // A file may hold an accented letter as the letter and its accent apart (É as E
            // and U+0301): composed, the word keeps its length, a count in a pattern finds
            // it, and the accent never stands in a grid cell of its own.
            text = QString(utf8.decode(data)).normalized(QString::NormalizationForm_C);
            ok = ok && !utf8.hasError();
        }
    }
    if (!ok) {
        g.observer().showStandardCursor();
        MessageOkCancel(App::kDictionaryError(),
                        App::kDictionaryLoadError());
        return false;
    }
    QStringList lines = splitLines(text);
    for (QString& l : lines)
        l = oneLine(l);
    g.tempwc = std::move(lines);
    g.myDictionary = std::make_shared<ADictionary>(g, path);
    runState().unavailable.clear();
    return true;
}

QStringList foundListLines(const Globals& g, const QStringList& rows, bool wordsOnly) {
    QStringList lines;
    lines.reserve(rows.size());
    const auto& dict = g.myDictionary;
    for (const QString& w : rows) {
        if (wordsOnly)
            lines << w;
        else
            lines << w + QStringLiteral(" : ") +
                         (dict ? dict->GetDefinition(w) : w + App::kNotInDictionary());
    }
    return lines;
}

} // namespace qv
