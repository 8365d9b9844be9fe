#pragma once

#include "model/PuzzleKind.h"
#include "model/Tables.h"

#include <QColor>
#include <QString>

namespace qv {

// One print of a puzzle: the kind whose sheets are printed and every option of how they are
// printed (which sheets, frame, footer, lists, sizes, fonts, headings, colours). An options
// window's OK and the command line fill it through the same function of the kind; the print
// report and the sheets it draws read it. What is saved in the puzzle file (its title,
// instructions, author, letter case) belongs to the puzzle, not to the job.
//
// The fields keep the names the options windows and the preferences file know them by.
struct PrintJob {
    // The kind whose sheets this job prints.
    PuzzleKind kind = PuzzleKind::None;

    // Page switches and layout options
    bool printpuzzle = false;
    bool printsolution = false;
    int solution = 0;
    int solutiontype = 0;
    bool printborder = false;
    bool printclues = false;
    bool printwordlist = false;
    bool printpuzzcolour = false;
    bool printcolour = false;
    bool printfooter = false;
    bool PrintDate = false;
    bool printjumblesolclue = false;
    bool answerlength = false;
    int wordlisttype = 0;
    int hints = 0;
    int blackouts = 0;
    int cluecolumns = 0;
    int cluesize = 0;
    int numbersize = 0;
    int titlesize = 0;
    int headingtype = 0;
    int borderthickness = 0;
    int scaletofit = 0;
    int preview = 0;
    int exporttype = 0;
    int Communicative = 0;
    bool message = false;
    QString cmess;
    int level = 0;
    int currentclueless = 0;
    bool Wordlistlines = false;
    int Lines = 0;
    int totalpages = 0;
    int misscnt = 0;
    int ScaleCrossClip = 0;
    int padpuzzleheader = 0;

    // Headings, footer, fonts and the language of printed texts
    QString acrosstitle;
    QString downtitle;
    QString footer;
    QString cluefont;
    QString titlefont;
    QString puzzlefont;
    QString PrintLanguage;             // language of printed texts; empty = interface language

    // Print colours
    QColor HeaderColour{Qt::black};
    QColor InstructionColour{Qt::black};
    QColor PuzzleColour{Qt::black};
    QColor WordlistHeadingColour{Qt::black};
    QColor WordlistColour{Qt::black};
    QColor BorderColour{Qt::black};
    QColor FooterColour{Qt::black};
    QColor BoxfillColour{Qt::black};
    Array1<QColor, 10> ColourPit;      // entries 1..8 the print colours; set black at start
};

} // namespace qv
