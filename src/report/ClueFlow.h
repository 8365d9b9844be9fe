#pragma once

#include <QColor>
#include <QString>

#include <vector>

namespace qv {

class Page;

// One entry of a clue list: its number text and its clue text.
struct ClueLine {
    QString number;
    QString text;
};

// Colours of the numbers and the texts of a clue list.
struct ClueColours {
    QColor number{0, 0, 0};
    QColor text{0, 0, 0};
};

// The headings a list draws again, in the heading style of the sheet's first headings, at the
// top of every later sheet it runs onto, so a reader there knows which clues these are. An
// empty heading is not drawn.
struct ContinuedHeadings {
    QString across; // over columns 1 and 2
    QString down;   // over columns 3 and 4 (the two-list flow only)
};

// Prints one list in columns 1 and 2 of the page on its Across cursor: an entry is drawn while
// it ends above the foot of the body, else the page steps a line (turning the sheet at the
// foot) and the entry is tried again.
//
// Both flows end in every case: they stop when the job stops or its surface is released, and
// when the page can no longer advance. An entry too tall for any sheet is drawn at the top of
// a fresh sheet, clipped to the body, rather than waiting for a sheet it would fit.
void flowClueList(Page& page, const std::vector<ClueLine>& lines, const ClueColours& colours,
                  const QString& continuedHeading = QString());

// Prints the Across list in columns 1 and 2 and the Down list in columns 3 and 4 side by side
// by the two-list protocol: each round tries the next Across entry, then the next Down entry;
// an entry is drawn while it ends less than 10 units below the foot of the body. A list whose
// entry does not fit waits; once neither can draw, the page steps a line, and at the foot of
// the body it turns the sheet and both lists go on at the top of the next one.
void flowClueLists(Page& page, const std::vector<ClueLine>& across, const std::vector<ClueLine>& down,
                   const ClueColours& colours, const ContinuedHeadings& continued = {});

} // namespace qv
