/*
 * Serves one page with the statement's rows, cells and totals, and gives it a set of callbacks
 * into the closing. The statement passes each call on to the CRRFunkData it owns, which is
 * recalculated at construction and after a layout reset. The callbacks read the closing when they
 * are called, so a context made earlier follows later changes to it. Two dialogs come from a set
 * installed separately and shared by all contexts.
 */
#include "transactions/view/rr_funk_statement.h"

#include "ui/frame/work_registry.h"
#include "closing/bokf_data.h"
#include "print/print_handler.h"
#include "report/values/funk_data.h"
#include "report/values/funk_result_gap.h"
#include "report/values/values_state.h"

namespace
{
// The command of "&Hantera fördelningsnycklar..", owned by the company area.
constexpr int kCmdAllocationKeys = 8114;

// A statement printed in the print sign, whenever the print job runs it.
class CPrintSignFunkData : public CRRFunkData
{
public:
    explicit CPrintSignFunkData(bool english) { SetSwedish(!english); }
    int PrintContents(unsigned flags) override
    {
        // The mode is held by reference, so the change reaches other readers of it. Putting back
        // the former value, not plain false, keeps an outer print that had it on.
        bool& mode = ReportPrintMode();
        const bool before = mode;
        mode = true;
        const int result = CRRFunkData::PrintContents(flags);
        mode = before;
        return result;
    }
};
SRRFunkDialogs& Dialogs()
{
    // Made at the first call, so the dialogs can be installed before any page exists.
    static SRRFunkDialogs dialogs;
    return dialogs;
}
} // namespace

void SetRRFunkDialogs(SRRFunkDialogs dialogs)
{
    Dialogs() = std::move(dialogs);
}

CRRFunkStatement::CRRFunkStatement() : m_data(std::make_unique<CRRFunkData>())
{
    Recalculate();
}

CRRFunkStatement::~CRRFunkStatement() = default;

int CRRFunkStatement::GetRowCount() const
{
    return m_data->GetRowCount();
}

std::string CRRFunkStatement::GetRowText(int row, int column) const
{
    return m_data->GetRowText(row, column, true, false);
}

std::string CRRFunkStatement::GetColumnTitle(int column) const
{
    return CRRFunkData::GetColumnTitle(column);
}

bool CRRFunkStatement::IsCellEditable(int row, int column) const
{
    const CCellContent* content = m_data->GetRow(row);
    return content && content->IsCellEditable(column);
}

bool CRRFunkStatement::SetCellText(int row, int column, const std::string& text)
{
    return m_data->SetCellText(row, column, text);
}

void CRRFunkStatement::GetRowTexts(int row, std::string& swedish, std::string& english) const
{
    // A row without text parts gives two empty strings, so nothing of the caller's previous row
    // remains.
    if (!m_data->GetRowTextParts(row, swedish, english))
        swedish.clear(), english.clear();
}

void CRRFunkStatement::GetRowStyle(int row, bool& bold, bool& italic) const
{
    const CCellContent* content = m_data->GetRow(row);
    bold = content && (content->IsSumRow() || content->IsHeaderRow());
    italic = false;
}

void CRRFunkStatement::Recalculate()
{
    m_data->Recalculate(0, true);
}

void CRRFunkStatement::GetDistributedTotals(CNum2& current, CNum2& previous) const
{
    current = CNum2(0);
    previous = CNum2(0);
    m_data->GetAllocationTotals(current, previous);
}

void CRRFunkStatement::GetAmountToDistribute(CNum2& current, CNum2& previous) const
{
    m_data->GetCostsToAllocate(current, previous);
}

void CRRFunkStatement::ResetToDefaultLayout()
{
    m_data->BuildDefaultLayout();
    Recalculate();
}

CRRFunkPageContext MakeRRFunkPageContext(CBokfData& closing)
{
    // The callbacks keep this bare pointer, so the closing must outlive the context and its
    // copies.
    CBokfData* c = &closing;
    CRRFunkPageContext context;
    context.mayChange = [c] { return c->IsOpen() && c->m_closingLocked.GetValue() == 0; };
    context.newerTemplate = [c] { return c->m_functionTemplateVersion != 0; };
    context.setNewerTemplate = [c](bool newer) { c->m_functionTemplateVersion = newer ? 1 : 0; };
    context.markChanged = [c] { c->SetModified(true); };
    context.runAllocationKeys = [c] {
        // Looked up at each run; when the command is not registered, nothing happens.
        if (const WorkCommandHandler* command = CWorkRegistry::Get().FindCommand(kCmdAllocationKeys))
            (*command)(SWorkContext{c, nullptr});
    };
    context.translate = [](std::string& swedish, std::string& english) {
        // Calling an empty std::function throws, hence the test first; without a dialog the answer
        // is false.
        return Dialogs().translate && Dialogs().translate(swedish, english);
    };
    context.rounding = [] { return Dialogs().rounding && Dialogs().rounding(); };
    context.makePreview = [](bool english) {
        WarnOfFunkResultGap();
        auto job = std::make_unique<CPrintHandler>();
        // The job gets statement data of its own, apart from the page's.
        job->AddOwnedPrintData(std::make_unique<CPrintSignFunkData>(english), 0);
        return job;
    };
    return context;
}
