#pragma once

#include "model/BestLayout.h"

#include <QWidget>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace qv {

class PuzzleDocument;

// Best Layout at work in the main window: the search runs on a thread of its own so that
// the window keeps answering, while this strip along the bottom of the window says it is
// searching and, once the search has run for a moment, shows how far it has come and offers
// Stop, which keeps the best layout found so far. When the search ends the puzzle takes the
// layout in one step and the strip says what came of it.
class BestLayoutRun : public QWidget {
    Q_OBJECT
public:
    explicit BestLayoutRun(PuzzleDocument& document, QWidget* parent = nullptr);
    ~BestLayoutRun() override;

    // Starts a search of the puzzle's word list in its grid: the default bounds, or the
    // longer ones. False (and nothing happens) when a search is running already or the
    // list has no words.
    bool start(bool longer);
    bool running() const { return worker_.joinable(); }
    // The search has its layout, which the puzzle has not taken yet: it waits while a window
    // stands open over the main one.
    bool layoutWaiting() const;
    // Ends the search now; the best layout found so far is taken.
    void stop();

    // What the strip says once a search has ended, or empty.
    QString statusText() const;
    // The puzzle has moved on from the layout the strip speaks of (another edit, Undo or Redo,
    // another puzzle): its counts no longer hold, so it says nothing more. A running search
    // keeps its strip.
    void forgetStatus();
    QProgressBar* progressBar() const { return bar_; }
    QPushButton* stopButton() const { return stopButton_; }

    // Told on the interface thread when a search has ended, whether the puzzle took its
    // layout or not.
    std::function<void()> ended;
    // The clock that tells when a search has run long enough to show its progress bar and
    // Stop; the search itself reads none.
    std::function<std::chrono::steady_clock::time_point()> clock = [] { return std::chrono::steady_clock::now(); };
    static constexpr std::chrono::milliseconds kShowProgressAfter{300};

private:
    struct Shared;
    void poll();
    void finish();

    QLabel* status_ = nullptr;
    QProgressBar* bar_ = nullptr;
    QPushButton* stopButton_ = nullptr;
    QTimer* timer_ = nullptr;
    std::shared_ptr<Shared> shared_;
    std::thread worker_;
    PuzzleDocument& doc_;
    LayoutProblem problem_;
    int layouts_ = 0;
    std::chrono::steady_clock::time_point started_;
};

// What the window says of a layout: every word placed, or how many were left out and why
// the plainest of them was.
QString bestLayoutStatus(const LayoutProblem& problem, const LayoutPlan& plan);

} // namespace qv
