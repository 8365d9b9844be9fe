#include "report/ui/QtPrintPlatform.h"

#include "model/Globals.h"
#include "kinds/PuzzleReport.h"
#include "support/ReportHarness.h"
#include "report/PdfPrinting.h"
#include "support/PdfWords.h"
#include "support/ScriptedAlerts.h"
#include "text/App.h"

#include <QDir>
#include <QFile>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <map>

using namespace qv;

namespace {

class QtPrintPlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGlobals();
        Globals& g = globals();
        g.worksheet = PuzzleKind::StandardCrossword;
        g.xzone = 12;
        g.yzone = 9;
        g.Puzzletitle = QStringLiteral("Crossword Puzzle");
        g.titlefont = QStringLiteral("Arial");
        g.titlesize = 24;
        g.headingtype = 0;
        g.instructions = QStringLiteral("Instructions: Fill in each answer by using the clues below.");
        g.printborder = true;
        g.PrintDate = true;
        g.printfooter = true;
        g.footer = QStringLiteral("Page *PageNumber*");
        g.printsolution = true;
        g.solutiontype = 1;
    }
    void TearDown() override {
        QtPrintPlatform::setDialogRunner(nullptr);
        resetGlobals();
    }

    static PuzzleKindTable stubGrid() {
        static const std::vector<PuzzleKindDescriptor> kinds = [] {
            std::vector<PuzzleKindDescriptor> r = test::kindsWithoutBodies();
            PuzzleKindDescriptor& crossword = test::recordOf(r, PuzzleKind::StandardCrossword);
            crossword.sheet = [](Page& page, PrintSurface& g, const Globals& gl, int x) {
                const int left = x + (500 - 20 * gl.xzone) / 2;
                for (int row = 0; row < gl.yzone; ++row)
                    for (int col = 0; col < gl.xzone; ++col)
                        g.drawRect(left + 20 * col, page.CurrentLine + 10 + 20 * row, 21, 21);
            };
            crossword.answer = [](Page&, PrintSurface& g, const Globals&, int x) {
                g.textStyle = TextStyle{QStringLiteral("Arial"), 14};
                g.drawString(QStringLiteral("1 Across: ANSWER"), x, 200);
            };
            return r;
        }();
        return kinds;
    }

    static int pageCount(const QString& file) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return -1;
        static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
        return static_cast<int>(QString::fromLatin1(f.readAll()).count(page));
    }
};

TEST_F(QtPrintPlatformTest, TheReportPrintsThroughAPdfPrinterWithoutADialog) {
    QTemporaryDir dir;
    const QString file = dir.filePath("printer.pdf");
    PuzzleReport report(
        [&] {
            auto p = std::make_unique<QtPrintPlatform>();
            p->printer().setOutputFormat(QPrinter::PdfFormat);
            p->printer().setOutputFileName(file);
            p->printer().setPageLayout(defaultPdfLayout());
            return p;
        },
        globals(), stubGrid());
    report.Run(false);
    ASSERT_NE(report.page(), nullptr);
    EXPECT_EQ(report.page()->PrintAreaLeft(), 3);
    EXPECT_EQ(report.page()->PrintAreaWidth(), 568);
    EXPECT_EQ(report.page()->g().width(), 576);
    report.page()->g().release();
    EXPECT_EQ(pageCount(file), 2);
}

// The print dialog answered as by a user who prints to the PDF file `file`, pages `from` to
// `to` (0 to 0: every sheet).
QtPrintPlatform::DialogRunner printingToFile(const QString& file, int from = 0, int to = 0) {
    return [file, from, to](QDialog& d) {
        auto* dialog = qobject_cast<QPrintDialog*>(&d);
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(file);
        if (from > 0) {
            dialog->printer()->setPrintRange(QPrinter::PageRange);
            dialog->printer()->setFromTo(from, to);
        }
        return true;
    };
}

