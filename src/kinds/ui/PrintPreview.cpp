#include "kinds/ui/PrintPreview.h"

#include "kinds/ui/PrintReport.h"
#include "platform/Random.h"
#include "report/ui/QtPrintPlatform.h"
#include "text/App.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

#include <memory>

namespace qv {

namespace {

// The program's random source as the first drawing met it: the values drawn then are given
// again, in order, to every later drawing, and any further ones are drawn from the source
// and kept.
class ReplayedRandom : public RandomSource {
public:
    ReplayedRandom(RandomSource& source, std::vector<double>& drawn) : source_(source), drawn_(drawn) {}
    double next() override {
        if (at_ == drawn_.size())
            drawn_.push_back(source_.next());
        return drawn_[at_++];
    }

private:
    RandomSource& source_;
    std::vector<double>& drawn_;
    std::size_t at_ = 0;
};

} // namespace

SheetPreview::SheetPreview(Globals& state, const PrintJob& job, PuzzleKindTable kinds)
    : state_(state), job_(job), kinds_(kinds) {}

void SheetPreview::paint(QPrinter& printer) {
    // The program's source stands aside for the drawing and comes back however it ends.
    struct PutBack {
        std::unique_ptr<RandomSource> own;
        ~PutBack() { setRandomSource(std::move(own)); }
    } putBack{exchangeRandomSource(nullptr)};
    setRandomSource(std::make_unique<ReplayedRandom>(*putBack.own, drawn_));
    printPuzzleOn(state_, printer, job_, kinds_);
}

void showPrintPreview(Globals& state, QWidget* window, const PrintJob& job, PuzzleKindTable kinds) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog dialog(&printer, window);
    dialog.setObjectName(QStringLiteral("PrintPreviewWnd"));
    dialog.setWindowTitle(App::kPrintPreviewTitle());
    SheetPreview sheets(state, job, kinds);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&sheets](QPrinter* on) { sheets.paint(*on); });
    QtPrintPlatform::runDialog(dialog);
}

} // namespace qv
