#pragma once

#include "model/Globals.h"
#include "report/Page.h"
#include "report/Printer.h"
#include "report/PrintSurface.h"
#include "support/RecordingSurface.h"

#include <QStringList>

#include <climits>
#include <memory>
#include <vector>

namespace qv::test {

// A print job whose sheets are recording surfaces with fixed metrics: each device sheet keeps
// the calls drawn on it.
class RecordingPrintSurface : public PrintSurface {
public:
    explicit RecordingPrintSurface(double w = 612, double h = 792, int first = 1, int last = INT_MAX)
        : PrintSurface(first, last), w_(w), h_(h) {
        setSize(w, h);
        sheets.push_back(std::make_unique<RecordingSurface>(w, h));
    }
    std::vector<std::unique_ptr<RecordingSurface>> sheets;
    bool finished = false;

    // The texts drawn on one sheet, in order.
    QStringList textsOn(size_t sheet) const {
        QStringList out;
        for (const auto& op : sheets.at(sheet)->opsOf("text"))
            out << op.text;
        return out;
    }

protected:
    DrawingSurface& device() override { return *sheets.back(); }
    DrawingSurface& measurer() override { return *sheets.back(); }
    void deviceNewSheet() override { sheets.push_back(std::make_unique<RecordingSurface>(w_, h_)); }
    void deviceFinish() override { finished = true; }

private:
    double w_;
    double h_;
};

// One recorded operation as a line: what it is, where, with which text, font, colour and shape.
inline QString describe(const RecordingSurface::Op& op) {
    QStringList shape;
    for (const QPointF& p : op.shape)
        shape << QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
    return QStringLiteral("%1 %2,%3,%4,%5 [%6] %7/%8/%9%10%11 %12 %13")
        .arg(op.kind)
        .arg(op.rect.x())
        .arg(op.rect.y())
        .arg(op.rect.width())
        .arg(op.rect.height())
        .arg(op.text, op.style.font)
        .arg(op.style.size)
        .arg(op.style.bold)
        .arg(op.style.italic)
        .arg(op.style.underline)
        .arg(op.colour.name(), shape.join(u' '));
}

// Everything a job drew, sheet by sheet: "sheet n" (from 0), then a line per operation.
inline QStringList describeJob(const RecordingPrintSurface& job) {
    QStringList out;
    for (size_t s = 0; s < job.sheets.size(); ++s) {
        out << QStringLiteral("sheet %1").arg(s);
        for (const auto& op : job.sheets[s]->ops)
            out << describe(op);
    }
    return out;
}

// A page setup and job of fixed metrics whose dialog answer and cancel request are scripted;
// it keeps a pointer to the last job it opened.
class RecordingPrintPlatform : public PrintPlatform {
public:
    PageSetupMetrics setup{612, 792, -18, -18, 72, 72};
    bool dialogAccepts = true;
    bool cancel = false;
    int first = 1;
    int last = INT_MAX;
    int dialogsShown = 0;
    int jobsOpened = 0;
    QString setupText = QStringLiteral("default");
    RecordingPrintSurface* job = nullptr;

    QString setupString() const override { return setupText; }
    void setSetupString(const QString& text) override { setupText = text; }
    PageSetupMetrics metrics() const override { return setup; }
    void showPageSetup(QObject*) override {}
    std::unique_ptr<PrintSurface> openJob(bool withDialog) override {
        if (withDialog) {
            ++dialogsShown;
            if (!dialogAccepts)
                return nullptr;
        }
        ++jobsOpened;
        // The surface is the printable area.
        auto s = std::make_unique<RecordingPrintSurface>(setup.pageWidth + 2 * setup.pageLeft,
                                                         setup.pageHeight + 2 * setup.pageTop, first, last);
        job = s.get();
        return s;
    }
    bool cancelRequested() const override { return cancel; }
};

// A printer over a recording platform and its first page, ready for page tests.
struct RecordingJob {
    RecordingPrintPlatform* platform;
    std::unique_ptr<Printer> printer;
    std::unique_ptr<Page> page;
    RecordingPrintSurface& job() { return *platform->job; }

    explicit RecordingJob(int first = 1, int last = INT_MAX, PageSetupMetrics setup = {612, 792, -18, -18, 72, 72})
        : RecordingJob(globals(), first, last, setup) {}
    // The same for pages that follow the print settings of `puzzle`.
    explicit RecordingJob(const Globals& puzzle, int first = 1, int last = INT_MAX,
                          PageSetupMetrics setup = {612, 792, -18, -18, 72, 72}) {
        auto p = std::make_unique<RecordingPrintPlatform>();
        p->setup = setup;
        p->first = first;
        p->last = last;
        platform = p.get();
        printer = std::make_unique<Printer>(std::move(p));
        page = printer->StartPrinting(puzzle);
    }
};

} // namespace qv::test
