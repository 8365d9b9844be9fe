#include "mainwindow/ui/BestLayoutRun.h"

#include "model/BestLayoutApply.h"
#include "model/Globals.h"
#include "text/App.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <mutex>

namespace qv {

// What the searching thread leaves for the interface thread.
struct BestLayoutRun::Shared {
    std::atomic<bool> stop{false};
    std::atomic<bool> done{false};
    std::atomic<int> tried{0};
    std::mutex lock;
    LayoutPlan best; // under `lock`
};

BestLayoutRun::BestLayoutRun(PuzzleDocument& document, QWidget* parent) : QWidget(parent), doc_(document) {
    setObjectName(QStringLiteral("BestLayoutRun"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("BestLayoutStatus"));
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    row->addWidget(status_, 1);
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("BestLayoutProgress"));
    bar_->setRange(0, 1000);
    bar_->setTextVisible(false);
    bar_->setFixedWidth(160);
    row->addWidget(bar_);
    stopButton_ = new QPushButton(App::kBestLayoutStop(), this);
    stopButton_->setObjectName(QStringLiteral("BestLayoutStop"));
    row->addWidget(stopButton_);
    bar_->hide();
    stopButton_->hide();
    timer_ = new QTimer(this);
    timer_->setInterval(30);
    connect(timer_, &QTimer::timeout, this, [this] { poll(); });
    connect(stopButton_, &QPushButton::clicked, this, [this] { stop(); });
}

BestLayoutRun::~BestLayoutRun() {
    if (shared_)
        shared_->stop = true;
    if (worker_.joinable())
        worker_.join();
}

bool BestLayoutRun::start(bool longer) {
    if (running())
        return false;
    problem_ = layoutProblemOf(doc_);
    bool anyWord = false;
    for (const QString& w : problem_.words)
        anyWord = anyWord || !w.trimmed().isEmpty();
    if (!anyWord)
        return false;
    shared_ = std::make_shared<Shared>();
    LayoutSearchLimits limits = bestLayoutLimits(problem_, longer ? SearchLength::Longer : SearchLength::Ordinary);
    layouts_ = limits.layouts;
    limits.stop = &shared_->stop;
    std::weak_ptr<Shared> weak = shared_;
    limits.progress = [weak](int tried, const LayoutPlan& best) {
        if (auto s = weak.lock()) {
            s->tried = tried;
            const std::lock_guard<std::mutex> hold(s->lock);
            s->best = best;
        }
    };
    status_->setText(App::kBestLayoutSearching());
    bar_->setValue(0);
    bar_->hide();
    stopButton_->hide();
    stopButton_->setEnabled(true);
    show();
    started_ = clock();
    worker_ = std::thread([shared = shared_, problem = problem_, limits] {
        LayoutPlan plan = findBestLayout(problem, limits);
        {
            const std::lock_guard<std::mutex> hold(shared->lock);
            shared->best = std::move(plan);
        }
        shared->done = true;
    });
    timer_->start();
    return true;
}

void BestLayoutRun::stop() {
    if (!shared_ || !running())
        return;
    shared_->stop = true;
    stopButton_->setEnabled(false);
    // The search stops between two layouts, a moment from now at most.
    worker_.join();
    finish();
}

void BestLayoutRun::poll() {
    if (!shared_)
        return;
    if (shared_->done) {
        // A window open over the main one (the clue entry above all) holds a placed word by
        // its number until it closes: a layout taken now would give what it stores to
        // whatever word took that number. The layout waits for it.
        if (QApplication::activeModalWidget())
            return;
        worker_.join();
        finish();
        return;
    }
    // Most searches end before anyone would wait for them: the bar and Stop only come once
    // one runs long enough to be waited for. The clock decides no more than that.
    if (bar_->isHidden() && clock() - started_ >= kShowProgressAfter) {
        bar_->show();
        stopButton_->show();
    }
    // How far along: the share of the layouts tried.
    const double done = layouts_ > 0 ? static_cast<double>(shared_->tried) / layouts_ : 0.0;
    bar_->setValue(static_cast<int>(1000 * std::min(1.0, done)));
}

void BestLayoutRun::finish() {
    timer_->stop();
    bar_->hide();
    stopButton_->hide();
    LayoutPlan plan;
    {
        const std::lock_guard<std::mutex> hold(shared_->lock);
        plan = shared_->best;
    }
    shared_.reset();
    PuzzleDocument& g = doc_;
    // The list may have changed while the search ran: its layout would leave words out.
    const LayoutProblem now = layoutProblemOf(g);
    if (now.words != problem_.words || now.columns != problem_.columns || now.rows != problem_.rows ||
        now.shape != problem_.shape) {
        status_->setText(App::kBestLayoutListChanged());
        if (ended)
            ended();
        return;
    }
    if (!applyLayout(g, plan)) {
        status_->setText(App::kBestLayoutRefused());
    } else {
        status_->setText(bestLayoutStatus(problem_, plan));
    }
    if (ended)
        ended();
}

bool BestLayoutRun::layoutWaiting() const { return shared_ && shared_->done; }

QString BestLayoutRun::statusText() const { return status_->text(); }

void BestLayoutRun::forgetStatus() {
    if (!running())
        status_->clear();
}

QString bestLayoutStatus(const LayoutProblem& problem, const LayoutPlan& plan) {
    int words = 0;
    for (const QString& w : problem.words)
        words += w.trimmed().isEmpty() ? 0 : 1;
    if (plan.unused.empty())
        return App::kBestLayoutAllPlaced().arg(words).arg(plan.crossings);
    const LeftOutWord worst = worstLeftOut(problem, plan);
    QString reason;
    const QString word = problem.words.value(worst.entry).trimmed();
    switch (worst.reason) {
    case LeftOutReason::LongerThanGrid: reason = App::kLeftOutLongerThanGrid(); break;
    case LeftOutReason::NoPlaceInShape: reason = App::kLeftOutNoPlaceInShape(); break;
    case LeftOutReason::NoSharedLetter: reason = App::kLeftOutNoSharedLetter(); break;
    case LeftOutReason::NoFreeLetter: reason = App::kLeftOutNoFreeLetter(); break;
    case LeftOutReason::NoRoom: reason = App::kLeftOutNoRoom(); break;
    }
    return App::kBestLayoutLeftOut()
        .arg(plan.placedCount())
        .arg(words)
        .arg(static_cast<int>(plan.unused.size()))
        .arg(reason.arg(word));
}


} // namespace qv
