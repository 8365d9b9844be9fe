#include "preferences/PrefsFile.h"

#include "documents/PuzzleFile.h"
#include "report/Instruct.h"
#include "platform/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <initializer_list>

namespace qv {

namespace {

constexpr int kLines = 50;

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

template <size_t N>
int offeredOr(int value, const std::array<int, N>& offered, int fallback) {
    return std::find(offered.begin(), offered.end(), value) != offered.end() ? value : fallback;
}

void keepDrawableSizes(Globals& g) {
    g.cluecolumns = offeredOr(g.cluecolumns, kClueColumns, kDefaultClueColumns);
    g.cluesize = offeredOr(g.cluesize, kClueSizes, kDefaultClueSize);
    g.numbersize = offeredOr(g.numbersize, kNumberSizes, kDefaultNumberSize);
    g.titlesize = offeredOr(g.titlesize, kTitleSizes, kDefaultTitleSize);
}

// The file's lines in order; past the end of the file every line is empty.
class PrefsLines {
public:
    explicit PrefsLines(QByteArrayView text) {
        QByteArray data = text.toByteArray();
        if (data.startsWith("\xEF\xBB\xBF"))
            data.remove(0, 3);
        data.replace("\r\n", "\n");
        data.replace('\r', '\n');
        lines_ = data.split('\n');
    }

    QByteArray next() {
        const int i = next_++;
        return i < kLines && i < lines_.size() ? lines_[i] : QByteArray();
    }
    QString text() { return QString::fromUtf8(next()); }
    int number() { return numberAtStart(next()); }
    bool flag() { return number() != 0; }
    // A component typed out of range by hand is taken to the nearest one a colour has.
    QColor colour() {
        const int r = std::clamp(number(), 0, 255);
        const int g = std::clamp(number(), 0, 255);
        const int b = std::clamp(number(), 0, 255);
        return QColor(r, g, b);
    }

private:
    QList<QByteArray> lines_;
    int next_ = 0;
};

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

void applyPreferenceDefaults(Globals& g) {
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
    g.wordlisttype = 1;
    g.worksheet = 1;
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
    Instruct();
    g.srego = false;
    g.sarego = false;
    g.prego = true;
}

void readPreferencesText(QByteArrayView text, Globals& g) {
    PrefsLines in(text);
    QColor* named[] = {&g.HeaderColour, &g.InstructionColour, &g.PuzzleColour, &g.WordlistHeadingColour,
                       &g.WordlistColour, &g.BorderColour, &g.FooterColour, &g.BoxfillColour};
    for (QColor* c : named)
        *c = in.colour();
    for (int k = 1; k <= 8; ++k)
        g.ColourPit(k) = *named[k - 1];

    g.printborder = in.flag();
    g.printpuzzle = in.flag();
    g.printclues = in.flag();
    g.printcolour = in.flag();
    g.printpuzzcolour = in.flag();
    g.printsolution = in.flag();
    g.solution = g.printsolution ? 1 : 0;

    g.acrosstitle = in.text();
    g.downtitle = in.text();

    for (int* v : {&g.startpos, &g.gposition, &g.hints, &g.blackouts, &g.cluesize, &g.numbersize, &g.cluecolumns,
                   &g.solutiontype})
        *v = in.number();

    g.cluefont = in.text();
    g.titlefont = in.text();

    for (int* v : {&g.scaletofit, &g.borderthickness, &g.headingtype, &g.titlesize})
        *v = in.number();

    g.footer = in.text();
    if (!g.footer.isEmpty())
        g.printfooter = true;
    g.Playerpassword = in.text();
    g.tempsearchtime = in.text();
    g.PrintLanguage = in.text();

    const struct {
        const char* word;
        int time;
    } searchTimes[] = {{"Quick", 2}, {"Medium", 20}, {"Long", 100}};
    for (const auto& s : searchTimes)
        if (g.tempsearchtime.compare(QLatin1String(s.word), Qt::CaseInsensitive) == 0)
            g.searchtime = s.time;

    setFixedPaletteEntries(g);
    keepDrawableSizes(g);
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
    for (const QString* t : {&g.footer, &g.Playerpassword, &g.tempsearchtime, &g.PrintLanguage})
        text(*t);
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
