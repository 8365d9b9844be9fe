// Every window, in every language the program ships and in one whose texts run half as long
// again as English, shows each text whole: no label, button, check box, tab, group title,
// pop-up or column heading is cut. The same check runs at twice the scale (the test program
// run with QT_SCALE_FACTOR=2).

#include "BuildPaths.h"
#include "mainwindow/ui/EveryWindow.h"

#include "TranslationFiles.h"
#include "platform/ui/ResizeKit.h"
#include "platform/ui/ScreenFit.h"
#include "printoptions/ui/PrintStarter.h"
#include "report/PdfPrinting.h"
#include "support/TextFits.h"
#include "support/TranslationTables.h"
#include "text/Catalogue.h"

#include <QDir>
#include <QTabBar>
#include <QTemporaryDir>

#include <iostream>
#include <map>

namespace qv::test {
namespace {

// The made-up language whose every text is half as long again as its English.
const QString kLongLanguage = QStringLiteral("qps");

// `english` lengthened by half, its shape kept: each run of letters grows by half its length,
// so placeholders, line ends, tabs, mnemonics and edge blanks stay where they are.
QString lengthened(const QString& english) {
    QString out;
    qsizetype run = 0;
    const auto endRun = [&] {
        out += QString((run + 1) / 2, QChar(0x00F6)); // ö
        run = 0;
    };
    for (const QChar c : english) {
        if (c.isLetter()) {
            ++run;
        } else if (run > 0) {
            endRun();
        }
        out += c;
    }
    if (run > 0)
        endRun();
    return out;
}

// A resource folder that is the build's own plus the long language's table: everything else
// (pictures, dictionaries, the shipped tables) is linked from the build's folder.
const QString& resourcesWithLongLanguage() {
    static QTemporaryDir dir;
    static const QString path = [] {
        qunsetenv("QUORVANE_RESOURCES");
        const QDir real(resourceDir());
        for (const QString& entry : real.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
            if (entry != QLatin1String("translations"))
                QFile::link(real.filePath(entry), dir.filePath(entry));
        QDir().mkpath(dir.filePath(QStringLiteral("translations")));
        const QDir tables(real.filePath(QStringLiteral("translations")));
        for (const QString& qm : tables.entryList({QStringLiteral("*.qm")}, QDir::Files))
            QFile::link(tables.filePath(qm), dir.filePath(QStringLiteral("translations/") + qm));
        QHash<QString, QString> entries, fixed;
        QStringList errors;
        for (const translations::SourceText& t : translations::programTexts(QStringLiteral(QV_SOURCE_DIR), &errors)) {
            if (t.context == QLatin1String(translations::kCatalogueContext))
                entries.insert(t.comment, lengthened(t.source));
            else
                fixed.insert(t.source, lengthened(t.source));
        }
        QFile complete(tables.filePath(QStringLiteral("interface-languages.txt")));
        const QStringList completeLanguages =
            Catalogue::parseLanguageList(complete.open(QIODevice::ReadOnly) ? complete.readAll() : QByteArray());
        const TranslationTables made(dir.path());
        const bool ok = errors.isEmpty() && made.write(kLongLanguage, entries, fixed) &&
                        made.listComplete(completeLanguages + QStringList{kLongLanguage});
        return ok ? dir.path() : QString();
    }();
    return path;
}

// Set before the main window is made, so it is built in the language.
struct InterfaceLanguageFirst {
    explicit InterfaceLanguageFirst(const QString& code) {
        qputenv("QUORVANE_RESOURCES", resourcesWithLongLanguage().toUtf8());
        Catalogue::reload();
        Catalogue::setInterfaceLanguage(code == QLatin1String("en") ? QString() : code);
    }
    ~InterfaceLanguageFirst() {
        qunsetenv("QUORVANE_RESOURCES");
        Catalogue::reload();
        Catalogue::setInterfaceLanguage(QString());
    }
};

class TextFit : public ::testing::WithParamInterface<QString>, public InterfaceLanguageFirst, public EveryWindowTest {
protected:
    // The screen is a large one: what a small screen does to a window (its content scrolls)
    // is the window-fit tests' to check.
    TextFit() : InterfaceLanguageFirst(GetParam()) {
        overrideMainScreenArea(QRect(0, 0, 1920, 1200));
        warmUpPrinting(globals());
    }
    ~TextFit() override { overrideMainScreenArea(QRect()); }

    // As in the program, each window makes room for its texts as it shows.
    ScreenFit fit;

    // The cut texts of `top`, every tab shown in turn.
    static QStringList cutInEveryTab(QWidget* top) {
        QStringList cut = cutTexts(top);
        for (QTabBar* tabs : top->findChildren<QTabBar*>()) {
            if (!tabs->isVisibleTo(top))
                continue;
            const int was = tabs->currentIndex();
            for (int t = 0; t < tabs->count(); ++t) {
                tabs->setCurrentIndex(t);
                QApplication::processEvents();
                for (const QString& c : cutTexts(top))
                    if (!cut.contains(c))
                        cut << c;
            }
            tabs->setCurrentIndex(was);
        }
        return cut;
    }
};

QStringList languagesToCheck() { return QStringList{"en"} << Catalogue::shippedLanguages() << kLongLanguage; }

TEST_P(TextFit, EveryWindowShowsEachTextWhole) {
    ASSERT_FALSE(resourcesWithLongLanguage().isEmpty());
    const std::vector<WindowOpener> openers = everyWindow();

    // The window's name and what is cut in it. The web page window's sample of the clue font
    // shows as much of its five lines as its box holds, in any language.
    std::map<QString, QStringList> cut;
    const auto cutIn = [](QWidget* top) {
        QStringList c = cutInEveryTab(top);
        c.removeIf([](const QString& t) { return t.startsWith(QLatin1String("StaticText7: A B C")); });
        return c;
    };
    // QV_TEXTFIT_PNG names a folder to keep a picture of every window in, to look at.
    const QString pictures = qEnvironmentVariable("QV_TEXTFIT_PNG");
    const auto keepPicture = [&](QWidget* top, const QString& name) {
        if (!pictures.isEmpty())
            top->grab().save(QDir(pictures).filePath(GetParam() + u'-' + QString(name).replace(u' ', u'_') + ".png"));
    };
    keepPicture(w, QStringLiteral("Main window"));
    if (const QStringList main = cutIn(w); !main.isEmpty())
        cut["Main window"] = main;
    int windows = 1;
    for (const WindowOpener& o : openers) {
        SCOPED_TRACE(o.name.toStdString());
        alerts.shown.clear();
        const QStringList opened = checkWindowsOpenedBy(
            [&](QWidget* top) {
                keepPicture(top, o.name);
                if (const QStringList c = cutIn(top); !c.isEmpty())
                    cut[o.name + QStringLiteral(" (") + top->windowTitle() + u')'] << c;
            },
            o.open);
        EXPECT_FALSE(opened.isEmpty()) << "no window opened";
        windows += int(opened.size());
    }
    const QString code = GetParam();
    const std::string summary = QStringLiteral("%1 at %2 %: %3 windows, %4 with a cut text")
                                    .arg(code)
                                    .arg(qRound(w->devicePixelRatioF() * 100))
                                    .arg(windows)
                                    .arg(cut.size())
                                    .toStdString();
    std::string list;
    for (const auto& [window, texts] : cut)
        list += "\n" + window.toStdString() + ":\n  " + texts.join(QStringLiteral("\n  ")).toStdString();
    std::cout << summary << list << "\n";
    // Every language fits, the made-up long one too: a language still to come whose texts run
    // up to half as long again as English fits as well.
    EXPECT_TRUE(cut.empty()) << summary << list;
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFit, ::testing::ValuesIn(languagesToCheck()),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

TEST(TextFitLongLanguage, EveryTextRunsHalfAsLongAgainInTheSameShape) {
    EXPECT_EQ(lengthened("Save"), QStringLiteral("Saveöö"));
    EXPECT_EQ(lengthened("&Open %1 of %2...\n\tA b "), QStringLiteral("&Openöö %1 ofö %2...\n\tAö bö "));
    EXPECT_EQ(lengthened(""), "");
}

} // namespace
} // namespace qv::test
