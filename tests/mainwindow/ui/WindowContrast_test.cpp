// Every window on a dark or high-contrast desktop: each text stands out from what is drawn behind
// it, measured on the window as drawn.

#include "mainwindow/ui/EveryWindow.h"

#include "kinds/PuzzleReport.h"
#include "model/PuzzleKind.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <QTextEdit>

#include <cmath>

namespace qv::test {
namespace {

// Relative luminance and contrast ratio of two colours, as the web's accessibility guidelines
// measure them: 1 for equal colours, 21 for black on white.
double luminance(QRgb c) {
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double contrast(QRgb a, QRgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The part of a control its text is drawn in; empty for a control that shows no text.
QRect textArea(QWidget* c) {
    if (auto* l = qobject_cast<QLabel*>(c))
        return l->text().trimmed().isEmpty() ? QRect() : l->contentsRect();
    if (auto* b = qobject_cast<QPushButton*>(c)) {
        QStyleOptionButton o;
        o.initFrom(b);
        return b->text().isEmpty() ? QRect() : b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b);
    }
    if (auto* b = qobject_cast<QCheckBox*>(c)) {
        QStyleOptionButton o;
        o.initFrom(b);
        return b->text().isEmpty() ? QRect() : b->style()->subElementRect(QStyle::SE_CheckBoxContents, &o, b);
    }
    if (auto* b = qobject_cast<QRadioButton*>(c)) {
        QStyleOptionButton o;
        o.initFrom(b);
        return b->text().isEmpty() ? QRect() : b->style()->subElementRect(QStyle::SE_RadioButtonContents, &o, b);
    }
    if (auto* e = qobject_cast<QLineEdit*>(c))
        return e->text().isEmpty() && e->placeholderText().isEmpty() ? QRect() : e->rect().adjusted(3, 3, -3, -3);
    if (auto* e = qobject_cast<QTextEdit*>(c))
        return e->toPlainText().trimmed().isEmpty() ? QRect() : e->viewport()->geometry();
    if (auto* e = qobject_cast<QPlainTextEdit*>(c))
        return e->toPlainText().trimmed().isEmpty() ? QRect() : e->viewport()->geometry();
    if (auto* v = qobject_cast<QAbstractItemView*>(c)) {
        const QAbstractItemModel* m = v->model();
        return !m || m->rowCount(v->rootIndex()) == 0 ? QRect() : v->viewport()->geometry();
    }
    if (auto* box = qobject_cast<QComboBox*>(c))
        return box->currentText().isEmpty() ? QRect() : box->rect().adjusted(3, 3, -20, -3);
    if (auto* g = qobject_cast<QGroupBox*>(c)) {
        if (g->title().isEmpty())
            return QRect();
        QStyleOptionGroupBox o;
        o.initFrom(g);
        o.text = g->title();
        o.subControls = QStyle::SC_GroupBoxLabel;
        o.textAlignment = g->alignment();
        return g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
    }
    return QRect();
}

struct Reading {
    double ratio = 21.0;
    QRgb ink = 0;
    QRgb ground = 0;
};

// The contrast of the text drawn in `area` of `picture`: the colour that covers most of it is
// taken as the ground, and the pixel that stands out from it most as the ink.
Reading readText(const QImage& picture, const QRect& area) {
    QHash<QRgb, int> counts;
    const QRect r = area.intersected(picture.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[picture.pixel(x, y) | 0xff000000u];
    Reading out;
    if (counts.isEmpty())
        return out;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            out.ground = it.key();
        }
    out.ratio = 1.0;
    out.ink = out.ground;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (const double c = contrast(it.key(), out.ground); c > out.ratio) {
            out.ratio = c;
            out.ink = it.key();
        }
    return out;
}

// Texts of `top` whose ink stands out less than 4.5 : 1 from their ground (the accessibility
// guidelines' level for ordinary text); a greyed control needs 2 : 1, enough to be read as
// greyed. The window is drawn as it shows, every page of its tabs in turn.
QStringList faintTexts(QWidget* top) {
    QStringList faint;
    const auto scan = [&] {
        QApplication::processEvents();
        const QImage picture = top->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const qreal ratio = picture.devicePixelRatio();
        for (QWidget* c : top->findChildren<QWidget*>()) {
            if (!c->isVisibleTo(top))
                continue;
            const QRect area = textArea(c);
            if (area.isEmpty())
                continue;
            const QRect inWindow(c->mapTo(top, area.topLeft()), area.size());
            const QRect pixels(QPointF(inWindow.topLeft()) .toPoint() * ratio, inWindow.size() * ratio);
            const Reading r = readText(picture, pixels);
            const double needed = c->isEnabled() ? 4.5 : 2.0;
            if (r.ratio < needed)
                faint << QStringLiteral("%1 %2 \"%3\": %4 on %5, %6 : 1")
                             .arg(QLatin1String(c->metaObject()->className()), c->objectName(),
                                  c->property("text").toString().left(20), QColor(r.ink).name(),
                                  QColor(r.ground).name())
                             .arg(r.ratio, 0, 'f', 2);
        }
    };
    scan();
    for (QTabBar* tabs : top->findChildren<QTabBar*>()) {
        if (!tabs->isVisibleTo(top))
            continue;
        const int was = tabs->currentIndex();
        for (int t = 0; t < tabs->count(); ++t) {
            tabs->setCurrentIndex(t);
            scan();
        }
        tabs->setCurrentIndex(was);
    }
    faint.removeDuplicates();
    return faint;
}

QPalette darkPalette() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(53, 53, 53));
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, QColor(42, 42, 42));
    p.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
    p.setColor(QPalette::ToolTipBase, QColor(66, 66, 66));
    p.setColor(QPalette::ToolTipText, Qt::white);
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Button, QColor(53, 53, 53));
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Link, QColor(42, 130, 218));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::PlaceholderText, QColor(160, 160, 160));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(127, 127, 127));
    return p;
}

