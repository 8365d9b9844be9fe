#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace qv {
class Globals;
}

namespace qv::cluedict {

// The default clue dictionary of a language: the notice shown once before it is first
// loaded, and its enciphered file among the resources.
struct DefaultDictionary {
    QString message;
    QString explanation;
    QString fileName;
};

// The row for an upper-cased language code ("FR", "DE" ...); any other code takes the
// English row.
DefaultDictionary defaultFor(const QString& code);
// Where the enciphered default dictionaries are: the resource folder's dictionaries/.
QString dictionaryFolder();

// Reads and deciphers an enciphered dictionary file into its lines; nothing when the file
// cannot be read.
std::optional<QStringList> readEnciphered(const QString& path);

// Loads the default clue dictionary of the user's language once per run, unless a
// dictionary is already in use (a default one, or one the user opened).
void getdictionary(Globals& g);
// Loads the default dictionary of an upper-cased language code (what getdictionary does
// after its checks).
void loadDefault(Globals& g, const QString& code);

// Replaces the clue dictionary with a user's "word:definition" text file. Shows the
// Dictionary Error alert and changes nothing when the file holds no colon or cannot be read.
// True when the dictionary was replaced.
bool openUserDictionary(Globals& g, const QString& path);

// The look-up result for a word: its definition, or the text that says it is missing (also
// when no dictionary could be loaded at all).
QString lookUp(const Globals& g, const QString& word);
// A result counts as not found when it says so anywhere, in any letter case.
bool isNotFound(const QString& result);

} // namespace qv::cluedict
