// Recovery through the real main window: an editing session killed outright at random moments
// (during a copy's write too) leaves a copy that the next start offers and that opens holding
// every word and clue of the last step written, under the user's file, which nothing touched;
// Discard deletes it; a copy of a puzzle never saved opens untitled; a copy that cannot be read
// is said so and moved aside whole; and a save, a New whose changes are let go, and quitting
// each remove the running program's copy. Copies are written at once after a layout step and
// otherwise no more often than their spacing.

#include "documents/PuzzleFile.h"
#include "documents/ui/DocumentCommands.h"
#include "documents/ui/RecoveryKeeper.h"
#include "documents/ui/RecoveryOffer.h"
#include "mainwindow/ui/MainWindowFixture.h"
#include "model/ManualPlacement.h"
#include "platform/SaveFile.h"
#include "platform/ui/MessageBoxPresenter.h"
#include "support/RecoverySession.h"
#include "wordlists/ClueEntry.h"
#include "wordlists/WordEntry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <sys/types.h>

using namespace qv;
using namespace qv::test;

namespace {

// The word list with its clues, one text for comparing.
QString wordsAndClues() {
    const Globals& g = globals();
    QStringList out;
    for (int k = 1; k <= g.wcnt; ++k)
        out << g.words(k) + QLatin1Char('=') + g.clues(k);
    return out.join(QLatin1Char('|'));
}

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList copiesIn(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.qvrecovery")}, QDir::Files);
}

// Processes events until `done` holds or the time runs out.
template <typename Done>
bool waitFor(Done done, int ms = 10000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return done();
}

} // namespace

namespace qv::test {

int recoverySessionMain(const char* folder, const char* puzzleFile, const char* seed) {
    const quint32 s = static_cast<quint32>(QByteArray(seed).toUInt());
    setRandomSource(std::make_unique<SystemRandom>(s));
    MainWindow* w = MainWindow::instance();
    RecoveryKeeper* keeper = w->documents()->recovery();
    keeper->useFolder(QString::fromLocal8Bit(folder));
    // Every change is written as soon as the watch sees it, so kills land inside writes.
    keeper->setSpacing(std::chrono::milliseconds(0));
    w->OpenFW(QString::fromLocal8Bit(puzzleFile));
    QRandomGenerator random(s);
    static const char* const orders[] = {"RegeneratePuzzleRandomOrder", "AlphabeticalOrderAZ", "AlphabeticalOrderZA",
                                         "WordLengthOrderBS", "WordLengthOrderSB"};
    for (int step = 1;; ++step) {
        Globals& g = globals();
        const int what = static_cast<int>(random.bounded(6));
        if ((what <= 1 && g.wcnt < 60) || g.totalwords < 4) {
            QString word;
            const int length = 3 + static_cast<int>(random.bounded(6));
            for (int i = 0; i < length; ++i)
                word += QChar(u'A' + static_cast<char16_t>(random.bounded(26)));
            WordEntry::enterWord(globals(), *w, word);
        } else if (what == 2) {
            ClueEntry clues{globals()};
            clues.open();
            clues.cluecnt = 1 + static_cast<int>(random.bounded(g.totalwords));
            clues.ok(QStringLiteral("clue %1 of step %2").arg(clues.cluecnt).arg(step));
        } else if (what == 3) {
            w->runMenuCommand(QLatin1String("EditRemoveWord"));
        } else {
            w->runMenuCommand(QLatin1String(orders[random.bounded(5)]));
        }
        // The step's words and clues go out before its copy can be finished (a write takes
        // far longer than a line), then the word that it is.
        std::printf("B\t%d\t%s\n", step, wordsAndClues().toUtf8().toPercentEncoding().constData());
        std::fflush(stdout);
        if (!waitFor([keeper] { return keeper->upToDate(); }) || !keeper->finishWrites())
            return 1;
        std::printf("W\t%d\n", step);
        std::fflush(stdout);
    }
}

} // namespace qv::test

namespace {

class Recovery : public MainWindowTest {
protected:
    Recovery() : MainWindowTest(false) {
        keeper = w->documents()->recovery();
        keeper->useFolder(folder.path());
    }
    // The window and its keeper go before the folders they hold a lock in.
    ~Recovery() override { delete MainWindow::existingInstance(); }

