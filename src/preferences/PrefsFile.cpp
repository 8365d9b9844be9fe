#include "preferences/PrefsFile.h"

#include "documents/PuzzleFile.h"
#include "kinds/Instruct.h"
#include "platform/SaveFile.h"
#include "platform/TextLines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>

namespace qv {

namespace {

// The fifty lines every version reads, and one more that older versions never reach: the
// footer text kept while the footer is off (line 47 is then empty, which older versions read
// as "off").
constexpr int kLines = 51;

// The values each print control offers, and what stands in for any other: a size or column
// count the sheets were never laid out for would print nothing, or print it unreadably.
constexpr int kDefaultClueColumns = 2;
constexpr int kDefaultClueSize = 12;
constexpr int kDefaultNumberSize = 8;
constexpr int kDefaultTitleSize = 32;
constexpr std::array kClueColumns{1, 2};
constexpr std::array kClueSizes{16, 14, 12, 11, 10, 9, 8, 7, 6};
constexpr std::array kNumberSizes{10, 8, 6};
constexpr std::array kTitleSizes{32, 28, 24, 20, 18, 16};

// The file's lines in order. A line past the end of the file, or one that cannot be read as
// what its place holds, gives no value: the setting keeps its first-start default.
class PrefsLines {
public:
    explicit PrefsLines(QByteArrayView text) {
        QByteArray data = text.toByteArray();
        if (data.startsWith("\xEF\xBB\xBF"))
            data.remove(0, 3);
        data.replace("\r\n", "\n");
        data.replace('\r', '\n');
        if (data.isEmpty())
            return;
        if (data.endsWith('\n'))
            data.chop(1);
        lines_ = data.split('\n');
    }

