#pragma once

#include "model/Globals.h"

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace qv {

// Every field of the shared state that makes up the puzzle the user is editing: what the
// puzzle file holds, the unused words, the placed-word tables with their numbering, the case
// the words are shown in, and the word puzzles' second data set built from them. Print
// settings, window state and the engine's scratch are not part of it: an edit is undone by
// putting these fields back, and nothing else.
//
// The list is written once; the snapshot's members, its capture, its restore and its
// comparison are all made from it.
#define QV_DOCUMENT_FIELDS(FIELD)                                                                                     \
    FIELD(xzone)                                                                                                      \
    FIELD(yzone)                                                                                                      \
    FIELD(letter)                                                                                                     \
    FIELD(grid)                                                                                                       \
    FIELD(applyshape)                                                                                                 \
    FIELD(shapegrid)                                                                                                  \
    FIELD(clnum)                                                                                                      \
    FIELD(pletter)                                                                                                    \
    FIELD(mletter)                                                                                                    \
    FIELD(words)                                                                                                      \
    FIELD(clues)                                                                                                      \
    FIELD(wcnt)                                                                                                       \
    FIELD(list)                                                                                                       \
    FIELD(listx)                                                                                                      \
    FIELD(listy)                                                                                                      \
    FIELD(listd)                                                                                                      \
    FIELD(clist)                                                                                                      \
    FIELD(totalwords)                                                                                                 \
    FIELD(ulist)                                                                                                      \
    FIELD(ucnt)                                                                                                       \
    FIELD(ac)                                                                                                         \
    FIELD(aq)                                                                                                         \
    FIELD(acl)                                                                                                        \
    FIELD(dc)                                                                                                         \
    FIELD(dq)                                                                                                         \
    FIELD(dcl)                                                                                                        \
    FIELD(lettercase)                                                                                                 \
    FIELD(worksheet)                                                                                                  \
    FIELD(direction)                                                                                                  \
    FIELD(srego)                                                                                                      \
    FIELD(sarego)                                                                                                     \
    FIELD(prego)                                                                                                      \
    FIELD(Puzzletitle)                                                                                                \
    FIELD(instructions)                                                                                               \
    FIELD(instructionsKind)                                                                                           \
    FIELD(savepuzzletitle)                                                                                            \
    FIELD(saveinstructions)                                                                                           \
    FIELD(author)                                                                                                     \
    FIELD(docPlayerpassword)                                                                                          \
    FIELD(fwords)                                                                                                     \
    FIELD(fclues)                                                                                                     \
    FIELD(fwcnt)                                                                                                      \
    FIELD(flist)                                                                                                      \
    FIELD(flistx)                                                                                                     \
    FIELD(flisty)                                                                                                     \
    FIELD(flistd)                                                                                                     \
    FIELD(currfclues)                                                                                                 \
    FIELD(ftotalwords)                                                                                                \
    FIELD(fletter)                                                                                                    \
    FIELD(fxzone)                                                                                                     \
    FIELD(fyzone)                                                                                                     \
    FIELD(fill)                                                                                                       \
    FIELD(flettercase)                                                                                                \
    FIELD(Clipart)                                                                                                    \
    FIELD(newbmp)                                                                                                     \
    FIELD(stretch)                                                                                                    \
    FIELD(gposition)                                                                                                  \
    FIELD(currentgdir)

// A copy of the puzzle's fields at one moment. Copies are cheap: the texts and pictures are
// shared with the state until one side changes.
struct DocumentState {
#define QV_DOCUMENT_MEMBER(name) std::remove_cvref_t<decltype(std::declval<Globals&>().name)> name{};
    QV_DOCUMENT_FIELDS(QV_DOCUMENT_MEMBER)
#undef QV_DOCUMENT_MEMBER

    // The copy is some hundred kilobytes of tables: it lives on the heap, never on a stack.
    static std::unique_ptr<DocumentState> capture(const Globals& g);
    // Puts the fields back into the state. The engine's derived cache notices the change the
    // next time it is asked; the caller redraws the windows.
    void restoreInto(Globals& g) const;

    bool operator==(const DocumentState&) const = default;

    // About how much memory the copy holds of its own, pictures left out (the history counts
    // each picture once, however many copies share it).
    std::size_t ownBytes() const;
};

} // namespace qv
