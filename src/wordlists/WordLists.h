#pragma once

// Folder wordlists/: The word and clue lists: their readers and writers, the clipboard, word
// and clue entry, and (ui/) the lists' behaviours in the main window. Folders are layered; it
// may use platform, text, model, report, controls, host, gridview, render, documents,
// dictionary (tests/Layering_test.cpp keeps the order).

#include "documents/ListFile.h"
#include "documents/Workspace.h"
#include "host/Window.h"
#include "model/Globals.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace qv {
class DocumentRoutines;
}

namespace qv::wordlists {

// The main window's word list routines: readers, writers, the clipboard and the formatted
// clue lists. Each works on the puzzle state it is given and reaches the window through `host`;
// a reader that makes a new crossword starts it through `documents`. A word/clue reader does
// not open the import preview itself: it answers whether the preview is to open on the lines
// it left, and by which separator they read, and the command that ran it opens the preview on
// them (see openImportPreview). The file
// dialogs open where the session's `files` last were, and note where the file chosen is.

// Asks for a text or RTF word list and makes it a new crossword. True when it did; false
// after a cancelled dialog or a file it refused. `beforeRecord` runs once the crossword is
// laid out, before the load becomes a step of the edit history, so what it changes is part
// of that one step.
bool Loadlist(Globals& g, Workspace& files, Window& host, DocumentRoutines& documents, const std::function<void()>& beforeRecord = {});
// Which handed-over lists are word/clue lists. The window takes a list so only when every
// line with text gives a clue, so a plain list under a heading such as "Week 3: animals"
// opens as the plain list it is. The command line's printing reads a list as its help
// describes one: every line a word, with its clue where the line gives one, so a list that
// gives only some words a clue keeps the others; a line that holds no word, such as that
// heading, is left out with the wrong-format alert.
enum class WordClueLaunch { EveryLine, AnyLine };
// Reads a word list file handed over or dropped (an empty path is no file) and makes it a new
// crossword. A list of WORD<TAB>clue or WORD:clue lines, the word/clue export's own among
// them, is taken as the import preview takes it on OK, each clue beside its word; any other
// as a plain list. False when it refused the file with an alert.
bool Launchlist(Globals& g, Workspace& files, Window& host, DocumentRoutines& documents, const QString& file,
                WordClueLaunch rule = WordClueLaunch::EveryLine);
// What LoadFlist does when its dialog is cancelled: build the current kind's data from the
// list already held, or leave everything as it was.
enum class FlistCancel { Rebuild, KeepAll };
// Reads a word list into the second data set and runs the current kind's build step;
// returns the chosen file, empty after a cancel.
QString LoadFlist(Globals& g, Workspace& files, FlistCancel onCancel = FlistCancel::Rebuild);

// Word/clue list files. The export writes WORD<TAB>clue lines, or WORD:clue lines for
// `separator` kColonSeparator.
void ExportWordClueList(Globals& g, Workspace& files, Window& host, int separator);
// Reads a word/clue list for the import preview: when the preview is to open on it, the
// separator its lines are read by (kTabSeparator or kColonSeparator, as the file's lines
// show; -1 when the colon-only reader found no line, and the preview reads nothing); nothing
// when it is not to open.
std::optional<int> LoadWordClue(Globals& g, Workspace& files, Window& host);
std::optional<int> LoadWordClueEncrypted(Globals& g, Workspace& files, Window& host);
std::optional<int> LoadWordClue1(Globals& g);
// Opens the import preview a reader asked for, through `open`: its OK replaces the puzzle as
// `replaces` says, which the preview takes as it opens.
void openImportPreview(Globals& g, Globals::ImportReplaces replaces, const std::function<void()>& open);

// The clipboard's text as a new crossword.
void ClipboardImport(Globals& g, Workspace& files, Window& host, DocumentRoutines& documents);

// The placed-word list written as a word list file.
void ExportList(Workspace& files, Window& host);
void Savelist(Workspace& files, Window& host);
void SaveDictList(Workspace& files, Window& host);

// The formatted clue list, to a file and to the clipboard.
void ExportFormattedClues(Globals& g, Workspace& files, Window& host);
void PrintClipboardClues(PuzzleDocument& doc);
// Its lines (without line ends): the file's headings in `language`, or the clipboard's.
QStringList formattedClueLines(const PuzzleDocument& doc, bool forClipboard, const QString& language);

// The alert of a list file that could not be read.
void showListReadError();
// The alert of a list file that is not text (a NUL byte, or mostly control bytes).
void showNotTextError();

// The title of the main window for a document name.
QString titleFor(const QString& currentfile);

} // namespace qv::wordlists