    // Types a word into the entry field as the user does.
    void enter(const QString& word) {
        QString field = word;
        WordEntry::enterWord(globals(), *w, field);
    }

    // A user's puzzle file of a few placed words.
    QString userPuzzle() {
        type(QStringLiteral("POND"), QStringLiteral("Still water"));
        type(QStringLiteral("FROG"), QStringLiteral("It croaks"));
        type(QStringLiteral("NEWT"), QStringLiteral("Small amphibian"));
        const QString file = home.path() + QStringLiteral("/Week 3 Pond Life.qvxtext");
        EXPECT_TRUE(writeFileWhole(file, writePuzzleFile(globals())));
        w->newfw();
        globals().gsavecrossword = false;
        return file;
    }

    // Runs the editing session on `file` and kills it once `steps` steps are written and a
    // moment more has passed; answers the steps' word lists by number.
    QMap<int, QString> killSessionAfter(const QString& file, int steps, quint32 seed, int& lastWritten) {
        QProcess session;
        session.setProgram(QCoreApplication::applicationFilePath());
        session.setArguments({QString::fromLatin1(kRecoverySessionOption), folder.path(), file, QString::number(seed)});
        session.start();
        EXPECT_TRUE(session.waitForStarted(10000));
        QMap<int, QString> stepped;
        QByteArray out;
        lastWritten = 0;
        const auto take = [&] {
            const qsizetype end = out.lastIndexOf('\n');
            if (end < 0)
                return;
            for (const QByteArray& line : out.left(end).split('\n')) {
                const QList<QByteArray> parts = line.split('\t');
                if (parts.size() == 3 && parts[0] == "B")
                    stepped[parts[1].toInt()] = QString::fromUtf8(QByteArray::fromPercentEncoding(parts[2]));
                else if (parts.size() == 2 && parts[0] == "W")
                    lastWritten = std::max(lastWritten, parts[1].toInt());
            }
            out = out.mid(end + 1);
        };
        while (lastWritten < steps && session.waitForReadyRead(30000)) {
            out += session.readAllStandardOutput();
            take();
        }
        EXPECT_GE(lastWritten, steps) << session.readAllStandardError().toStdString();
        // Between two steps, or inside the next one's write.
        QThread::usleep(QRandomGenerator::global()->bounded(20000));
        ::kill(static_cast<pid_t>(session.processId()), SIGKILL);
        session.waitForFinished(10000);
        // What the session said before it died, the step under way included.
        out += session.readAllStandardOutput();
        take();
        return stepped;
    }

