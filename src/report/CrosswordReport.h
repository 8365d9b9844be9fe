#pragma once

#include "report/Renderers.h"
#include "report/ReportTemplate.h"

namespace qv {

enum class SheetLists;

// The one report of the program: the current puzzle of any kind with its frame, name line,
// footer, title, instructions, clue and word lists, and its answer sheet on a sheet of its own.
class CrosswordReport : public ReportTemplate {
public:
    explicit CrosswordReport(PlatformFactory factory, const Renderers& table = renderers());

protected:
    void DefineMargins() override;
    void DefineHeaders() override;
    void DefineFooters() override;
    void DefineColumns() override;
    void DrawBord() override;
    void DrawTitle() override;
    void DrawBody() override;

private:
    void drawLists(Page& page, SheetLists lists);
    void drawAnswerSheet(Page& page);
    Renderers table_; // a copy: the report may outlive the table it was given
};

} // namespace qv
