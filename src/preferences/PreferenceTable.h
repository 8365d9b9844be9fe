#pragma once

#include "model/Globals.h"
#include "text/App.h"

#include <QRect>
#include <QString>

#include <algorithm>
#include <span>

namespace qv {

// Every setting the preferences file holds, declared once: where it sits in the file, what it
// is, where it lives in the shared state, its first-start value and the values it may take.
// The file's reader and writer, the first-start settings and the preferences window's controls
// are all driven from this table (the window's binding is in ui/PreferenceBinding.h).

enum class PreferenceType {
    Colour,     // three lines, red, green and blue, each 0..255
    Switch,     // "1" or "0"
    Number,     // decimal
    Text,       // one line of UTF-8
    Footer,     // the footer text while the footer is printed, else an empty line
    SearchTime, // a word of `kSearchTimes`, which sets the search time
    KeptFooter, // the footer text whether printed or not, past what older versions read
};

// How the preferences window shows a setting.
enum class ControlKind {
    None,       // not shown, or shown by controls of the window's own (the colours, the texts)
    Check,      // a check box: a Switch as it is, a Number as 1 or 0
    Popup,      // a pop-up listing the numbers a Number may take
    NamedPopup, // a pop-up whose rows, filled by the window, name the numbers 0, 1, 2...
    Radios,     // radio buttons, each standing for one number
    FontPopup,  // a pop-up of the installed fonts
    Field,      // a one-line field of a Text
};

// A radio button, by its name, and the number it stands for.
struct RadioChoice {
    const char* name;
    int value;
};

// A setting's control in the preferences window. A control the window places by hand is found
// by its name; for any other the window makes one from the setting's type at `place`, so a new
// setting needs no window code of its own.
struct PreferenceControl {
    int page = -1; // the window's page, 0 to 3; -1: the table binds no control
    ControlKind kind = ControlKind::None;
    const char* name = nullptr; // the control's name (Radios: the box around the buttons)
    std::span<const RadioChoice> buttons = {};
    // The caption, a catalogue entry, and the name of what shows it (the control itself when
    // none: a check box; else the label above a pop-up or the box around radio buttons).
    QString (*caption)(const QString&) = nullptr;
    const char* captionName = nullptr;
    // Written the moment the user changes it; otherwise when OK or Make Default is pressed.
    bool atOnce = true;
    // A value the control does not offer shows as the first-start value, which OK and Make
    // Default then take, so a sheet never prints with a value no control offers.
    bool showsDefault = false;
    // Where a control the window makes goes, in the window's coordinates: a check box fills it;
    // a pop-up or a field takes its lower 20 pixels below its caption.
    QRect place = {};
};

struct Preference {
    int line = 0; // the first of its lines in the file, counted from 1
    PreferenceType type = PreferenceType::Number;

    // Where the setting lives; the one member its type uses.
    int palette = 0;                   // Colour: the `ColourPit` entry written,
    QColor Globals::*colour = nullptr; //   and the named colour that takes it on reading
    bool Globals::*flag = nullptr;     // Switch
    int Globals::*number = nullptr;    // Number
    QString Globals::*text = nullptr;  // Text

    // The first-start value. A setting without one keeps the value it has; the colours take
    // the palette's own first-start colours (Globals::applyDefaultColours).
    bool hasDefault = true;
    bool flagDefault = false;
    int numberDefault = 0;
    const char* textDefault = "";

    // The values a Number may take: those `offered` (in the order the window lists them),
    // else `low` to `high`. A value outside them is never taken from the file.
    int low = 0;
    int high = 0;
    std::span<const int> offered = {};

    // A Switch's number twin in the shared state, 1 or 0 as the switch is on or off.
    int Globals::*twin = nullptr;

    // A Text that an empty line leaves at its first-start value: a clue heading, without which
    // a sheet's across and down lists cannot be told apart. The window never writes one empty.
    bool neverEmpty = false;
    // A Text's most characters, as its field in the preferences window takes them (0: no
    // limit). A longer line, edited by hand, is cut there as the field would cut it.
    int longest = 0;

    // How the preferences window shows it.
    PreferenceControl control = {};

