#include "report/Instruct.h"

#include "model/Globals.h"
#include "text/App.h"

#include <optional>

namespace qv {

namespace {

// The find-a-word kinds share one choice by word-list style.
std::optional<QString> findAWordInstructions(int style, const QString& lang) {
    switch (style) {
    case 1:
        return App::kInstruct9(lang);
    case 2:
        return App::kInstruct10(lang);
    case 3:
        return App::kInstruct11(lang);
    case 4:
        return App::kInstruct12(lang);
    default:
        return std::nullopt;
    }
}

} // namespace

void Instruct() {
    Globals& g = globals();
    const QString& lang = g.PrintLanguage;
    const int style = g.wordlisttype;
    std::optional<QString> text;
    switch (g.worksheet) {
    case 1:
        g.Puzzletitle = QStringLiteral("Crossword Puzzle");
        text = style == 1   ? std::optional(App::kInstruct(lang))
               : style == 2 ? std::optional(App::kInstruct1(lang))
               : style == 3 ? std::optional(App::kInstruct2(lang))
                            : std::nullopt;
        break;
    case 2:
        g.Puzzletitle = QStringLiteral("Communicative Crossword Puzzle");
        text = App::kInstruct3(lang);
        break;
    case 3:
        g.Puzzletitle = QStringLiteral("Clueless Crossword");
        text = g.message ? App::kInstruct4(lang) : App::kInstruct5(lang);
        break;
    case 4:
        g.Puzzletitle = QStringLiteral("No Peeky Crossword Puzzle");
        text = style == 1   ? std::optional(App::kInstruct6(lang))
               : style == 2 ? std::optional(App::kInstruct7(lang))
               : style == 3 ? std::optional(App::kInstruct8(lang))
                            : std::nullopt;
        break;
    case 5:
        g.Puzzletitle = QStringLiteral("Find-A-Word Puzzle");
        text = findAWordInstructions(style, lang);
        break;
    case 6:
        g.Puzzletitle = QStringLiteral("Clue Find-A-Word Puzzle");
        text = findAWordInstructions(style, lang);
        break;
    case 7:
        g.Puzzletitle = QStringLiteral("Circle Find-A-Word Puzzle");
        text = findAWordInstructions(style, lang);
        break;
    case 8:
        g.Puzzletitle = QStringLiteral("Word Jumble");
        text = App::kInstruct13(lang);
        break;
    case 9:
        g.Puzzletitle = QStringLiteral("Clue Jumble");
        text = App::kInstruct13(lang);
        break;
    case 10:
        g.Puzzletitle = QStringLiteral("Cartoon Jumble");
        text = App::kInstruct13(lang);
        break;
    case 11:
        g.Puzzletitle = QStringLiteral("Word Match");
        text = App::kInstruct14(lang);
        break;
    case 12:
        g.Puzzletitle = QStringLiteral("Code Words");
        text = App::kInstruct15(lang);
        break;
    case 13:
        g.Puzzletitle = QStringLiteral("Word Definitions");
        text = App::kInstruct16(lang);
        break;
    case 15:
        g.Puzzletitle = QStringLiteral("Clue Word Scramble");
        text = QStringLiteral("Instructions: Unscramble each word in the puzzle using the clues to help.");
        break;
    default:
        return; // no defaults for other codes
    }
    if (text)
        g.instructions = *text;
    if (g.worksheet == 1) {
        g.saveinstructions = g.instructions;
        g.savepuzzletitle = g.Puzzletitle;
    }
}

} // namespace qv
