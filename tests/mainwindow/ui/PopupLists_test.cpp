// Every pop-up of every window, opened as the user opens it, lists its rows legibly.

#include "mainwindow/ui/EveryWindow.h"

#include "printoptions/ui/PrintStarter.h"
#include "report/PdfPrinting.h"
#include "support/PopupRows.h"

#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QSet>
#include <QStackedWidget>
#include <QTabBar>

namespace qv::test {
namespace {

class PopupLists : public EveryWindowTest {
protected:
    PopupLists() {
        // What the program does a moment after its window first shows: it loads what the
        // first print needs, fonts included.
        warmUpPrinting(globals());
    }

    // Brings the page of every tab or stack that holds `control` to the front, so it can show.
    static void bringForward(QWidget* control, QWidget* window) {
        for (QWidget* w = control; w && w != window; w = w->parentWidget())
            if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget()))
                stack->setCurrentWidget(w);
    }

    // Runs `open` and checks the pop-ups of each window it shows, then closes the window.
    // Returns the titles of the windows it checked.
    QStringList checkWindowsOpenedBy(const QString& name, const std::function<void()>& open) {
        return MainWindowTest::checkWindowsOpenedBy(
            [&](QWidget* top) {
                QSet<QComboBox*> done;
                const auto checkShownPopups = [&] {
                    const QList<QComboBox*> popups = top->findChildren<QComboBox*>();
                    for (qsizetype i = 0; i < popups.size(); ++i) {
                        QComboBox* popup = popups[i];
                        // A pop-up the window keeps hidden is not one the user meets.
                        if (done.contains(popup) || popup->isHidden() || popup->count() == 0)
                            continue;
                        bringForward(popup, top);
                        // A pop-up may wait for the window's work (a dictionary being read);
                        // one that stays disabled cannot be opened by the user.
                        QElapsedTimer enabling;
                        enabling.start();
                        while (!popup->isEnabled() && enabling.elapsed() < 3000)
                            QApplication::processEvents(QEventLoop::AllEvents, 50);
                        if (!popup->isVisibleTo(top) || !popup->isEnabled())
                            continue;
                        done.insert(popup);
                        const QString id = popup->objectName().isEmpty() ? QString::number(i) : popup->objectName();
                        expectLegibleRows(popup, name + " / " + top->windowTitle() + " / " + id,
                                          QStringLiteral("/tmp/quorvane-popup-%1-%2.png")
                                              .arg(name.simplified().replace(' ', '-'), id));
                    }
                };
                checkShownPopups();
                // The pop-ups of every tab, each tab shown in turn.
                for (QTabBar* tabs : top->findChildren<QTabBar*>())
                    for (int t = 0; t < tabs->count(); ++t) {
                        tabs->setCurrentIndex(t);
                        QApplication::processEvents();
                        checkShownPopups();
                    }
            },
            open);
    }
};

TEST_F(PopupLists, EveryPopUpOfEveryWindowShowsItsRowsLegibly) {
    for (const WindowOpener& o : programWindows()) {
        SCOPED_TRACE(o.name.toStdString());
        alerts.shown.clear();
        EXPECT_FALSE(checkWindowsOpenedBy(o.name, o.open).isEmpty())
            << "no window opened; alerts: " << (alerts.shown.empty() ? std::string() : alerts.shown[0].message.toStdString());
    }
}

} // namespace
} // namespace qv::test