    // The lines the setting takes in the file.
    constexpr int lineCount() const { return type == PreferenceType::Colour ? 3 : 1; }
    // Whether a Number may take `value`.
    constexpr bool allows(int value) const {
        if (!offered.empty())
            return std::find(offered.begin(), offered.end(), value) != offered.end();
        return value >= low && value <= high;
    }
};

// The search-time words the file and the window know, with the search time of each; the first
// is the first-start search time.
struct SearchTimeWord {
    const char* word;
    int time;
};
inline constexpr SearchTimeWord kSearchTimes[] = {{"Quick", 2}, {"Medium", 20}, {"Long", 100}};

// The one line naming the program and its maker that stands in for a missing footer.
inline constexpr const char* kCreditLine = "Made with Quorvane, by the Quorvane team";

// The most characters of the footer: what its field takes, and what a sheet of any paper has
// room for in the footer's line.
inline constexpr int kFooterLongest = 60;

namespace prefsizes {
// The sizes and columns the print layout was made for, in the order the window offers them.
inline constexpr int kClueColumns[] = {1, 2};
inline constexpr int kClueSizes[] = {16, 14, 12, 11, 10, 9, 8, 7, 6};
inline constexpr int kNumberSizes[] = {10, 8, 6};
inline constexpr int kTitleSizes[] = {32, 28, 24, 20, 18, 16};
} // namespace prefsizes

namespace prefsdetail {
using T = PreferenceType;
constexpr Preference colour(int line, int palette, QColor Globals::*named) {
    return {.line = line, .type = T::Colour, .palette = palette, .colour = named};
}
constexpr Preference flag(int line, bool Globals::*member, bool first, int Globals::*twin = nullptr) {
    return {.line = line, .type = T::Switch, .flag = member, .flagDefault = first, .twin = twin};
}
constexpr Preference number(int line, int Globals::*member, int first, int low, int high) {
    return {.line = line, .type = T::Number, .number = member, .numberDefault = first, .low = low, .high = high};
}
constexpr Preference numberOf(int line, int Globals::*member, int first, std::span<const int> offered) {
    return {.line = line, .type = T::Number, .number = member, .numberDefault = first, .offered = offered};
}
constexpr Preference text(int line, QString Globals::*member, const char* first, PreferenceType type = T::Text) {
    return {.line = line, .type = type, .text = member, .textDefault = first};
}
constexpr Preference footer(int line, const char* first, PreferenceType type) {
    Preference p = text(line, &Globals::footer, first, type);
    p.longest = kFooterLongest;
    if (type == T::Footer)
        p.flag = &Globals::printfooter; // whether the footer is printed: an empty line says not
    return p;
}
constexpr Preference heading(int line, QString Globals::*member, const char* first) {
    Preference p = text(line, member, first);
    p.neverEmpty = true;
    return p;
}
// A setting the first start leaves as it is.
constexpr Preference kept(Preference p) {
    p.hasDefault = false;
    return p;
}
// A setting shown in the preferences window by `control`.
constexpr Preference shown(Preference p, PreferenceControl control) {
    p.control = control;
    return p;
}
// Pages of the preferences window.
inline constexpr int kPrintingPage = 1;
inline constexpr int kLayoutPage = 2;
using K = ControlKind;
inline constexpr RadioChoice kFirstWordButtons[] = {{"RadioButton13", 0}, {"RadioButton11", 1}, {"RadioButton12", 2}};
inline constexpr RadioChoice kHintButtons[] = {
    {"RadioButton14", 0}, {"RadioButton1", 1}, {"RadioButton2", 2}, {"RadioButton3", 3}};
inline constexpr RadioChoice kClueColumnButtons[] = {{"RadioButton20", 1}, {"RadioButton15", 2}};
inline constexpr RadioChoice kSolutionButtons[] = {{"RadioButton17", 0}, {"RadioButton18", 1}, {"RadioButton19", 2}};
} // namespace prefsdetail

// The file, line by line. The palette entries 0, 9 and 10 are fixed and not in the file.
inline constexpr Preference kPreferences[] = {
    prefsdetail::colour(1, 1, &Globals::HeaderColour),
    prefsdetail::colour(4, 2, &Globals::InstructionColour),
    prefsdetail::colour(7, 3, &Globals::PuzzleColour),
    prefsdetail::colour(10, 4, &Globals::WordlistHeadingColour),
    prefsdetail::colour(13, 5, &Globals::WordlistColour),
    prefsdetail::colour(16, 6, &Globals::BorderColour),
    prefsdetail::colour(19, 7, &Globals::FooterColour),
    prefsdetail::colour(22, 8, &Globals::BoxfillColour),
    prefsdetail::shown(prefsdetail::flag(25, &Globals::printborder, true),
                       {prefsdetail::kPrintingPage, prefsdetail::K::Check, "CheckBox1", {}, &App::kBorder}),
    prefsdetail::flag(26, &Globals::printpuzzle, true),
    prefsdetail::shown(prefsdetail::flag(27, &Globals::printclues, true),
                       {prefsdetail::kPrintingPage, prefsdetail::K::Check, "CheckBox3", {}, &App::kClue1}),
    prefsdetail::flag(28, &Globals::printcolour, true),
    prefsdetail::flag(29, &Globals::printpuzzcolour, false),
    prefsdetail::shown(prefsdetail::flag(30, &Globals::printsolution, true, &Globals::solution),
                       {prefsdetail::kPrintingPage, prefsdetail::K::Check, "CheckBox5", {}, &App::kSolution}),
    prefsdetail::heading(31, &Globals::acrosstitle, "Across Clues"),
    prefsdetail::heading(32, &Globals::downtitle, "Down Clues"),
    prefsdetail::shown(prefsdetail::number(33, &Globals::startpos, 0, 0, 2),
                       {prefsdetail::kLayoutPage, prefsdetail::K::Radios, "GroupBox7", prefsdetail::kFirstWordButtons,
                        &App::kPrefsFirstWord}),
    prefsdetail::number(34, &Globals::gposition, 6, 0, 6),
    prefsdetail::shown(prefsdetail::number(35, &Globals::hints, 0, 0, 3),
                       {.page = prefsdetail::kPrintingPage, .kind = prefsdetail::K::Radios, .name = "GroupBox1",
                        .buttons = prefsdetail::kHintButtons, .caption = &App::kHintsShow, .atOnce = false}),
    prefsdetail::shown(prefsdetail::kept(prefsdetail::number(36, &Globals::blackouts, 0, 0, 3)),
                       {.page = prefsdetail::kPrintingPage, .kind = prefsdetail::K::NamedPopup, .name = "PopupMenu1",
                        .showsDefault = true}),
    prefsdetail::shown(prefsdetail::numberOf(37, &Globals::cluesize, 12, prefsizes::kClueSizes),
                       {.page = prefsdetail::kLayoutPage, .kind = prefsdetail::K::Popup, .name = "PopupMenu2",
                        .caption = &App::kClueFont, .captionName = "StaticText8", .showsDefault = true}),
    prefsdetail::shown(prefsdetail::numberOf(38, &Globals::numbersize, 8, prefsizes::kNumberSizes),
                       {.page = prefsdetail::kLayoutPage, .kind = prefsdetail::K::Popup, .name = "PopupMenu3",
                        .caption = &App::kClueNumber, .captionName = "StaticText9", .showsDefault = true}),
    prefsdetail::shown(prefsdetail::numberOf(39, &Globals::cluecolumns, 2, prefsizes::kClueColumns),
                       {.page = prefsdetail::kLayoutPage, .kind = prefsdetail::K::Radios, .name = "GroupBox5",
                        .buttons = prefsdetail::kClueColumnButtons, .caption = &App::kClueColumns,
                        .showsDefault = true}),
    prefsdetail::shown(prefsdetail::number(40, &Globals::solutiontype, 1, 0, 2),
                       {prefsdetail::kLayoutPage, prefsdetail::K::Radios, "GroupBox6", prefsdetail::kSolutionButtons,
                        &App::kSolution}),
    prefsdetail::shown(prefsdetail::text(41, &Globals::cluefont, "Arial"),
                       {.page = prefsdetail::kLayoutPage, .kind = prefsdetail::K::FontPopup, .name = "PopupMenu5",
                        .caption = &App::kPrefsClueFont, .captionName = "StaticText20"}),
    prefsdetail::shown(prefsdetail::text(42, &Globals::titlefont, "Arial"),
                       {.page = prefsdetail::kLayoutPage, .kind = prefsdetail::K::FontPopup, .name = "PopupMenu4",
                        .caption = &App::kPrefsTitleFont, .captionName = "StaticText13"}),
    prefsdetail::shown(prefsdetail::number(43, &Globals::scaletofit, 0, 0, 1),
                       {prefsdetail::kLayoutPage, prefsdetail::K::Check, "ScaleCheckBox", {}, &App::kScaleToFit}),
    prefsdetail::shown(prefsdetail::number(44, &Globals::borderthickness, 2, 1, 4),
                       {.page = prefsdetail::kLayoutPage, .kind = prefsdetail::K::Popup, .name = "PopupMenu8",
                        .caption = &App::kPrefsBorderThickness, .captionName = "StaticText24", .showsDefault = true}),
    prefsdetail::shown(prefsdetail::number(45, &Globals::headingtype, 0, 0, 3),
                       {.page = prefsdetail::kLayoutPage, .kind = prefsdetail::K::NamedPopup, .name = "PopupMenu6",
                        .caption = &App::kPrefsTitleStyle, .captionName = "StaticText21", .showsDefault = true}),
    prefsdetail::shown(prefsdetail::numberOf(46, &Globals::titlesize, 32, prefsizes::kTitleSizes),
                       {.page = prefsdetail::kLayoutPage, .kind = prefsdetail::K::Popup, .name = "PopupMenu7",
                        .caption = &App::kPrefsTitleSize, .captionName = "StaticText23", .showsDefault = true}),
    prefsdetail::shown(prefsdetail::footer(47, kCreditLine, PreferenceType::Footer),
                       {prefsdetail::kPrintingPage, prefsdetail::K::Check, "CheckBox2", {}, &App::kFooter}),
    prefsdetail::text(48, &Globals::Playerpassword, ""),
    prefsdetail::kept(prefsdetail::text(49, &Globals::tempsearchtime, "", PreferenceType::SearchTime)),
    prefsdetail::kept(prefsdetail::text(50, &Globals::PrintLanguage, "")),
    prefsdetail::kept(prefsdetail::footer(51, "", PreferenceType::KeptFooter)),
};

// The lines of the file: each setting starts where the one before it ends.
inline constexpr int kPreferenceLines = [] {
    int next = 1;
    for (const Preference& p : kPreferences) {
        if (p.line != next)
            return -1;
        next += p.lineCount();
    }
    return next - 1;
}();
static_assert(kPreferenceLines == 51, "the preferences file's settings must follow one another line by line");
static_assert(std::ranges::all_of(kPreferences,
                                  [](const Preference& p) {
                                      return p.type != PreferenceType::Number || p.allows(p.numberDefault);
                                  }),
              "a setting's first-start value must be one it may take");

// The entry of a setting, found when the program is built.
consteval const Preference& preferenceOf(int Globals::*member) {
    for (const Preference& p : kPreferences)
        if (p.number == member)
            return p;
    throw "not a setting of the preferences file";
}
consteval const Preference& preferenceOf(bool Globals::*member) {
    for (const Preference& p : kPreferences)
        if (p.flag == member)
            return p;
    throw "not a setting of the preferences file";
}

// Puts every setting of the table to its first-start value.
void applyPreferenceTableDefaults(Globals& g);

// The search time of `word` (letter case aside), or `current` for any other word.
int searchTimeOf(const QString& word, int current);

// The search-time word the preferences window shows becomes the setting; once the user has
// chosen it (not merely opened the pop-up on it) the search time follows it.
void takeSearchTimeWord(Globals& g, const QString& word, bool chosen);

// The print language takes the language of the preferences window's pop-up row `rowText`.
// For a row the program has no language for it is the default language, and false says so.
bool choosePrintLanguageRow(Globals& g, const QString& rowText);

// The print switches the preferences window changes at once and puts back on Cancel.
struct PrintSwitches {
    bool puzzle = false;
    bool border = false;
    bool clues = false;
    bool answers = false;
};
PrintSwitches printSwitchesOf(const Globals& g);
// Puts the switches back as they were, the answer sheet's number twin with its switch.
void restorePrintSwitches(Globals& g, const PrintSwitches& switches);
// Ticking the answer sheet prints the puzzle sheet too; a print starts on the puzzle sheet.
void printAnswersWithPuzzle(Globals& g);

// The heading and footer substitutes for empty settings, as the preferences window puts them
// in when it opens: "Across" and "Down" in the print language, the credit line.
void substituteEmptyTexts(Globals& g);

// Takes the three texts of the window into the settings, each on one line; an empty heading
// becomes "Across" or "Down" in the print language, and an empty footer `emptyFooter`.
void applyHeadingsAndFooter(Globals& g, const QString& across, const QString& down, const QString& footer,
                            const QString& emptyFooter);

// What the preferences window keeps in controls of its own, which OK and Make Default take
// (the controls the table binds are taken through the binding).
struct PreferenceWindowTexts {
    QString across;
    QString down;
    QString footer;
    QString playerPassword;
};
enum class PreferenceWindowButton {
    Continue,    // OK: the print colours too; an empty footer becomes madeWithFooter()
    MakeDefault, // the player password too; an empty footer becomes the credit line
};
// Takes the window's palette entries 1..8 (`palette`), the grid position and its texts into
// the settings (applyHeadingsAndFooter).
void takePreferenceWindowValues(Globals& g, const Array1<QColor, 10>& palette, int gridPosition,
                                const PreferenceWindowTexts& texts, PreferenceWindowButton button);

} // namespace qv
