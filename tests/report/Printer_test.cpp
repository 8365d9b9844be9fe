/*
 * Drives a Printer through idle, printing, cancelled and finished states on a recording platform,
 * checks the offsets and page size it passes on, and then checks the order in which a report run
 * raises its events. The platform helper gives the platform away to the Printer or report and
 * leaves the test a raw pointer, through which the test sets the dialog answer, the cancel flag or
 * the page setup and reads the counters. That pointer is good only while the owner lives. EventLog
 * writes each event's name to a list, so a run can be compared with the expected order.
 */
#include "report/Printer.h"

#include "report/Page.h"
#include "report/ReportTemplate.h"
#include "support/RecordingPrint.h"

#include <gtest/gtest.h>

using namespace qv;
using qv::test::RecordingPrintPlatform;

namespace {

// The pointer behind keep is written without a check, so it must not be null.
std::unique_ptr<RecordingPrintPlatform> platform(RecordingPrintPlatform** keep) {
    auto p = std::make_unique<RecordingPrintPlatform>();
    *keep = p.get();
    return p;
}

// The steps share one printer, so each starts from the state the step before it left and their
// order matters.
TEST(Printer, JobStatesFromIdleToFinished) {
    RecordingPrintPlatform* p = nullptr;
    Printer printer(platform(&p));
    EXPECT_FALSE(printer.isPrinting());

    // A cancelled dialog gives no page and leaves the printer idle.
    p->dialogAccepts = false;
    EXPECT_EQ(printer.StartPrintingWithDialog(globals(), nullptr), nullptr);
    EXPECT_FALSE(printer.isPrinting());
    EXPECT_EQ(p->dialogsShown, 1);

    p->dialogAccepts = true;
    auto page = printer.StartPrintingWithDialog(globals(), nullptr);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(printer.isPrinting());
    printer.EndPrinting();
    EXPECT_FALSE(printer.isPrinting());

    // A printer may open another job; a pending cancel request ends it at the next reading.
    page = printer.StartPrinting(globals());
    EXPECT_TRUE(printer.isPrinting());
    p->cancel = true;
    EXPECT_FALSE(printer.isPrinting());
    // The flag is cleared without opening a job, so the next false can come only from the state
    // kept at the earlier reading.
    p->cancel = false;
    EXPECT_FALSE(printer.isPrinting()); // finished stays finished
}

TEST(Printer, OffsetsResolutionsAndThePagesSize) {
    RecordingPrintPlatform* p = nullptr;
    Printer printer(platform(&p));
    // The setup is replaced after the printer was made, so the printer has to read it when asked.
    // The negative origin comes back as positive offsets: -18 gives 18 and -24 gives 24.
    p->setup = PageSetupMetrics{595, 842, -18, -24, 72, 72};
    EXPECT_EQ(printer.LeftOffset(), 18);
    EXPECT_EQ(printer.TopOffset(), 24);
    EXPECT_EQ(printer.HorizontalResolution(), 72);
    EXPECT_EQ(printer.VerticalResolution(), 72);
    // The page takes the setup's height as its height and width as its width.
    auto page = printer.StartPrinting(globals());
    // Without margins the print area is the whole page, so the setup's numbers can be compared
    // directly.
    page->LeftMargin = page->RightMargin = page->TopMargin = page->BottomMargin = 0;
    EXPECT_EQ(page->PrintAreaWidth(), 595);
    EXPECT_EQ(page->PrintAreaHeight(), 842);
}

TEST(Printer, SetupTextRestoresAKeptSetup) {
    RecordingPrintPlatform* p = nullptr;
    Printer fresh(platform(&p));
    EXPECT_EQ(fresh.SetupString(), "default");
    RecordingPrintPlatform* q = nullptr;
    Printer kept(platform(&q), QStringLiteral("letter landscape"));
    EXPECT_EQ(kept.SetupString(), "letter landscape");
}

// A report that records the events raised, in order.
class EventLog : public ReportTemplate {
public:
    explicit EventLog(PlatformFactory f) : ReportTemplate(std::move(f), globals()) {}
    QStringList events;
    bool failInTitle = false;

protected:
    void DefineMargins() override { events << "DefineMargins"; }
    void DefineHeaders() override { events << "DefineHeaders"; }
    void DefineFooters() override { events << "DefineFooters"; }
    void DefineColumns() override { events << "DefineColumns"; }
    void DrawBord() override { events << "DrawBord"; }
    void DrawTitle() override {
        // Logged before the throw, so the event that fails is still the last entry in the list.
        events << "DrawTitle";
        if (failInTitle)
            throw std::runtime_error("title failed");
    }
    void DrawBody() override {
        events << "DrawBody";
        // Sampled during the body, because the job has ended by the time a normal Run returns.
        printingDuringBody = myPrinter->isPrinting();
    }

public:
    bool printingDuringBody = false;
};

TEST(ReportRun, EventsComeInTheirOrderAndEndPrintingFollows) {
    RecordingPrintPlatform* p = nullptr;
    int made = 0;
    EventLog report([&] {
        // Counts the factory's calls; a value of 1 after two runs shows that the platform was not
        // made again.
        ++made;
        return platform(&p);
    });
    report.Run(true);
    EXPECT_EQ(report.events, QStringList({"DefineMargins", "DefineHeaders", "DefineFooters", "DefineColumns",
                                          "DrawBord", "DrawTitle", "DrawBody"}));
    EXPECT_TRUE(report.printingDuringBody);
    EXPECT_FALSE(report.myPrinter->isPrinting());
    ASSERT_NE(report.page(), nullptr);

    // A second run uses the same printer and page setup.
    RecordingPrintPlatform* first = p;
    Printer* printer = report.myPrinter.get();
    report.Run(false);
    EXPECT_EQ(report.myPrinter.get(), printer);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(first->jobsOpened, 2);
}

TEST(ReportRun, ACancelledDialogRaisesNoEvent) {
    RecordingPrintPlatform* p = nullptr;
    EventLog report([&] {
        auto made = platform(&p);
        // Set inside the factory, so the refusal is in place before the report can show a dialog.
        made->dialogAccepts = false;
        return made;
    });
    report.Run(true);
    EXPECT_TRUE(report.events.isEmpty());
    EXPECT_EQ(report.page(), nullptr);
    EXPECT_EQ(p->jobsOpened, 0);
}

TEST(ReportRun, AnErrorEndsTheRunAndPassesOn) {
    RecordingPrintPlatform* p = nullptr;
    EventLog report([&] { return platform(&p); });
    report.failInTitle = true;
    EXPECT_THROW(report.Run(false), std::runtime_error);
    EXPECT_EQ(report.events.last(), "DrawTitle");
    // EndPrinting was not called.
    EXPECT_TRUE(report.myPrinter->isPrinting());
}

TEST(ReportRun, ASkeletonReportKeepsThePagesOneInchMargins) {
    RecordingPrintPlatform* p = nullptr;
    // Only the body is overridden, so the page keeps the margins it starts with; a one-inch margin
    // of 72 less 18 puts the left edge at 54.
    struct BodyOnly : ReportTemplate {
        using ReportTemplate::ReportTemplate;
        int left = 0;
        void DrawBody() override { left = myPage->PrintAreaLeft(); }
    } report([&] { return platform(&p); }, globals());
    report.Run(false);
    EXPECT_EQ(report.left, 72 - 18);
}

} // namespace
