#pragma once

// Folder preferences/: The preferences: the settings file, the window position file and (ui/)
// the preferences window. Folders are layered; it may use platform, text, model, report,
// controls, host, gridview, render, documents, dictionary, wordlists, printoptions
// (tests/Layering_test.cpp keeps the order).

#include "model/Globals.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace qv {

// The preferences file "QVX6Prefs": the print colours and switches, the clue headings, the
// layout numbers, fonts, title style and footer, the player password, the search-time word and
// the print language, one value per line at fixed line numbers (50 lines, no keys), and a 51st
// line with the footer text, which older versions do not read. It is read once at start-up and
// written whole when the user makes the current settings the defaults. What each line holds,
// its first-start value and its range are in the table of settings (PreferenceTable.h).

// Where the file lives: "QVX6Prefs" in the per-user configuration folder; empty when the
// platform gives no such folder.
QString preferencesPath();

// The one line naming the program and its maker that stands in for a missing footer.
QString defaultCreditLine();

// The settings of a first start, when there is no preferences file: the colours and palette,
// the print switches, headings, layout numbers, fonts and footer, the standard crossword with
// its default title and instructions (set in the shared state, in the print language), and
// Save off, Print on.
void applyPreferenceDefaults(Globals& g);

// Reads the file's lines into the shared state. Lines past the end read as empty (0, off, empty
// text); lines after the 51st are ignored. An empty footer line (47) means the footer is off;
// its text then comes from line 51. A clue column count, clue size, clue number size
// or title size that no print control offers takes its default, and a footer longer than the
// preferences window takes is cut there, so every sheet can be drawn.
void readPreferencesText(QByteArrayView text, Globals& g);

// The 51 lines of the file for this state, each ended by LF. A text holding a line break is
// written with a blank in its place, so every later value stays on its own line.
QByteArray preferencesText(const Globals& g);

// Start-up: reads the preferences file, or applies the first-start settings when there is none
// (or it cannot be read).
void readPreferences(Globals& g);

// Writes the file whole and atomically, readable by its owner only. False when it could not be
// written; the previous file then stays as it was.
bool Saveprefs(const Globals& g);

} // namespace qv
