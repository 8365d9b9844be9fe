#include "preferences/PrefsFile.h"

#include "preferences/PreferenceTable.h"

#include "documents/PuzzleFile.h"
#include "kinds/Instruct.h"
#include "model/KindChoice.h"
#include "model/SaveMarks.h"
#include "platform/SaveFile.h"
#include "platform/TextLines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>

#include <optional>

namespace qv {

namespace {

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
        if (i < kPreferenceLines && i < lines_.size())
            return lines_[i];
        return std::nullopt;
    }
    // Valid UTF-8 without control characters; at most `longest` characters when it is not 0,
    // counted and cut as a text field counts and cuts them, never inside a character.
    std::optional<QString> text(int longest = 0) {
        const std::optional<QByteArray> line = next();
        if (!line)
            return std::nullopt;
        QStringDecoder utf8(QStringDecoder::Utf8);
        QString t = utf8.decode(*line);
        if (utf8.hasError() || hasControl(t))
            return std::nullopt;
        if (longest > 0 && t.size() > longest)
            t.truncate(wholeCharacterCut(t, longest));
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

QString defaultCreditLine() { return QString::fromUtf8(kCreditLine); }

void applyPreferenceDefaults(Globals& g) {
    applyPreferenceTableDefaults(g);
    backToStandardCrossword(g, StandardCrosswordReturn::Made);
    Instruct(g);
    noteForSaving(g, SaveEvent::Started);
}

// Every setting starts from its first-start value; a line that is missing, unreadable or out
// of the setting's range leaves it there, so a damaged file never prints blank or unreadable
// sheets.
void readPreferencesText(QByteArrayView text, Globals& g) {
    applyPreferenceTableDefaults(g);
    PrefsLines in(text);
    for (const Preference& p : kPreferences) {
        switch (p.type) {
        case PreferenceType::Colour:
            readInto(g.*p.colour, in.colour());
            g.ColourPit(p.palette) = g.*p.colour;
            break;
        case PreferenceType::Switch:
            readInto(g.*p.flag, in.flag());
            if (p.twin)
                g.*p.twin = g.*p.flag ? 1 : 0;
            break;
        case PreferenceType::Number:
            if (const std::optional<int> v = in.number(); v && p.allows(*v))
                g.*p.number = *v;
            break;
        case PreferenceType::Text:
            if (const std::optional<QString> t = in.text(); t && !(p.neverEmpty && t->isEmpty()))
                g.*p.text = *t;
            break;
        case PreferenceType::Footer:
            // An empty line: the footer is not printed, and its text is the one kept on the
            // last line, or the credit line the preferences window offers.
            if (const std::optional<QString> footer = in.text(p.longest); footer && !footer->isEmpty()) {
                g.*p.text = *footer;
                g.*p.flag = true;
            }
            break;
        case PreferenceType::SearchTime:
            takeSearchTimeWord(g, in.text().value_or(g.*p.text), true);
            break;
        case PreferenceType::KeptFooter:
            if (const std::optional<QString> kept = in.text(p.longest); kept && !kept->isEmpty() && !g.printfooter)
                g.*p.text = *kept;
            break;
        }
    }
    setFixedPaletteEntries(g);
}

QByteArray preferencesText(const Globals& g) {
    QByteArray out;
    auto text = [&out](const QString& value) { out += oneLine(value).toUtf8() + '\n'; };
    auto number = [&out](int value) { out += QByteArray::number(value) + '\n'; };
    for (const Preference& p : kPreferences) {
        switch (p.type) {
        case PreferenceType::Colour: {
            const QColor c = g.ColourPit(p.palette);
            number(c.red());
            number(c.green());
            number(c.blue());
            break;
        }
        case PreferenceType::Switch:
            out += g.*p.flag ? "1\n" : "0\n";
            break;
        case PreferenceType::Number:
            number(g.*p.number);
            break;
        case PreferenceType::Text:
        case PreferenceType::SearchTime:
        case PreferenceType::KeptFooter:
            text(g.*p.text);
            break;
        case PreferenceType::Footer:
            // An unticked footer is written as an empty line, so it stays unticked when read
            // back, by this version and the older ones; its text goes on the last line, after
            // what older versions read.
            text(g.printfooter ? g.*p.text : QString());
            break;
        }
    }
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
