#pragma once

#include <QString>
#include <QStringList>

namespace qv {

// Reads a language database into globals().tempwc with the configured passphrase. A missing
// file shows "Error found while creating the file"; a database that will not open or read
// (a wrong passphrase, a damaged file) shows "Error connecting to the database". In both
// cases no query runs and tempwc, mDBSQLite and the dictionary in use stay as they were.
bool SQLRead(const QString& file);

// Loads the database `fileName` of the resource folder into myDictionary. A file missing from
// the folder shows "Dictionary Error"; nothing in use changes unless the database was read.
bool loadDictionaryLanguage(const QString& fileName);

// Makes a dictionary text file of the user's ("WORD : CLUE" lines) the dictionary in use.
// A file that cannot be read is reported and the dictionary in use stays.
bool openCustomDictionary(const QString& path);

// The lines of a found-list file: each word alone, or "word : definition".
QStringList foundListLines(const QStringList& rows, bool wordsOnly);

} // namespace qv
