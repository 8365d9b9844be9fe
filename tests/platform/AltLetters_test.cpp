/*
 * Checks how a set of captions gets its Alt letters. marked() takes the whole list and returns it
 * with an ampersand before each chosen letter; plain() removes that mark and letterOf() reads the
 * letter back in upper case. Small sets pin the order of preference first, then a crowded set is
 * checked for clashes through the other two functions, which the last test pins on single
 * captions.
 */
#include "platform/AltLetters.h"

#include <gtest/gtest.h>

#include <QSet>

namespace qv::altletters {
namespace {

TEST(AltLetters, EachCaptionOfASetTakesALetterNoOtherHas) {
    // In "Save", "&Don't Save", "Delete" the given mark already holds D, so Delete moves on to its
    // second letter, e.
    const struct {
        const char* name;
        QStringList captions;
        QStringList marked;
    } cases[] = {
        {"first letters while free", {"File", "Edit", "Help"}, {"&File", "&Edit", "&Help"}},
        {"then the start of a later word", {"Edit", "Extra Puzzles"}, {"&Edit", "Extra &Puzzles"}},
        {"then any letter", {"Save", "Sort"}, {"&Save", "S&ort"}},
        {"a later word before any letter", {"Save", "Save As..."}, {"&Save", "Save &As..."}},
        {"case does not matter", {"Copy", "cut"}, {"&Copy", "c&ut"}},
        {"a given letter is kept and taken first", {"Save", "&Don't Save", "Delete"},
         {"&Save", "&Don't Save", "D&elete"}},
        {"a given letter later in the set is not taken by an earlier caption", {"Save", "Cancel", "&Save"},
         {"S&ave", "&Cancel", "&Save"}},
        {"an ampersand is not a letter", {"Black && White Printing"}, {"&Black && White Printing"}},
        {"a letter right after an ampersand", {"B", "&& Bo"}, {"&B", "&& B&o"}},
        {"digits count", {"A", "A1"}, {"&A", "A&1"}},
        {"no free letter leaves the caption plain", {"ab", "ba", "ab"}, {"&ab", "&ba", "ab"}},
        {"an earlier caption moves over for a later one with no other letter", {"Ab", "A"}, {"A&b", "&A"}},
        {"a caption that came with its letter does not move", {"&Ab", "A"}, {"&Ab", "A"}},
        {"an empty caption stays empty", {"", "OK"}, {"", "&OK"}},
        {"a sign-only caption stays as it is", {"...", "-"}, {"...", "-"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(marked(c.captions), c.marked) << c.name;
}

// A window of many check boxes whose first letters clash still gives every one a letter.
TEST(AltLetters, AFullWindowLeavesNoCaptionWithoutALetter) {
    const QStringList captions{"&Cancel", "OK", "Plain", "Anagram", "Mystery", "Append Word Length",
                               "Enter a Title", "Enter the instructions", "First Letter", "Vowels", "Consonants",
                               "No Hint", "Wordlist", "Clues", "Border", "Solution", "Name:", "Colour", "Footer",
                               "1 Column", "2 Columns"};
    const QStringList out = marked(captions);
    QSet<QChar> letters;
    for (qsizetype i = 0; i < out.size(); ++i) {
        EXPECT_EQ(plain(out[i]), plain(captions[i]));
        // Upper case from letterOf() lets the set catch a clash between, say, "C" and "c".
        const QChar letter = letterOf(out[i]);
        EXPECT_FALSE(letter.isNull()) << qPrintable(out[i]);
        EXPECT_FALSE(letters.contains(letter)) << qPrintable(out[i]);
        letters.insert(letter);
    }
    // Several other captions also start with C, yet the given mark must stay.
    EXPECT_EQ(out[0], "&Cancel");
}

TEST(AltLetters, ACaptionReadsAsItsTextWithoutItsMark) {
    EXPECT_EQ(plain("&Save"), "Save");
    EXPECT_EQ(plain("S&ave As..."), "Save As...");
    EXPECT_EQ(plain("Black && White"), "Black & White");
    // No letter follows this ampersand, so it stays as text.
    EXPECT_EQ(plain("A &"), "A &");
    EXPECT_EQ(plain("Plain"), "Plain");
    EXPECT_EQ(letterOf("S&ave"), QChar(u'A'));
    EXPECT_EQ(letterOf("Black && White"), QChar());
    // The first two ampersands pair up as one literal sign, so only the third marks a letter.
    EXPECT_EQ(letterOf("&& &x"), QChar(u'X'));
}

} // namespace
} // namespace qv::altletters
