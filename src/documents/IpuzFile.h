#pragma once

// The ipuz format (open JSON): crosswords and word searches written for other crossword
// programs and players, and read back as word lists.

#include "documents/OpenPuzzle.h"

#include <QByteArray>
#include <QByteArrayView>

namespace qv {

// The crossword as an ipuz crossword: plain UTF-8 JSON, numbers as the sheet prints them,
// clues under "Across" and "Down", a uniqueid that the same puzzle always gets.
QByteArray ipuzCrosswordBytes(const OpenCrossword& crossword);
// The find-a-word as an ipuz word search: the letter grid and each word with its cells.
QByteArray ipuzWordSearchBytes(const OpenWordSearch& search);

// Reads an ipuz crossword or word search (a JSONP "ipuz(...)" wrapper is taken off): the
// crossword's words are read from its solution along each clue's cells, in clue order.
ImportRead readIpuz(QByteArrayView data);

} // namespace qv