TEST_F(QtPrintPlatformTest, ACancelledPrintDialogPrintsNothing) {
    int dialogs = 0;
    QtPrintPlatform::setDialogRunner([&](QDialog& d) {
        ++dialogs;
        EXPECT_NE(qobject_cast<QPrintDialog*>(&d), nullptr);
        EXPECT_EQ(d.parentWidget(), nullptr); // the print dialog stands free
        return false;
    });
    PuzzleReport report([] { return std::make_unique<QtPrintPlatform>(); }, globals(), stubGrid());
    report.Run(true);
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(report.page(), nullptr);
    EXPECT_FALSE(report.myPrinter->isPrinting());
}

TEST_F(QtPrintPlatformTest, TheDialogsRangeChoosesTheSheets) {
    QTemporaryDir dir;
    const QString file = dir.filePath("range.pdf");
    QtPrintPlatform::setDialogRunner(printingToFile(file, 2, 2));
    PuzzleReport report([] { return std::make_unique<QtPrintPlatform>(); }, globals(), stubGrid());
    report.Run(true);
    ASSERT_NE(report.page(), nullptr);
    const PrintSurface& job = report.page()->g();
    EXPECT_EQ(job.firstSheet(), 2);
    EXPECT_EQ(job.lastSheet(), 2);
    // The one sheet printed is the second: sheet 1 went to the throwaway.
    report.page()->g().release();
    EXPECT_EQ(pageCount(file), 1);
    // All sheets: from 1 with no last.
    QtPrintPlatform::setDialogRunner([](QDialog&) { return true; });
    QtPrintPlatform all;
    all.printer().setOutputFormat(QPrinter::PdfFormat);
    all.printer().setOutputFileName(dir.filePath("all.pdf"));
    auto surface = all.openJob(true);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->firstSheet(), 1);
    EXPECT_EQ(surface->lastSheet(), INT_MAX);
}

TEST_F(QtPrintPlatformTest, PageSetupIsShownForThePrinterAndItsSetupCanBeKept) {
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(20, 20, 20, 20), QPageLayout::Point);
    QtPrintPlatform::setDialogRunner([&](QDialog& d) {
        auto* setup = qobject_cast<QPageSetupDialog*>(&d);
        EXPECT_NE(setup, nullptr);
        setup->printer()->setPageLayout(a4);
        return true;
    });
    Printer printer(std::make_unique<QtPrintPlatform>());
    printer.PageSetup(nullptr);
    const QString kept = printer.SetupString();
    Printer again(std::make_unique<QtPrintPlatform>(), kept);
    EXPECT_EQ(again.SetupString(), kept);
    EXPECT_EQ(again.platform().metrics().pageWidth, 842);
    EXPECT_EQ(again.LeftOffset(), 20);
}

} // namespace

#include "mainwindow/ui/MainWindow.h"
#include "printoptions/ui/PrintStarter.h"
#include "kinds/ui/PrintReport.h"