// White on black, as a high-contrast desktop sets it.
QPalette highContrastPalette() {
    QPalette p(Qt::white, Qt::black);
    p.setColor(QPalette::Base, Qt::black);
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Button, Qt::black);
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::Highlight, Qt::yellow);
    p.setColor(QPalette::HighlightedText, Qt::black);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(160, 160, 160));
    return p;
}

struct Desktop {
    const char* name;
    QPalette (*palette)();
};

// A desktop's name in a failure's report.
[[maybe_unused]] void PrintTo(const Desktop& d, std::ostream* os) { *os << d.name; }

class WindowContrast : public EveryWindowTest, public ::testing::WithParamInterface<Desktop> {
protected:
    WindowContrast() : lightStyle(QApplication::style()->name()), lightPalette(QApplication::palette()) {
        takeDesktop(QStringLiteral("Fusion"), GetParam().palette());
    }
    ~WindowContrast() override { takeDesktop(lightStyle, lightPalette); }

    static void takeDesktop(const QString& style, const QPalette& palette) {
        QApplication::setStyle(QStyleFactory::create(style));
        QApplication::setPalette(palette);
        QApplication::processEvents();
    }

    // The current puzzle printed to a PDF file in `folder` and read back as one picture a
    // sheet. Jumbled words are drawn from the same random numbers each time.
    static std::vector<QImage> printedSheets(const QString& folder, const QString& name) {
        setRandomSource(std::make_unique<SystemRandom>(7));
        globals().solution = 0; // the puzzle sheet first, as every print starts
        const QString file = QDir(folder).filePath(name + QStringLiteral(".pdf"));
        EXPECT_TRUE(printPuzzleToPdf(globals(), file));
        QProcess render;
        render.start(QStringLiteral("pdftoppm"),
                     {QStringLiteral("-r"), QStringLiteral("36"), QStringLiteral("-png"), file, QDir(folder).filePath(name)});
        EXPECT_TRUE(render.waitForFinished(60000) && render.exitCode() == 0);
        std::vector<QImage> sheets;
        for (const QString& picture : QDir(folder).entryList({name + QStringLiteral("-*.png")}, QDir::Files, QDir::Name))
            sheets.emplace_back(QDir(folder).filePath(picture));
        return sheets;
    }

    const QString lightStyle;
    const QPalette lightPalette;
};

TEST_P(WindowContrast, EveryTextStandsOutFromItsGround) {
    EXPECT_EQ(faintTexts(w), QStringList()) << "Main window";
    keepPicture(QStringLiteral("Main window"), w);
    forEveryWindow([](const QString& name, QWidget* top) { EXPECT_EQ(faintTexts(top), QStringList()) << name.toStdString(); });
}

// What is printed does not follow the desktop: each sheet is the same as on a light desktop.
TEST_P(WindowContrast, SheetsPrintAsOnALightDesktop) {
    Globals& g = globals();
    g.printpuzzle = true;
    g.printsolution = true;
    QTemporaryDir folder;
    for (PuzzleKind kind : {PuzzleKind::StandardCrossword, PuzzleKind::CluelessCrossword, PuzzleKind::WordJumble,
                            PuzzleKind::WordMatch}) {
        SCOPED_TRACE(kindCode(kind));
        g.worksheet = kind;
        const QString name = QString::number(kindCode(kind));
        takeDesktop(lightStyle, lightPalette);
        const std::vector<QImage> light = printedSheets(folder.path(), QStringLiteral("light") + name);
        takeDesktop(QStringLiteral("Fusion"), GetParam().palette());
        const std::vector<QImage> dark = printedSheets(folder.path(), QStringLiteral("dark") + name);
        ASSERT_FALSE(light.empty());
        ASSERT_EQ(light.size(), dark.size());
        for (size_t i = 0; i < light.size(); ++i)
            EXPECT_TRUE(light[i] == dark[i]) << "sheet " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Desktops, WindowContrast,
                         ::testing::Values(Desktop{"Dark", &darkPalette}, Desktop{"HighContrast", &highContrastPalette}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qv::test
