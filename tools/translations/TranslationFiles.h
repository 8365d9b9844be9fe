#pragma once

// The translators' files: one Qt Linguist file (.ts) per language under
// resources-src/translations/, generated from the program's own texts. Every entry of the
// text catalogue is a message of the context "App" (its name as the disambiguation, its
// English default as the source); every text the code marks with fixedText() or
// QV_FIXED_TEXT() is a message of the context "FixedText". Updating a file adds what is new as
// unfinished, keeps every translation, and marks what the program no longer has as vanished.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace qv::translations {

// The context of the catalogue's entries and the one of the fixed texts.
inline constexpr char kCatalogueContext[] = "App";
inline constexpr char kFixedTextContext[] = "FixedText";

// What the program shows that a translator translates.
struct SourceText {
    QString context;
    QString comment; // the entry's name for the catalogue, empty for a fixed text
    QString source;  // the English text, exactly as the program holds it
    QString note;    // the comment for the translator
};

struct Message {
    QString comment;
    QString source;
    QString oldSource; // the English the translation was made for, where it has changed since
    QString note;
    QString translatorNote;
    QString translation;
    enum class State { Finished, Unfinished, Vanished } state = State::Unfinished;
    bool operator==(const Message&) const = default;
};

struct Context {
    QString name;
    QList<Message> messages;
    bool operator==(const Context&) const = default;
};

struct TsFile {
    QString language;        // "de"
    QStringList fileNotes;   // XML comments before the first context (a glossary, say)
    QList<Context> contexts;
    bool operator==(const TsFile&) const = default;
};

// Reads a C++ string literal (or several in a row, which the compiler joins) starting at `at`,
// which must point at its opening quote; `end` is set past the last one. Returns a null text
// when there is no literal there. Escapes \n \t \" \\ \' \uXXXX \UXXXXXXXX and \xNN are read.
QString readStringLiterals(const QString& code, qsizetype at, qsizetype* end);

// The catalogue's entries (name, English default) in the order of CatalogueEntries.inc.
QList<QPair<QString, QString>> catalogueEntries(const QString& incText, QString* error);

// The fixed texts marked in one source file, in order of appearance. A marker whose argument
// is not a string literal is an error (the generator could not collect it).
QStringList fixedTextsIn(const QString& code, QStringList* errors);

// Everything to translate, read from the source tree `sourceDir` (the folder holding src/):
// the catalogue's entries with notes on where and how each is used, then the fixed texts.
QList<SourceText> programTexts(const QString& sourceDir, QStringList* errors);

// The entries printed on sheets, in exported pages and in the formatted clue list, which are
// looked up in the print language.
const QStringList& printedEntryNames();

// Parses a .ts file; false with `error` set when it is not one.
bool readTs(const QByteArray& data, TsFile* out, QString* error);
// Writes it as Qt Linguist does: UTF-8, one message per element, line ends as they are.
QByteArray writeTs(const TsFile& file);

// `existing` brought up to date with `texts` (see the top of this file). A message whose
// English changed keeps its translation, unfinished, with the English it was made for.
TsFile merged(const TsFile& existing, const QList<SourceText>& texts);

// The texts of `texts` that `file` does not translate (missing, unfinished or empty), each
// named by its context and its entry's name or English text.
QStringList untranslated(const TsFile& file, const QList<SourceText>& texts);

// The language code of a file named "quorvane_<code>.ts"; empty for any other name.
QString languageOfFileName(const QString& fileName);
QString fileNameOfLanguage(const QString& code);

} // namespace qv::translations
