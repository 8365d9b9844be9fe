#pragma once

#include "model/Globals.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace qv {

// Every field of the shared state that makes up the puzzle the user is editing: what the
// puzzle file holds, the unused words, the placed-word tables with their numbering, the case
// the words are shown in, and the word puzzles' second data set built from them. Print
// settings (the kind being printed among them: the file always holds a crossword), window
// state and the engine's scratch are not part of it: an edit is undone by putting these
// fields back, and nothing else. Save's enable flag is not either: it follows where the user
// stands in the history, so a copy holding it would tell two equal puzzles apart.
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
    FIELD(direction)                                                                                                  \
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

// A fixed table as a copy keeps it: its entries in storage order up to the last one that is
// not empty. Most of a puzzle's tables are empty past their first rows (a new puzzle's all
// of them), so a copy holds little more than what the puzzle uses.
template <typename Table>
struct PackedTable {
    using Entry = std::remove_cvref_t<decltype(*std::declval<const Table&>().begin())>;
    std::vector<Entry> entries;

    static bool isEmpty(const Entry& e) {
        // A text that is there but empty stays as it is; only a null text is left out.
        if constexpr (std::is_same_v<Entry, QString>)
            return e.isNull();
        else
            return e == Entry{};
    }
    void packFrom(const Table& table) {
        auto last = table.begin();
        for (auto it = table.begin(); it != table.end(); ++it)
            if (!isEmpty(*it))
                last = it + 1;
        entries.assign(table.begin(), last);
    }
    void unpackInto(Table& table) const {
        auto to = table.begin();
        for (const Entry& e : entries)
            *to++ = e;
        for (; to != table.end(); ++to)
            *to = Entry{};
    }
    // Equal when the tables they stand for are: past the shorter one's end, the longer one
    // holds only entries equal to an empty one.
    bool operator==(const PackedTable& o) const {
        const std::vector<Entry>& shorter = entries.size() <= o.entries.size() ? entries : o.entries;
        const std::vector<Entry>& longer = entries.size() <= o.entries.size() ? o.entries : entries;
        if (!std::equal(shorter.begin(), shorter.end(), longer.begin()))
            return false;
        return std::all_of(longer.begin() + static_cast<std::ptrdiff_t>(shorter.size()), longer.end(),
                           [](const Entry& e) { return e == Entry{}; });
    }
};

// How a copy keeps a field: fixed tables packed, everything else as it is.
template <typename T>
struct KeptAs {
    using type = T;
};
template <typename T, int Upper>
struct KeptAs<Array1<T, Upper>> {
    using type = PackedTable<Array1<T, Upper>>;
};
template <typename T, int Upper1, int Upper2>
struct KeptAs<Array2<T, Upper1, Upper2>> {
    using type = PackedTable<Array2<T, Upper1, Upper2>>;
};

// A copy of the puzzle's fields at one moment. Copies are cheap: the texts and pictures are
// shared with the state until one side changes, and the tables keep only what is in them.
struct DocumentState {
#define QV_DOCUMENT_MEMBER(name) typename KeptAs<std::remove_cvref_t<decltype(std::declval<PuzzleDocument&>().name)>>::type name{};
    QV_DOCUMENT_FIELDS(QV_DOCUMENT_MEMBER)
#undef QV_DOCUMENT_MEMBER

    // Made on the heap, as every holder keeps it.
    static std::unique_ptr<DocumentState> capture(const PuzzleDocument& g);
    // Puts the fields back into the state. The engine's derived cache notices the change the
    // next time it is asked; the caller redraws the windows.
    void restoreInto(PuzzleDocument& g) const;

    bool operator==(const DocumentState&) const = default;

    // About how much memory the copy holds of its own, pictures left out (the history counts
    // each picture once, however many copies share it).
    std::size_t ownBytes() const;
};

} // namespace qv