    QTemporaryDir folder;
    QTemporaryDir home;
    RecoveryKeeper* keeper = nullptr;
};

TEST_F(Recovery, AKilledSessionsChangesComeBackUnderTheUsersFileWhichStaysUntouched) {
    const QString file = userPuzzle();
    const QByteArray userBytes = bytesOf(file);
    for (int round = 0; round < 3; ++round) {
        int last = 0;
        const int steps = 4 + static_cast<int>(QRandomGenerator::global()->bounded(12));
        const QMap<int, QString> written = killSessionAfter(file, steps, 100 + round, last);
        ASSERT_GE(last, steps);
        EXPECT_EQ(bytesOf(file), userBytes) << "the user's file is never written";
        ASSERT_EQ(copiesIn(folder.path()).size(), 1);

        w->newfw();
        globals().gsavecrossword = false;
        alerts.answer(AlertButton::Action);
        offerRecoveredChanges(*w->documents(), *w);
        ASSERT_EQ(alerts.shown.size(), static_cast<size_t>(round + 1));
        EXPECT_EQ(alerts.shown.back().message.left(74),
                  "Quorvane found changes that were not saved when it last closed: \"Week 3 Po");
        EXPECT_TRUE(alerts.shown.back().message.contains("\"Week 3 Pond Life.qvxtext\", last kept "));
        EXPECT_EQ(alerts.shown.back().actionCaption, "Restore");
        EXPECT_EQ(alerts.shown.back().alternateCaption, "Discard");

        // The last step written whole, or the one under way if its write ended before the kill.
        const QString now = wordsAndClues();
        EXPECT_TRUE(now == written.value(last) || (written.contains(last + 1) && now == written.value(last + 1)))
            << "round " << round << " step " << last << "\n" << now.toStdString() << "\n"
            << written.value(last).toStdString();
        EXPECT_FALSE(now.isEmpty());
        const Globals& g = globals();
        EXPECT_TRUE(g.gsavecrossword) << "the changes are unsaved";
        EXPECT_TRUE(g.srego);
        EXPECT_EQ(files.savevolfile, file) << "Save writes the user's file";
        EXPECT_EQ(files.currentfile, "Week 3 Pond Life.qvxtext");
        EXPECT_EQ(w->title(), "Quorvane V6 - Week 3 Pond Life.qvxtext");
        EXPECT_TRUE(w->isWindowModified());
        EXPECT_EQ(bytesOf(file), userBytes);
        // Undoing an edit back to the restored puzzle leaves its changes to save: the file
        // does not hold them.
        QString typed = QStringLiteral("PONDWEED");
        WordEntry::enterWord(globals(), *w, typed);
        ASSERT_TRUE(w->runMenuCommand(QLatin1String("EditUndo")));
        EXPECT_EQ(wordsAndClues(), now);
        EXPECT_TRUE(globals().gsavecrossword);
        EXPECT_TRUE(w->isWindowModified());
        // The old copy went once this program's own copy held the changes.
        ASSERT_EQ(copiesIn(folder.path()).size(), 1);
        EXPECT_TRUE(keeper->upToDate());
        EXPECT_TRUE(RecoveryCopies(folder.path()).leftBehind().isEmpty()) << "a running program's copy is not offered";

        // The program closes having let the changes go: nothing is left to offer.
        w->newfw();
        globals().gsavecrossword = false;
        keeper->edited(false);
        EXPECT_TRUE(copiesIn(folder.path()).isEmpty());
    }
}

TEST_F(Recovery, SaveWritesTheRestoredChangesToTheUsersFileAndRemovesTheCopy) {
    const QString file = userPuzzle();
    int last = 0;
    const QMap<int, QString> written = killSessionAfter(file, 3, 7, last);
    alerts.answer(AlertButton::Action);
    offerRecoveredChanges(*w->documents(), *w);
    const QString restored = wordsAndClues();
    ASSERT_EQ(copiesIn(folder.path()).size(), 1);

    ASSERT_TRUE(w->SaveFW());
    EXPECT_FALSE(globals().gsavecrossword);
    keeper->edited(false);
    EXPECT_TRUE(copiesIn(folder.path()).isEmpty()) << "a clean save removes the copy";
    w->newfw();
    ASSERT_TRUE(w->documents()->documents().OpenFW(file));
    EXPECT_EQ(wordsAndClues(), restored);
}

TEST_F(Recovery, DiscardDeletesTheCopyAndClosingTheQuestionKeepsIt) {
    const QString file = userPuzzle();
    int last = 0;
    killSessionAfter(file, 3, 11, last);

    offerRecoveredChanges(*w->documents(), *w); // closed without an answer
    EXPECT_EQ(globals().wcnt, 0) << "nothing opened";
    EXPECT_EQ(copiesIn(folder.path()).size(), 1);
    // Still claimed by this program: a second look now offers nothing.
    EXPECT_TRUE(RecoveryCopies(folder.path()).leftBehind().isEmpty());

    // The next start asks again; Discard deletes it.
    keeper->useFolder(folder.path());
    alerts.answer(AlertButton::Alternate);
    offerRecoveredChanges(*w->documents(), *w);
    EXPECT_EQ(alerts.shown.size(), 2u);
    EXPECT_EQ(globals().wcnt, 0);
    EXPECT_TRUE(copiesIn(folder.path()).isEmpty());
    EXPECT_TRUE(QDir(folder.path()).entryList({"*.qvrecovery-info"}, QDir::Files).isEmpty());
}

TEST_F(Recovery, ACopyOfAPuzzleNeverSavedOpensUntitled) {
    type(QStringLiteral("HERON"), QStringLiteral("Wading bird"));
    type(QStringLiteral("REED"), QStringLiteral("Grows at the edge"));
    const QString expected = wordsAndClues();
    {
        RecoveryCopies crashed(folder.path());
        crashed.write(writePuzzleFile(globals()), QString());
        ASSERT_TRUE(crashed.finishWrites());
    } // its program ends without removing it, as a killed one does
    w->newfw();
    globals().gsavecrossword = false;

    alerts.answer(AlertButton::Action);
    offerRecoveredChanges(*w->documents(), *w);
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_TRUE(alerts.shown[0].message.startsWith(
        "Quorvane found changes that were not saved when it last closed: a puzzle never saved, last kept "));
    EXPECT_EQ(wordsAndClues(), expected);
    EXPECT_TRUE(files.savevolfile.isEmpty()) << "Save asks where the puzzle goes";
    EXPECT_EQ(files.currentfile, "Untitled.qvxtext");
    EXPECT_TRUE(globals().gsavecrossword);
    EXPECT_TRUE(globals().sarego);
}

// Killed right after a save: the copy, written with the changes before the save, holds just
// what the file now holds. The save removes the copy at once; and a copy left behind that holds
// only what its file holds is let go at the next start without a question. A copy that differs
// from its file is still offered.
TEST_F(Recovery, ACopyHoldingWhatItsFileHoldsIsNotOffered) {
    const QString file = userPuzzle();
    ASSERT_TRUE(w->documents()->documents().OpenFW(file));
    enter(QStringLiteral("LILYPAD"));
    keeper->keepNow();
    ASSERT_TRUE(keeper->finishWrites());
    ASSERT_EQ(copiesIn(folder.path()).size(), 1);
    const QString copy = folder.path() + QLatin1Char('/') + copiesIn(folder.path()).first();
    const QByteArray kept = bytesOf(copy);
    const QByteArray info = bytesOf(copy + QStringLiteral("-info"));
    ASSERT_TRUE(w->SaveFW());
    ASSERT_EQ(bytesOf(file), kept) << "the copy holds what the save wrote";
    EXPECT_TRUE(copiesIn(folder.path()).isEmpty()) << "the save removes the copy at once";

    // As a program killed between its save and the copy's removal leaves it.
    QTemporaryDir left;
    const QString leftCopy = left.path() + QStringLiteral("/killed.qvrecovery");
    const auto leaveCopy = [&] {
        ASSERT_TRUE(writeFileWhole(leftCopy, kept));
        ASSERT_TRUE(writeFileWhole(leftCopy + QStringLiteral("-info"), info));
    };
    leaveCopy();
    keeper->useFolder(left.path());
    offerRecoveredChanges(*w->documents(), *w);
    EXPECT_TRUE(alerts.shown.empty());
    EXPECT_TRUE(copiesIn(left.path()).isEmpty()) << "let go";
    EXPECT_FALSE(QFile::exists(leftCopy + QStringLiteral("-info")));

    // The file saved again since: the copy holds changes it lacks, and is offered.
    enter(QStringLiteral("REEDS"));
    ASSERT_TRUE(w->SaveFW());
    leaveCopy();
    keeper->useFolder(left.path());
    offerRecoveredChanges(*w->documents(), *w); // closed without an answer
    EXPECT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(copiesIn(left.path()).size(), 1);
}

TEST_F(Recovery, ACopyThatCannotBeReadIsSaidSoAndMovedAsideWhole) {
    const QByteArray damaged = "6\n25\nnot a puzzle at all\n";
    const QString copy = folder.path() + QStringLiteral("/left.qvrecovery");
    ASSERT_TRUE(writeFileWhole(copy, damaged));
    ASSERT_TRUE(writeFileWhole(folder.path() + QStringLiteral("/left.qvrecovery-info"),
                               recoveryInfoText({QStringLiteral("/home/teacher/Birds.qvxtext"), QDateTime()})));
    type(QStringLiteral("SWAN"));
    const QString before = wordsAndClues();

    alerts.answer(AlertButton::Action);
    offerRecoveredChanges(*w->documents(), *w);
    ASSERT_EQ(alerts.shown.size(), 2u);
    EXPECT_TRUE(alerts.shown[0].message.contains("\"Birds.qvxtext\""));
    EXPECT_EQ(alerts.shown[1].message, "The changes Quorvane kept could not be read.");
    const QString aside = folder.path() + QStringLiteral("/left.qvrecovery-unreadable");
    EXPECT_EQ(alerts.shown[1].explanation,
              QStringLiteral("The kept copy may be damaged. Nothing was deleted: it is now at %1.").arg(aside));
    EXPECT_EQ(bytesOf(aside), damaged);
    EXPECT_TRUE(QFile::exists(aside + QStringLiteral("-info")));
    EXPECT_TRUE(copiesIn(folder.path()).isEmpty()) << "never offered again";
    EXPECT_EQ(wordsAndClues(), before) << "the puzzle open stays as it was";
}

// A copy written while a word waits for its click in the grid keeps that word as unused,
// with its clue, as a save does: the puzzle opened from it has every word of the list.
TEST_F(Recovery, ACopyKeepsAWordWaitingForItsClick) {
    const struct {
        const char* name;
        bool dragged;
        QString word;
        QString clue; // the clue it has in the copy
    } cases[] = {
        {"an unused word dragged to the grid", true, QStringLiteral("QUIZ"), QStringLiteral("A short test")},
        {"a word typed into the placement window", false, QStringLiteral("HERON"), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w->newfw();
        type(QStringLiteral("POND"), QStringLiteral("Still water"));
        type(QStringLiteral("FROG"), QStringLiteral("It croaks"));
        type(QStringLiteral("QUIZ"), QStringLiteral("A short test")); // crosses neither
        Globals& g = globals();
        ASSERT_EQ(g.totalwords, 2);
        ASSERT_EQ(g.ucnt, 1);
        QStringList want = wordsAndClues().split(u'|');
        if (!c.dragged)
            want << c.word + u'=' + c.clue;
        want.sort();

        if (c.dragged) {
            g.manualtext = c.word;
            g.upick = 0;
        }
        armManualPlacement(g, c.word);
        ASSERT_TRUE(g.waitingword.armed);
        keeper->keepNow();
        ASSERT_TRUE(keeper->finishWrites());
        EXPECT_TRUE(keeper->upToDate());
        ASSERT_EQ(copiesIn(folder.path()).size(), 1);
        const QString copy = folder.path() + QLatin1Char('/') + copiesIn(folder.path()).first();
        // The word still waits in the window; the copy changed nothing of it.
        EXPECT_TRUE(g.waitingword.armed);

        // As the next start opens it.
        const QByteArray kept = bytesOf(copy);
        cancelManualPlacement(g);
        w->newfw();
        globals().gsavecrossword = false;
        const QString reopened = home.path() + QStringLiteral("/kept.qvrecovery");
        QFile::remove(reopened);
        ASSERT_TRUE(writeFileWhole(reopened, kept));
        ASSERT_TRUE(w->documents()->documents().OpenRecovered(reopened, QString()));
        QStringList got = wordsAndClues().split(u'|');
        got.sort();
        EXPECT_EQ(got, want);
        EXPECT_EQ(globals().wcnt, globals().totalwords + globals().ucnt);
        globals().gsavecrossword = false;
        keeper->edited(false);
    }
}

TEST_F(Recovery, CopiesFollowTheUnsavedMarkTheSpacingAndLayoutSteps) {
    // A spacing far longer than any pause of a busy machine: the edit below falls inside it
    // however long the first write and the waits before it take.
    keeper->setSpacing(std::chrono::minutes(10));
    enter(QStringLiteral("POND"));
    enter(QStringLiteral("FROG"));
    enter(QStringLiteral("NEWT"));
    ASSERT_TRUE(globals().gsavecrossword);
    ASSERT_TRUE(waitFor([this] { return !copiesIn(folder.path()).isEmpty(); })) << "the unsaved mark is written";
    keeper->finishWrites();
    const QString copy = folder.path() + QLatin1Char('/') + copiesIn(folder.path()).first();
    const QByteArray first = bytesOf(copy);

    // An edit within the spacing waits for it; a layout step is written at once.
    enter(QStringLiteral("LILY"));
    keeper->edited(false);
    keeper->finishWrites();
    EXPECT_EQ(bytesOf(copy), first);
    EXPECT_FALSE(keeper->upToDate());
    w->runMenuCommand(QLatin1String("AlphabeticalOrderAZ"));
    EXPECT_TRUE(keeper->upToDate()) << "Regenerate writes the copy";
    keeper->finishWrites();
    EXPECT_NE(bytesOf(copy), first);
    const PuzzleReadResult read = readPuzzleFile(bytesOf(copy));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.content->wcnt, 4);

    // A New whose changes are let go removes the copy.
    answerPrompt("DontSave");
    choose("FileNew");
    EXPECT_FALSE(globals().gsavecrossword);
    ASSERT_TRUE(waitFor([this] { return copiesIn(folder.path()).isEmpty(); }));

    // Quitting removes it too.
    enter(QStringLiteral("TOAD"));
    w->runMenuCommand(QLatin1String("RegeneratePuzzleRandomOrder"));
    keeper->finishWrites();
    EXPECT_EQ(copiesIn(folder.path()).size(), 1);
    delete w;
    w = nullptr;
    EXPECT_TRUE(copiesIn(folder.path()).isEmpty());
}

// A folder the copy cannot be written in (here a path under a plain file) is said once, in
// words, while the puzzle itself stays as it is; a copy written after it lets the next
// failure be said again.
TEST_F(Recovery, ACopyThatCannotBeWrittenIsSaidOnceUntilOneIsWritten) {
    QFile blocker(home.path() + QStringLiteral("/not-a-folder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString unwritable = blocker.fileName() + QStringLiteral("/recovery");
    keeper->useFolder(unwritable);
    keeper->setSpacing(std::chrono::milliseconds(0));

    enter(QStringLiteral("POND"));
    w->runMenuCommand(QLatin1String("AlphabeticalOrderAZ"));
    EXPECT_FALSE(keeper->finishWrites());
    ASSERT_TRUE(waitFor([this] { return !alerts.shown.empty(); }, 5000)) << "the failed write is said";
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].message, "Quorvane cannot keep a copy of your unsaved changes");
    EXPECT_TRUE(alerts.shown[0].explanation.contains(QDir::toNativeSeparators(unwritable)))
        << qPrintable(alerts.shown[0].explanation);
    EXPECT_EQ(globals().list(1), QStringLiteral("POND"));

    // Further changes fail alike, and are not said again.
    enter(QStringLiteral("DUCK"));
    w->runMenuCommand(QLatin1String("AlphabeticalOrderZA"));
    EXPECT_FALSE(keeper->finishWrites());
    QTest::qWait(1500);
    EXPECT_EQ(alerts.shown.size(), 1u);

    // A copy written in between ends the failure; the next one is said again.
    keeper->useFolder(folder.path());
    enter(QStringLiteral("NEWT"));
    w->runMenuCommand(QLatin1String("AlphabeticalOrderAZ"));
    EXPECT_TRUE(keeper->finishWrites());
    QTest::qWait(1500);
    EXPECT_EQ(alerts.shown.size(), 1u);
    keeper->useFolder(unwritable);
    enter(QStringLiteral("TOAD"));
    w->runMenuCommand(QLatin1String("AlphabeticalOrderZA"));
    EXPECT_FALSE(keeper->finishWrites());
    EXPECT_TRUE(waitFor([this] { return alerts.shown.size() == 2u; }, 5000));
}

// The start's question as it shows, with the longest file name a teacher might give: the name
// stands whole in the text and the box stays within a small screen. The picture is left in the
// temporary folder for a look.
TEST(RecoveryOfferQuestion, ShowsALongFileNameWholeWithinASmallScreen) {
    for (const QString& original : {QStringLiteral("/home/teacher/ABCDEFGHIJKLMNOPQRSTUVWXY.qvxtext"), QString()}) {
        const LeftBehindCopy copy{QStringLiteral("/tmp/left.qvrecovery"), original,
                                  QDateTime(QDate(2026, 12, 14), QTime(23, 40), Qt::UTC)};
        std::unique_ptr<QMessageBox> box(MessageBoxPresenter::build(recoveryOfferSpec(copy)));
        box->show();
        QApplication::processEvents();
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        if (!original.isEmpty()) {
            EXPECT_TRUE(label->text().contains("\"ABCDEFGHIJKLMNOPQRSTUVWXY.qvxtext\""));
        }
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << "no line is cut off";
        EXPECT_LE(box->width(), 800);
        EXPECT_TRUE(box->grab().save(QDir::temp().filePath(
            original.isEmpty() ? "quorvane-recovery-offer-untitled.png" : "quorvane-recovery-offer.png")));
    }
}

} // namespace