    std::optional<QByteArray> next() {
        const int i = next_++;
        if (i < kLines && i < lines_.size())
            return lines_[i];
        return std::nullopt;
    }
    // Valid UTF-8 without control characters.
    std::optional<QString> text() {
        const std::optional<QByteArray> line = next();
        if (!line)
            return std::nullopt;
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString t = utf8.decode(*line);
        if (utf8.hasError() || hasControl(t))
            return std::nullopt;
        return t;
    }
    // A line starting with a number (after blanks and a sign), read by its leading digits.
    std::optional<int> number() {
        const std::optional<QByteArray> line = next();
        if (!line)
            return std::nullopt;
        const QByteArray t = line->trimmed();
        const qsizetype digit = !t.isEmpty() && (t[0] == '-' || t[0] == '+') ? 1 : 0;
        if (digit >= t.size() || t[digit] < '0' || t[digit] > '9')
            return std::nullopt;
        return numberAtStart(t);
    }
    std::optional<int> numberIn(int low, int high) {
        const std::optional<int> v = number();
        return v && *v >= low && *v <= high ? v : std::nullopt;
    }
    template <size_t N>
    std::optional<int> numberOf(const std::array<int, N>& offered) {
        const std::optional<int> v = number();
        return v && std::find(offered.begin(), offered.end(), *v) != offered.end() ? v : std::nullopt;
    }
    std::optional<bool> flag() {
        const std::optional<int> v = number();
        return v ? std::optional<bool>(*v != 0) : std::nullopt;
    }
    // Three components, each 0..255; one missing or out of range spoils the colour.
    std::optional<QColor> colour() {
        const std::optional<int> r = numberIn(0, 255);
        const std::optional<int> g = numberIn(0, 255);
        const std::optional<int> b = numberIn(0, 255);
        if (!r || !g || !b)
            return std::nullopt;
        return QColor(*r, *g, *b);
    }

private:
    QList<QByteArray> lines_;
    int next_ = 0;
};

template <typename T, typename U>
void readInto(T& target, const std::optional<U>& value) {
    if (value)
        target = *value;
}

void setFixedPaletteEntries(Globals& g) {
    g.ColourPit(0) = QColor(255, 255, 255);
    g.ColourPit(9) = QColor(200, 200, 200);
    g.ColourPit(10) = QColor(0, 0, 0);
}

} // namespace

QString preferencesPath() {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return dir.isEmpty() ? QString() : dir + QStringLiteral("/QVX6Prefs");
}

QString defaultCreditLine() { return QStringLiteral("Made with Quorvane, by the Quorvane team"); }

// The first-start values of the settings the file holds.
static void applyFileDefaults(Globals& g) {
    g.applyDefaultColours();
    g.solution = 1;
    g.printborder = true;
    g.printpuzzle = true;
    g.printclues = true;
    g.printcolour = true;
    g.printsolution = true;
    g.printpuzzcolour = false;
    g.acrosstitle = QStringLiteral("Across Clues");
    g.downtitle = QStringLiteral("Down Clues");
    g.startpos = 0;
    g.gposition = 6;
    g.hints = 0;
    g.cluesize = kDefaultClueSize;
    g.numbersize = kDefaultNumberSize;
    g.cluecolumns = kDefaultClueColumns;
    g.solutiontype = 1;
    g.cluefont = QStringLiteral("Arial");
    g.titlefont = QStringLiteral("Arial");
    g.scaletofit = 0;
    g.borderthickness = 2;
    g.headingtype = 0;
    g.titlesize = kDefaultTitleSize;
    g.footer = defaultCreditLine();
    g.Playerpassword.clear();
    g.searchtime = 2;
}

void applyPreferenceDefaults(Globals& g) {
    applyFileDefaults(g);
    g.wordlisttype = 1;
    g.worksheet = PuzzleKind::StandardCrossword;
    Instruct();
    g.srego = false;
    g.sarego = false;
    g.prego = true;
}

// Every setting starts from its first-start value; a line that is missing, unreadable or out
// of the setting's range leaves it there, so a damaged file never prints blank or unreadable
// sheets.
void readPreferencesText(QByteArrayView text, Globals& g) {
    applyFileDefaults(g);
    PrefsLines in(text);
    QColor* named[] = {&g.HeaderColour, &g.InstructionColour, &g.PuzzleColour, &g.WordlistHeadingColour,
                       &g.WordlistColour, &g.BorderColour, &g.FooterColour, &g.BoxfillColour};
    for (QColor* c : named)
        readInto(*c, in.colour());
    for (int k = 1; k <= 8; ++k)
        g.ColourPit(k) = *named[k - 1];

    for (bool* b : {&g.printborder, &g.printpuzzle, &g.printclues, &g.printcolour, &g.printpuzzcolour,
                    &g.printsolution})
        readInto(*b, in.flag());
    g.solution = g.printsolution ? 1 : 0;

    readInto(g.acrosstitle, in.text());
    readInto(g.downtitle, in.text());

    readInto(g.startpos, in.numberIn(0, 2));
    readInto(g.gposition, in.numberIn(0, 6));
    readInto(g.hints, in.numberIn(0, 3));
    readInto(g.blackouts, in.numberIn(0, 3));
    readInto(g.cluesize, in.numberOf(kClueSizes));
    readInto(g.numbersize, in.numberOf(kNumberSizes));
    readInto(g.cluecolumns, in.numberOf(kClueColumns));
    readInto(g.solutiontype, in.numberIn(0, 2));

    readInto(g.cluefont, in.text());
    readInto(g.titlefont, in.text());

    readInto(g.scaletofit, in.numberIn(0, 1));
    readInto(g.borderthickness, in.numberIn(1, 4));
    readInto(g.headingtype, in.numberIn(0, 3));
    readInto(g.titlesize, in.numberOf(kTitleSizes));

    // The footer line is empty when the footer is not printed; the text is then the one kept
    // on the last line, or the credit line the preferences window offers.
    const std::optional<QString> footer = in.text();
    if (footer && !footer->isEmpty()) {
        g.footer = *footer;
        g.printfooter = true;
    }
    readInto(g.Playerpassword, in.text());
    readInto(g.tempsearchtime, in.text());
    readInto(g.PrintLanguage, in.text());
    if (const std::optional<QString> kept = in.text(); kept && !kept->isEmpty() && !g.printfooter)
        g.footer = *kept;

    const struct {
        const char* word;
        int time;
    } searchTimes[] = {{"Quick", 2}, {"Medium", 20}, {"Long", 100}};
    for (const auto& s : searchTimes)
        if (g.tempsearchtime.compare(QLatin1String(s.word), Qt::CaseInsensitive) == 0)
            g.searchtime = s.time;

    setFixedPaletteEntries(g);
}

QByteArray preferencesText(const Globals& g) {
    QByteArray out;
    auto text = [&out](const QString& value) { out += oneLine(value).toUtf8() + '\n'; };
    auto number = [&out](int value) { out += QByteArray::number(value) + '\n'; };
    auto flag = [&out](bool value) { out += value ? "1\n" : "0\n"; };

    for (int k = 1; k <= 8; ++k) {
        const QColor c = g.ColourPit(k);
        number(c.red());
        number(c.green());
        number(c.blue());
    }
    for (bool b : {g.printborder, g.printpuzzle, g.printclues, g.printcolour, g.printpuzzcolour, g.printsolution})
        flag(b);
    text(g.acrosstitle);
    text(g.downtitle);
    for (int v : {g.startpos, g.gposition, g.hints, g.blackouts, g.cluesize, g.numbersize, g.cluecolumns,
                  g.solutiontype})
        number(v);
    text(g.cluefont);
    text(g.titlefont);
    for (int v : {g.scaletofit, g.borderthickness, g.headingtype, g.titlesize})
        number(v);
    // An unticked footer is written as an empty line, so it stays unticked when read back,
    // by this version and the older ones; its text goes on the last line, after what older
    // versions read.
    text(g.printfooter ? g.footer : QString());
    for (const QString* t : {&g.Playerpassword, &g.tempsearchtime, &g.PrintLanguage})
        text(*t);
    text(g.footer);
    return out;
}

void readPreferences(Globals& g) {
    const QString path = preferencesPath();
    QFile f(path);
    // A file that is there but cannot be read gives the same good first-start settings as no file.
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly)) {
        applyPreferenceDefaults(g);
        return;
    }
    // Fifty short lines; anything past a generous bound is never read.
    readPreferencesText(f.read(1 << 20), g);
}

bool Saveprefs(const Globals& g) {
    const QString path = preferencesPath();
    if (path.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The file holds the player password: no one else may read it, not even while it is written.
    return writeFileWhole(path, preferencesText(g), FileAccess::OwnerOnly);
}

} // namespace qv
