#pragma once

#include "model/Globals.h"

#include <QColor>
#include <QString>

namespace qv::test {

// The print colours of `setNonDefaultPreferences`, palette entries 1 to 8.
inline const QColor kNonDefaultPalette[] = {{1, 2, 3},    {4, 5, 6},    {7, 8, 9},    {10, 11, 12},
                                            {13, 14, 15}, {16, 17, 18}, {19, 20, 21}, {255, 0, 128}};

// A value on every line of the preferences file, none of them the first-start one; texts
// outside ASCII, the footer printed.
inline void setNonDefaultPreferences(Globals& s) {
    for (int k = 1; k <= 8; ++k)
        s.ColourPit(k) = kNonDefaultPalette[k - 1];
    s.printborder = false;
    s.printpuzzle = false;
    s.printclues = false;
    s.printcolour = false;
    s.printpuzzcolour = true;
    s.printsolution = false;
    s.acrosstitle = QStringLiteral("Waagerecht \u00E4\u00F6\u00FC");
    s.downtitle = QStringLiteral("Senkrecht \u6F22");
    s.startpos = 2;
    s.gposition = 3;
    s.hints = 2;
    s.blackouts = 3;
    s.cluesize = 9;
    s.numbersize = 6;
    s.cluecolumns = 1;
    s.solutiontype = 2;
    s.cluefont = QStringLiteral("Times New Roman");
    s.titlefont = QStringLiteral("Liberation Mono");
    s.scaletofit = 1;
    s.borderthickness = 4;
    s.headingtype = 3;
    s.titlesize = 18;
    s.footer = QStringLiteral("Room 12 \u2013 Mrs Smith");
    s.printfooter = true;
    s.Playerpassword = QStringLiteral("s3cret pass");
    s.tempsearchtime = QStringLiteral("Long");
    s.PrintLanguage = QStringLiteral("de");
}

} // namespace qv::test
