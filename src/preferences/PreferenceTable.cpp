/*
 * Writes settings into the shared Globals: first-start values by walking kPreferences, the
 * preferences window's choices through the smaller functions. Reading the file also begins with
 * applyPreferenceTableDefaults(), so a line that yields nothing leaves a usable value behind. The
 * print switches can be put back from a PrintSwitches copy, which has to be taken before they
 * change. Colours, headings and footer are taken together by takePreferenceWindowValues().
 */
#include "preferences/PreferenceTable.h"

#include "model/SheetChoices.h"
#include "platform/TextLines.h"
#include "preferences/PreferenceChoices.h"
#include "preferences/PrefsFile.h"
#include "printoptions/PrintOptions.h"

namespace qv {

void applyPreferenceTableDefaults(Globals& g) {
    g.applyDefaultColours();
    for (const Preference& p : kPreferences) {
        if (!p.hasDefault)
            continue;
        switch (p.type) {
        case PreferenceType::Colour:
            break;
        case PreferenceType::Switch:
            g.*p.flag = p.flagDefault;
            if (p.twin)
                g.*p.twin = p.flagDefault ? 1 : 0;
            break;
        case PreferenceType::Number:
            g.*p.number = p.numberDefault;
            break;
        case PreferenceType::Text:
        case PreferenceType::Footer:
            g.*p.text = QString::fromUtf8(p.textDefault);
            break;
        // KeptFooter shares Globals::footer with the Footer entry before it, so writing its empty
        // default here would wipe the credit line just set.
        case PreferenceType::SearchTime:
        case PreferenceType::KeptFooter:
            break;
        }
    }
    // The search-time word keeps what it holds; the search time starts at the first word's.
    g.searchtime = kSearchTimes[0].time;
}

int searchTimeOf(const QString& word, int current) {
    // "LONG" matches "Long" and gives 100; an empty or unknown word falls through and leaves the
    // current time.
    for (const SearchTimeWord& s : kSearchTimes)
        if (word.compare(QLatin1String(s.word), Qt::CaseInsensitive) == 0)
            return s.time;
    return current;
}

void takeSearchTimeWord(Globals& g, const QString& word, bool chosen) {
    // The word is stored even when no entry matches it, so word and time can differ until a known
    // word is chosen.
    g.tempsearchtime = word;
    if (chosen)
        g.searchtime = searchTimeOf(word, g.searchtime);
}

bool choosePrintLanguageRow(Globals& g, const QString& rowText) {
    const std::optional<QString> code = printLanguageCodeOf(rowText);
    choosePrintLanguage(g, code);
    return code.has_value();
}

PrintSwitches printSwitchesOf(const Globals& g) {
    // Filled by position: the order must follow the fields of PrintSwitches, and as all four are
    // bool the compiler would not notice a swap.
    return {g.printpuzzle, g.printborder, g.printclues, g.printsolution};
}

void restorePrintSwitches(Globals& g, const PrintSwitches& switches) {
    g.printpuzzle = switches.puzzle;
    g.printborder = switches.border;
    g.printclues = switches.clues;
    g.printsolution = switches.answers;
    // The twin is looked up in the table at build time, so it is the same member that the defaults
    // and the file reader keep in step with the switch.
    g.*preferenceOf(&Globals::printsolution).twin = switches.answers ? 1 : 0;
}

void printAnswersWithPuzzle(Globals& g) {
    if (g.printsolution)
        g.printpuzzle = true;
    g.solution = 0;
}

void substituteEmptyTexts(Globals& g) {
    // PrintLanguage must be set before this call: a heading once filled in is no longer empty, so
    // a later change of language does not replace it.
    if (g.acrosstitle.isEmpty())
        g.acrosstitle = App::kAcross(g.PrintLanguage);
    if (g.downtitle.isEmpty())
        g.downtitle = App::kDown(g.PrintLanguage);
    if (g.footer.isEmpty())
        g.footer = defaultCreditLine();
}

void applyHeadingsAndFooter(Globals& g, const QString& across, const QString& down, const QString& footer,
                            const QString& emptyFooter) {
    // A pasted line break would split the value across two lines of the preferences file.
    g.acrosstitle = oneLine(across);
    g.downtitle = oneLine(down);
    g.footer = oneLine(footer);
    // Tested after oneLine(), so a text which that leaves empty gets the substitute too.
    if (g.acrosstitle.isEmpty())
        g.acrosstitle = App::kAcross(g.PrintLanguage);
    if (g.downtitle.isEmpty())
        g.downtitle = App::kDown(g.PrintLanguage);
    if (g.footer.isEmpty())
        g.footer = emptyFooter;
}

void takePreferenceWindowValues(Globals& g, const Array1<QColor, 10>& palette, int gridPosition,
                                const PreferenceWindowTexts& texts, PreferenceWindowButton button) {
    const bool confirmed = button == PreferenceWindowButton::Continue;
    // The colours the sheets print with take the working colours of their palette entries.
    if (confirmed)
        for (const Preference& p : kPreferences)
            if (p.type == PreferenceType::Colour)
                g.*p.colour = palette(p.palette);
    // preferencesText() writes these palette entries, not the named colours, so this copy is what
    // a save puts in the file. It runs for both buttons; after Make Default alone the named
    // colours keep their old values until the file is read again.
    for (int n = 1; n <= 8; ++n)
        g.ColourPit(n) = palette(n);
    g.gposition = gridPosition;
    applyHeadingsAndFooter(g, texts.across, texts.down, texts.footer, confirmed ? madeWithFooter() : defaultCreditLine());
    if (!confirmed)
        g.Playerpassword = oneLine(texts.playerPassword);
}

} // namespace qv
