#include "model/SaveMarks.h"

#include "model/PuzzleDocument.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

// The saved state as one value: unsaved, Save, Save As, Print, save step, words from a file.
struct Marks {
    int unsaved, save, saveAs, print, step, fromFile;
    bool operator==(const Marks&) const = default;
};

Marks marksOf(const PuzzleDocument& d) {
    return {d.gsavecrossword, d.srego, d.sarego, d.prego, d.saveaction, d.loadpuzzle};
}

void setMarks(PuzzleDocument& d, const Marks& m) {
    d.gsavecrossword = m.unsaved;
    d.srego = m.save;
    d.sarego = m.saveAs;
    d.prego = m.print;
    d.saveaction = m.step;
    d.loadpuzzle = m.fromFile;
}

std::ostream& operator<<(std::ostream& os, const Marks& m) {
    return os << m.unsaved << m.save << m.saveAs << m.print << " step " << m.step << " file " << m.fromFile;
}

// Each event sets what it stands for and leaves the rest of the saved state as it was: applied
// once to a state where every mark is off and once to one where every mark is on.
TEST(SaveMarks, EachEventSetsItsMarksAndKeepsTheRest) {
    constexpr int K = -1; // kept as it was
    struct Case {
        SaveEvent event;
        const char* name;
        Marks want;
    };
    const Case cases[] = {
        {SaveEvent::Started, "Started", {K, 0, 0, 1, K, K}},
        {SaveEvent::WordsLaidOut, "WordsLaidOut", {K, 1, 1, K, K, K}},
        {SaveEvent::LayoutRedone, "LayoutRedone", {1, K, K, K, K, K}},
        {SaveEvent::PuzzleEdited, "PuzzleEdited", {1, 1, K, K, K, K}},
        {SaveEvent::WordsReplaced, "WordsReplaced", {1, 1, 1, K, K, K}},
        {SaveEvent::ListEdited, "ListEdited", {1, 1, K, K, 2, K}},
        {SaveEvent::WordsAdded, "WordsAdded", {1, 1, 1, K, 2, K}},
        {SaveEvent::SavePromptDue, "SavePromptDue", {K, K, K, K, 2, K}},
        {SaveEvent::AtSavedStep, "AtSavedStep", {0, 0, K, K, K, K}},
        {SaveEvent::AtUnsavedStep, "AtUnsavedStep", {1, 1, K, K, K, K}},
        {SaveEvent::WordsFromList, "WordsFromList", {K, K, K, K, K, 0}},
        {SaveEvent::WordsFromPuzzleFile, "WordsFromPuzzleFile", {K, K, K, K, K, 1}},
    };
    const Marks starts[] = {{0, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 2, 1}};
    for (const Case& c : cases) {
        for (const Marks& start : starts) {
            PuzzleDocument doc;
            setMarks(doc, start);
            noteForSaving(doc, c.event);
            const auto pickMark = [](int want, int was) { return want == K ? was : want; };
            const Marks want{pickMark(c.want.unsaved, start.unsaved), pickMark(c.want.save, start.save),
                             pickMark(c.want.saveAs, start.saveAs),   pickMark(c.want.print, start.print),
                             pickMark(c.want.step, start.step),       pickMark(c.want.fromFile, start.fromFile)};
            EXPECT_EQ(marksOf(doc), want) << c.name << " from " << start;
        }
    }
}

} // namespace
} // namespace qv::test
