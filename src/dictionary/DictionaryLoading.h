#pragma once

#include "dictionary/DictionaryDatabase.h"

#include <QString>
#include <QStringList>

namespace qv {

class Globals;

// Reads a language database into `g.tempwc` with the configured passphrase. A missing
// file shows "Error found while creating the file"; a database that will not open or read
// (a wrong passphrase, a damaged file) shows "Error connecting to the database". In both
// cases no query runs and tempwc, mDBSQLite and the dictionary in use stay as they were.
bool SQLRead(Globals& g, const QString& file);

// One language load: what the first step found and what the read (if any) needs.
struct DictionaryLanguageLoad {
    QString language;  // "French"
    QString path;
    QString key;
    QString storeKey;  // names the file as it is now among the stores read in this run
    bool needsRead = false;  // the database is to be read (readDictionaryLanguage, any thread)
    bool loaded = false;     // without a read: the language's dictionary is in use again
};

// The first step of loading the database `fileName` of the resource folder, on the interface
// thread. No dictionary answers for the language until the load ends: myDictionary is
// emptied. A language read before in this run (its file unchanged) is in use again at once.
// A file missing from the folder shows "Dictionary Error" (for Chinese, that it is not
// available) and leaves the language without a dictionary.
DictionaryLanguageLoad beginDictionaryLanguageLoad(Globals& g, const QString& fileName);
// The read itself: touches no shared state. Setting `stop` (from any thread) ends it early
// with DictionaryProblem::Stopped.
DictionaryRead readDictionaryLanguage(const DictionaryLanguageLoad& load, const std::atomic<bool>* stop = nullptr);
// The last step, on the interface thread: a complete read becomes the dictionary in use (and
// the connection mDBSQLite); a failed one shows "Error connecting to the database" with the
// language and the reason, and leaves the language without a dictionary while tempwc,
// mDBSQLite and the stores read before stay as they were.
bool finishDictionaryLanguageLoad(Globals& g, const DictionaryLanguageLoad& load, DictionaryRead read);
// The three steps in a row.
bool loadDictionaryLanguage(Globals& g, const QString& fileName);

// Why the language chosen last has no dictionary in use, as a search states it; empty while
// a dictionary is in use or when none was tried.
const QString& dictionaryUnavailable();

// The message of a database that could not be read: "Error connecting to the database", then
// the language and the reason.
QString connectionErrorText(const QString& language, DictionaryProblem problem);

// Why a language has no dictionary, as a search states it: "The French dictionary is not
// available: it cannot be opened."
QString dictionaryUnavailableText(const QString& language, DictionaryProblem problem);

// Makes a dictionary text file of the user's ("WORD : CLUE" lines) the dictionary in use.
// A file that cannot be read is reported and the dictionary in use stays.
bool openCustomDictionary(Globals& g, const QString& path);

// The lines of a found-list file: each word alone, or "word : definition".
QStringList foundListLines(const Globals& g, const QStringList& rows, bool wordsOnly);

} // namespace qv