namespace {

TEST_F(QtPrintPlatformTest, ThePrintCommandGoesThroughTheDialogEveryTime) {
    QTemporaryDir dir;
    const QString file = dir.filePath("command.pdf");
    int dialogs = 0;
    bool accept = false;
    QtPrintPlatform::setDialogRunner([&](QDialog& d) {
        ++dialogs;
        auto* dialog = qobject_cast<QPrintDialog*>(&d);
        // Every print starts from the default page setup, not the last print's.
        EXPECT_NE(dialog->printer()->outputFileName(), file);
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(file);
        return accept;
    });
    printPuzzleWithDialog(globals(), nullptr, currentPrintJob(globals()), stubGrid());
    EXPECT_FALSE(QFile::exists(file));
    accept = true;
    printPuzzleWithDialog(globals(), nullptr, currentPrintJob(globals()), stubGrid());
    EXPECT_EQ(pageCount(file), 2);
    // The options windows' OK goes the same way, with its window.
    startPrintReport(globals(), MainWindow::instance(), currentPrintJob(globals()));
    EXPECT_EQ(dialogs, 3);
}

// The sheets of a PDF file in order, P the puzzle sheet and A the answer sheet, with the words
// of each and where they stand.
struct PrintedSheets {
    QString order;
    std::vector<QStringList> placed;
};
PrintedSheets printedSheets(const QString& file) {
    PrintedSheets out;
    QString error;
    const std::vector<test::PdfPageWords> pages = test::readPdfWords(file, &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    for (const test::PdfPageWords& page : pages) {
        QStringList words;
        QStringList placed;
        for (const test::PdfWord& w : page.words) {
            words << w.text;
            placed << QStringLiteral("%1@%2,%3").arg(w.text).arg(qRound(w.box.x())).arg(qRound(w.box.y()));
        }
        out.order += words.contains(QStringLiteral("ANSWER"))          ? u'A'
                     : words.contains(QStringLiteral("Instructions:")) ? u'P'
                                                                       : u'?';
        out.placed.push_back(placed);
    }
    return out;
}

// A printer makes the copies asked for in the print dialog; a PDF file is written once, and
// held one copy whatever the dialog's count: the sheets now go into it as many times, the whole
// printout over again when the copies are collated, else each sheet that many times in a row.
// Reverse in the dialog: neither the PDF writer nor the printer orders the sheets itself, so
// the printout goes out last sheet first, with every copy and range chosen beside it. Every
// sheet is, word for word and in the same places, that sheet as printed once in the usual order.
TEST_F(QtPrintPlatformTest, APdfPrintedThroughTheDialogHoldsEveryCopyInTheOrderAsked) {
    QTemporaryDir forwardDir;
    const QString forwardFile = forwardDir.filePath("forward.pdf");
    QtPrintPlatform::setDialogRunner(printingToFile(forwardFile));
    printPuzzleWithDialog(globals(), nullptr, currentPrintJob(globals()), stubGrid());
    const PrintedSheets forward = printedSheets(forwardFile);
    ASSERT_EQ(forward.order, QStringLiteral("PA"));

    struct Case {
        bool reverse;
        int copies;
        bool collate;
        int from;
        int to;             // 0 to 0: every sheet
        const char* sheets; // in the file's order
    };
    const Case cases[] = {
        {false, 1, true, 0, 0, "PA"}, {false, 3, true, 0, 0, "PAPAPA"}, {false, 3, false, 0, 0, "PPPAAA"},
        {false, 2, true, 2, 2, "AA"}, {false, 2, false, 1, 1, "PP"},    {false, 2, true, 1, 2, "PAPA"},
        {true, 1, true, 0, 0, "AP"},  {true, 3, true, 0, 0, "APAPAP"},  {true, 3, false, 0, 0, "AAAPPP"},
        {true, 1, true, 2, 2, "A"},   {true, 2, true, 1, 1, "PP"},      {true, 2, true, 1, 2, "APAP"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("reverse %1, %2 copies, collate %3, pages %4 to %5")
                         .arg(c.reverse)
                         .arg(c.copies)
                         .arg(c.collate)
                         .arg(c.from)
                         .arg(c.to)
                         .toStdString());
        QTemporaryDir dir;
        const QString file = dir.filePath("printout.pdf");
        const QtPrintPlatform::DialogRunner toFile = printingToFile(file, c.from, c.to);
        QtPrintPlatform::setDialogRunner([&](QDialog& d) {
            QPrinter* printer = qobject_cast<QPrintDialog*>(&d)->printer();
            printer->setPageOrder(c.reverse ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
            printer->setCopyCount(c.copies);
            printer->setCollateCopies(c.collate);
            return toFile(d);
        });
        test::ScriptedAlerts alerts;
        printPuzzleWithDialog(globals(), nullptr, currentPrintJob(globals()), stubGrid());
        EXPECT_TRUE(alerts.shown.empty());
        const PrintedSheets printed = printedSheets(file);
        EXPECT_EQ(printed.order, QString::fromLatin1(c.sheets));
        for (size_t i = 0; i < printed.placed.size() && i < static_cast<size_t>(printed.order.size()); ++i)
            EXPECT_EQ(printed.placed[i], forward.placed[printed.order[static_cast<qsizetype>(i)] == u'P' ? 0 : 1])
                << "sheet " << i + 1;
    }
}

// The answer sheet is a sheet of the printout like any other: the range chosen in the print
// dialog takes it or leaves it, as it does the puzzle's sheets.
TEST_F(QtPrintPlatformTest, TheDialogsRangeTakesOrLeavesTheAnswerSheet) {
    struct Case {
        int from;
        int to; // 0 to 0: every sheet
        bool puzzle;
        bool answers;
    };
    const Case cases[] = {{0, 0, true, true}, {1, 1, true, false}, {2, 2, false, true}, {1, 2, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("pages %1 to %2").arg(c.from).arg(c.to).toStdString());
        QTemporaryDir dir;
        const QString file = dir.filePath("range.pdf");
        QtPrintPlatform::setDialogRunner(printingToFile(file, c.from, c.to));
        printPuzzleWithDialog(globals(), nullptr, currentPrintJob(globals()), stubGrid());
        QString error;
        const std::vector<test::PdfPageWords> pages = test::readPdfWords(file, &error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        QStringList words;
        for (const test::PdfPageWords& page : pages) {
            QStringList onPage;
            for (const test::PdfWord& w : page.words)
                onPage << w.text;
            // No sheet of the printout comes out blank.
            EXPECT_FALSE(onPage.isEmpty()) << "a blank sheet among " << pages.size();
            words << onPage;
        }
        EXPECT_EQ(static_cast<int>(pages.size()), (c.puzzle ? 1 : 0) + (c.answers ? 1 : 0));
        EXPECT_EQ(words.contains(QStringLiteral("Instructions:")), c.puzzle) << words.join(' ').toStdString();
        EXPECT_EQ(words.contains(QStringLiteral("Solution")), c.answers) << words.join(' ').toStdString();
        EXPECT_EQ(words.contains(QStringLiteral("ANSWER")), c.answers) << words.join(' ').toStdString();
    }
}

// Pages chosen past the printout's end print nothing, and the user is told so: no blank sheet
// takes the place of last week's PDF of that name. A range that reaches past the end from
// within the printout prints what there is, and says nothing.
TEST_F(QtPrintPlatformTest, PagesChosenPastTheEndPrintNothingAndSaySo) {
    const struct {
        int from;
        int to;
        bool printed;
    } cases[] = {{3, 3, false}, {3, 9, false}, {2, 9, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("pages %1 to %2").arg(c.from).arg(c.to).toStdString());
        QTemporaryDir dir;
        const QString file = dir.filePath("week3.pdf");
        QtPrintPlatform::setDialogRunner(printingToFile(file, 1, 1));
        printPuzzleWithDialog(globals(), nullptr, currentPrintJob(globals()), stubGrid());
        QFile earlier(file);
        ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
        const QByteArray before = earlier.readAll();
        earlier.close();

        test::ScriptedAlerts alerts;
        QtPrintPlatform::setDialogRunner(printingToFile(file, c.from, c.to));
        printPuzzleWithDialog(globals(), nullptr, currentPrintJob(globals()), stubGrid());
        QFile after(file);
        ASSERT_TRUE(after.open(QIODevice::ReadOnly));
        if (c.printed) {
            EXPECT_TRUE(alerts.shown.empty());
            EXPECT_NE(after.readAll(), before);
            EXPECT_EQ(pageCount(file), 1);
        } else {
            ASSERT_EQ(alerts.shown.size(), 1u);
            EXPECT_EQ(alerts.shown[0].message, "Printing Error");
            EXPECT_EQ(alerts.shown[0].explanation,
                      "The printout ends at page 2, before the pages chosen, so nothing was printed.");
            EXPECT_EQ(after.readAll(), before);
        }
    }
}

// A PDF file chosen in the print dialog that cannot be written whole (a full disk, a size
// limit) is reported, as a failed save is, and the earlier print of that name stays as it was;
// a file written whole is not reported.
TEST_F(QtPrintPlatformTest, APdfFileThatCouldNotBeWrittenWholeIsReportedAndTheEarlierOneStays) {
    struct Case {
        rlim_t limit; // bytes a file may grow to; RLIM_INFINITY for no limit
        bool reported;
    };
    const Case cases[] = {{RLIM_INFINITY, false}, {2000, true}, {0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit == RLIM_INFINITY ? std::string("no limit") : std::to_string(c.limit) + " bytes");
        QTemporaryDir dir;
        const QString file = dir.filePath("week3.pdf");
        QtPrintPlatform::setDialogRunner(printingToFile(file));
        // Last week's print of the same name, one sheet long.
        {
            QtPrintPlatform::setDialogRunner(printingToFile(file, 1, 1));
            printPuzzleWithDialog(globals(), nullptr, currentPrintJob(globals()), stubGrid());
            QtPrintPlatform::setDialogRunner(printingToFile(file));
        }
        QFile earlier(file);
        ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
        const QByteArray before = earlier.readAll();
        earlier.close();
        ASSERT_EQ(pageCount(file), 1);
        test::ScriptedAlerts alerts;
        {
            // A write past the limit fails with EFBIG instead of ending the process.
            auto* const oldHandler = std::signal(SIGXFSZ, SIG_IGN);
            rlimit old{};
            getrlimit(RLIMIT_FSIZE, &old);
            rlimit limit = old;
            limit.rlim_cur = std::min(c.limit, old.rlim_max);
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
            printPuzzleWithDialog(globals(), nullptr, currentPrintJob(globals()), stubGrid());
            setrlimit(RLIMIT_FSIZE, &old);
            std::signal(SIGXFSZ, oldHandler);
        }
        if (c.reported) {
            ASSERT_EQ(alerts.shown.size(), 1u);
            EXPECT_EQ(alerts.shown[0].message, App::kFileSavingError());
            EXPECT_EQ(alerts.shown[0].explanation, App::kPdfSavingError1());
            QFile after(file);
            ASSERT_TRUE(after.open(QIODevice::ReadOnly));
            EXPECT_EQ(after.readAll(), before);
        } else {
            EXPECT_TRUE(alerts.shown.empty());
            EXPECT_EQ(pageCount(file), 2);
        }
    }
}

// Print to File where no file may be written: the printer cannot even open the file. The
// earlier print of the same name standing there is no sign that this one was written; it is
// said as a failed write, and the earlier file stays as it was.
TEST_F(QtPrintPlatformTest, APdfFileThePrinterCouldNotOpenIsReportedAndTheEarlierOneStays) {
    const bool root = ::geteuid() == 0;
    for (const bool wholeFolder : {true, false}) {
        SCOPED_TRACE(wholeFolder ? "read-only folder" : "read-only file");
        QTemporaryDir base;
        ASSERT_TRUE(base.isValid());
        const QString folder = base.filePath("share");
        ASSERT_TRUE(QDir().mkpath(folder));
        const QByteArray folderName = QFile::encodeName(folder);
        // Root writes whatever the permissions say: a read-only mount stops it.
        if (root && ::mount("tmpfs", folderName.constData(), "tmpfs", 0, "size=1m") != 0)
            GTEST_SKIP() << "no file system could be mounted here";
        const QString file = folder + QStringLiteral("/week3.pdf");
        const QByteArray fileName = QFile::encodeName(file);
        QtPrintPlatform::setDialogRunner(printingToFile(file));
        printPuzzleWithDialog(globals(), nullptr, currentPrintJob(globals()), stubGrid());
        ASSERT_EQ(pageCount(file), 2);
        QFile earlier(file);
        ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
        const QByteArray before = earlier.readAll();
        earlier.close();

        bool readOnly = false;
        if (root && wholeFolder)
            readOnly = ::mount("tmpfs", folderName.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=1m") == 0;
        else if (root)
            readOnly = ::mount(fileName.constData(), fileName.constData(), nullptr, MS_BIND, nullptr) == 0 &&
                       ::mount(nullptr, fileName.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
        else
            readOnly = QFile::setPermissions(wholeFolder ? folder : file,
                                             wholeFolder ? QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                                         : QFileDevice::ReadOwner);
        test::ScriptedAlerts alerts;
        if (readOnly)
            printPuzzleWithDialog(globals(), nullptr, currentPrintJob(globals()), stubGrid());
        QFile after(file);
        const QByteArray afterBytes = after.open(QIODevice::ReadOnly) ? after.readAll() : QByteArray();
        after.close();
        if (root) {
            if (!wholeFolder)
                ::umount2(fileName.constData(), MNT_DETACH);
            ::umount2(folderName.constData(), MNT_DETACH);
        } else {
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        ASSERT_TRUE(readOnly);
        ASSERT_EQ(alerts.shown.size(), 1u);
        EXPECT_EQ(alerts.shown[0].message, App::kFileSavingError());
        EXPECT_EQ(alerts.shown[0].explanation, App::kPdfSavingError1());
        EXPECT_EQ(afterBytes, before);
    }
}

// A job the printer will not begin (here the dialog confirmed with no printer and no file to
// take the sheets) prints nothing, and the user is told so in the program's words; a job that
// went to a file is not taken for one.
TEST_F(QtPrintPlatformTest, APrinterThatWillNotBeginTheJobIsReported) {
    QTemporaryDir dir;
    const struct {
        QString file; // empty: no file, the printer takes the job
        bool refused;
    } cases[] = {{QString(), true}, {dir.filePath("week3.pdf"), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.isEmpty() ? "to the printer" : "to a file");
        QtPrintPlatform::setDialogRunner([&](QDialog& d) {
            QPrinter* printer = qobject_cast<QPrintDialog*>(&d)->printer();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(c.file);
            return true;
        });
        test::ScriptedAlerts alerts;
        printPuzzleWithDialog(globals(), nullptr, currentPrintJob(globals()), stubGrid());
        if (c.refused) {
            ASSERT_EQ(alerts.shown.size(), 1u);
            EXPECT_EQ(alerts.shown[0].message, "Printing Error");
            EXPECT_EQ(alerts.shown[0].explanation, "The printer could not start the job, so nothing was printed.");
        } else {
            EXPECT_TRUE(alerts.shown.empty());
            EXPECT_EQ(pageCount(c.file), 2);
        }
    }
    // A cancelled dialog is no refusal: nothing is said.
    QtPrintPlatform::setDialogRunner([](QDialog&) { return false; });
    test::ScriptedAlerts alerts;
    printPuzzleWithDialog(globals(), nullptr, currentPrintJob(globals()), stubGrid());
    EXPECT_TRUE(alerts.shown.empty());
}

// A printer sends whatever it was opened for, its job called off or not, so it is opened only
// once the chosen range begins. Pages past the printout's end never reach it: the user is told
// the printout ended before them, not that the printer refused. Here the printer is one that
// cannot be opened at all, which shows whether it was asked. Pages within the printout still
// ask it, and its refusal is said.
TEST_F(QtPrintPlatformTest, APrinterIsOpenedOnlyForPagesWithinThePrintout) {
    const QString pastEnd = QStringLiteral("The printout ends at page 2, before the pages chosen, so nothing was printed.");
    const QString refused = QStringLiteral("The printer could not start the job, so nothing was printed.");
    const struct {
        int from;
        int to;
        QString said;
    } cases[] = {{3, 3, pastEnd}, {3, 9, pastEnd}, {2, 2, refused}, {1, 1, refused}, {2, 9, refused}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("pages %1 to %2").arg(c.from).arg(c.to).toStdString());
        QtPrintPlatform::setDialogRunner([&](QDialog& d) {
            QPrinter* printer = qobject_cast<QPrintDialog*>(&d)->printer();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(QString());
            printer->setPrintRange(QPrinter::PageRange);
            printer->setFromTo(c.from, c.to);
            return true;
        });
        test::ScriptedAlerts alerts;
        printPuzzleWithDialog(globals(), nullptr, currentPrintJob(globals()), stubGrid());
        ASSERT_EQ(alerts.shown.size(), 1u);
        EXPECT_EQ(alerts.shown[0].message, "Printing Error");
        EXPECT_EQ(alerts.shown[0].explanation, c.said);
    }
}

} // namespace

#include "support/SheetSetups.h"

#include <QImage>
#include <QProcess>

namespace {

// Margins chosen wide in the print dialog hold every sheet of the printout: the puzzle sheet,
// its lists and its answer sheet, of a crossword, a find-a-word, a word match and a jumble with
// a 25-letter word and long clues, on portrait and landscape paper. Nothing is drawn in the
// margins, the name line above the frame included, and every word is there to read.
TEST_F(QtPrintPlatformTest, MarginsChosenInTheDialogHoldEverySheet) {
    const PuzzleKind kinds[] = {PuzzleKind::StandardCrossword, PuzzleKind::FindAWord, PuzzleKind::WordMatch,
                                PuzzleKind::WordJumble};
    const struct {
        const char* name;
        QPageSize::PageSizeId paper;
        QPageLayout::Orientation orientation;
        double margin; // points, all round
    } setups[] = {{"A4 portrait, 40 mm", QPageSize::A4, QPageLayout::Portrait, 113},
                  {"Letter landscape, one inch", QPageSize::Letter, QPageLayout::Landscape, 72},
                  {"A5 portrait, 20 mm", QPageSize::A5, QPageLayout::Portrait, 57}};
    for (const PuzzleKind kind : kinds) {
        for (const auto& setup : setups) {
            SCOPED_TRACE(QStringLiteral("kind %1, %2").arg(kindCode(kind)).arg(QLatin1String(setup.name)).toStdString());
            test::setUpSheet({kind, false}, test::WordSet::Long);
            globals().PrintDate = true; // the name line above the frame
            QTemporaryDir dir;
            const QString file = dir.filePath("margins.pdf");
            const QPageLayout chosen(QPageSize(setup.paper), setup.orientation,
                                     QMarginsF(setup.margin, setup.margin, setup.margin, setup.margin),
                                     QPageLayout::Point);
            const QtPrintPlatform::DialogRunner toFile = printingToFile(file);
            QtPrintPlatform::setDialogRunner([&](QDialog& d) {
                qobject_cast<QPrintDialog*>(&d)->printer()->setPageLayout(chosen);
                return toFile(d);
            });
            printPuzzleWithDialog(globals(), nullptr, currentPrintJob(globals()));
            setRandomSource(nullptr);
            QString error;
            const std::vector<test::PdfPageWords> pages = test::readPdfWords(file, &error);
            ASSERT_GE(pages.size(), 2u) << error.toStdString();
            const QRectF inside = chosen.paintRect(QPageLayout::Point).adjusted(-1, -1, 1, 1);
            // A word's box reaches to its font's full ascent, a little above its letters.
            const QRectF wordsInside = inside.adjusted(-1, -1, 1, 1);
            for (size_t p = 0; p < pages.size(); ++p) {
                for (const test::PdfWord& w : pages[p].words)
                    EXPECT_TRUE(wordsInside.contains(w.box)) << "sheet " << p + 1 << ": \"" << w.text.toStdString()
                                                        << "\" at " << w.box.x() << "," << w.box.y();
            }
            // Lines and grids too: the sheets as pictures hold no ink in the margins.
            QProcess render;
            render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("36"), QStringLiteral("-png"),
                                                      file, dir.filePath("sheet")});
            ASSERT_TRUE(render.waitForFinished(60000) && render.exitCode() == 0);
            for (size_t p = 0; p < pages.size(); ++p) {
                const QDir folder(dir.path());
                const QStringList pictures = folder.entryList({QStringLiteral("sheet-*%1.png").arg(p + 1)});
                ASSERT_FALSE(pictures.isEmpty()) << "sheet " << p + 1;
                const QImage sheet(folder.filePath(pictures.first()));
                ASSERT_FALSE(sheet.isNull());
                const double dots = sheet.width() / pages[p].size.width();
                int outside = 0;
                for (int y = 0; y < sheet.height(); ++y)
                    for (int x = 0; x < sheet.width(); ++x)
                        if (qGray(sheet.pixel(x, y)) < 200 && !inside.contains(QPointF((x + 0.5) / dots, (y + 0.5) / dots)))
                            ++outside;
                EXPECT_EQ(outside, 0) << "sheet " << p + 1 << ": dots of ink in the margins";
            }
        }
    }
}

} // namespace
