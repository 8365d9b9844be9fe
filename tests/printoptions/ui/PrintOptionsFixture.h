#pragma once

#include "model/Globals.h"
#include "printoptions/ui/PrintStarter.h"
#include "support/PuzzleFixture.h"
#include "text/Catalogue.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace qv::test {

// A fresh puzzle in English with a main-window stand-in to hang the option sheets on, and a
// print starter that only records that OK started the report and for which window.
class PrintOptionsFixture : public PuzzleFixture {
protected:
    PrintOptionsFixture() {
        Catalogue::setInterfaceLanguage(QString());
        g.PrintLanguage = QStringLiteral("Default");
        g.titlesize = 32;
        g.numbersize = 8;
        g.cluesize = 12;
        g.cluecolumns = 2;
        g.printpuzzle = true;
        setPrintStarter([this](QWidget* window, const PrintJob&) { printedFor.push_back(window); });
        mainWindow = std::make_unique<QWidget>();
        mainWindow->resize(800, 611);
        mainWindow->show();
    }
    ~PrintOptionsFixture() override {
        setPrintStarter({});
        flushDeletes();
        mainWindow.reset();
    }

    static void flushDeletes() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Runs `act` once the window's modal loop is running, then shows the window with `show`.
    static void whileShown(const std::function<void()>& act, const std::function<void()>& show) {
        QTimer::singleShot(0, act);
        show();
        flushDeletes();
    }

    // A crossword of three words, so there is something to print.
    void threeWords() {
        g.xzone = 15;
        g.yzone = 10;
        put("CAT", 1, 1, 2, "A pet that purrs");
        put("ANT", 2, 1, 1, "Small insect");
        put("TOP", 2, 3, 2, "Spinning toy");
    }

    ScriptedAlerts alerts;
    std::vector<QWidget*> printedFor;
    std::unique_ptr<QWidget> mainWindow;
};

} // namespace qv::test
