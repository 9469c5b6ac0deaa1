#include "company/view/company_work.h"

#include <memory>

#include <wx/aui/auibook.h>

#include "accounts/account_hooks.h"
#include "ui/frame/app_main_frame.h"
#include "ui/frame/dialog_view.h"
#include "ui/frame/page_table.h"
#include "ui/frame/work_registry.h"
#include "closing/bokf_data.h"
#include "company/client_manager_conversation.h"
#include "company/company_parts.h"
#include "company/company_texts.h"
#include "company/foretags_uppg_ar.h"
#include "company/rep_visitor_check_field.h"
#include "company/view/company_view_host.h"
#include "report/ctrl/report_closing_link.h"
#include "report/editor/alt_grid_context.h"
#include "report/editor/company_signature_data.h"
#include "util/file/message_box.h"
#include "company/view/company_work_commands.h"
#include "company/view/ford_dlg.h"
#include "company/view/foretags_uppg_ar_dlg.h"
#include "company/view/foretags_uppg_dlg.h"
#include "report/values/funk_data.h"

namespace
{
CBaseDialog2* NoClosing()
{
    ShowInfoBoxRes(kStrNoClosingOpen);
    return nullptr;
}

CReportClosingLink* FindReportLink(CBokfData& closing)
{
    return dynamic_cast<CReportClosingLink*>(closing.Hooks().report);
}

// The closing's annual report, built again after a regime or filing-form
// change (the page closed the report's view before).
class CClosingReportRebuilder : public IReportRebuilder
{
public:
    explicit CClosingReportRebuilder(CReportClosingLink& link) : m_link(link) {}
    bool HasReport() const override { return m_link.HasReportData(); }
    std::string GetDataFilePath() const override { return m_link.GetBinFilePath(m_link.GetFileName()); }
    void CloseReport() override { m_link.Reset(); }
    bool OpenReport() override { return m_link.Load(GetDataFilePath(), -1); }
    CArFieldMan* GetFieldManager() override { return &m_link.Ctrl().GetFieldManager(); }

private:
    CReportClosingLink& m_link;
};

// Re-marks the headings of the program's closing's report that print a field.
class CProgramFieldMarks : public IFieldMarkService
{
public:
    void MarkHeadingsUsingField(const std::string& name) override
    {
        CReportClosingLink* link = FindReportLink(GetClosing());
        if (!link)
            return;
        CPlaceholderFieldUse test;
        CReportFieldMarks(link->Ctrl(), test).MarkHeadingsUsingField(name);
    }
};

// The report parts of the annual-report company page: the field manager
// and the rebuilder of the closing's report, when the closing has one.
void TakeReportParts(CBokfData& closing, CCompanyParts& parts)
{
    static std::unique_ptr<CClosingReportRebuilder> rebuilder;
    CReportClosingLink* link = FindReportLink(closing);
    rebuilder = link ? std::make_unique<CClosingReportRebuilder>(*link) : nullptr;
    parts.reportRebuilder = rebuilder.get();
    parts.fieldMan = link ? &link->Ctrl().GetFieldManager() : nullptr;
}

// Closes the work pages of one view (each asked to leave first).
void ClosePagesOfView(CAppMainFrame& frame, unsigned view)
{
    wxAuiNotebook* book = frame.GetNotebook();
    if (!book)
        return;
    for (size_t i = book->GetPageCount(); i-- > 0;)
    {
        auto* page = dynamic_cast<CDialogView*>(book->GetPage(i));
        if (page && page->GetViewNumber() == view && page->CanLeavePage())
            book->DeletePage(i);
    }
}

void OnCompanyFrameEvent(CCompanyViewHost::EFrameEvent event)
{
    CAppMainFrame* frame = GetAppMainFrame();
    if (!frame)
        return;
    if (event == CCompanyViewHost::EFrameEvent::StatementLayoutChanged)
    {
        ClosePagesOfView(*frame, kViewMall);
        frame->RefreshNavigation();
    }
    else if (event == CCompanyViewHost::EFrameEvent::TitleFactsChanged)
        frame->OnUpdatePages();
    else
        ClosePagesOfView(*frame, kViewAR);
}
} // namespace

int RunAllocationKeyDialog(const SWorkContext& context)
{
    CCompanyParts& parts = GetCompanyParts();
    std::vector<CKeyBalance> balances;
    if (context.closing)
        balances = CollectKeyBalances(GetKontoHanterare());
    const bool open = context.closing != nullptr;
    // The dialog sets the setting only on OK; the closing keeps it.
    bool useKeys = open && UsesAllocationKeys(*context.closing);
    const int result = CBaseDialog::RunModal(context.parent, [&] {
        return new CFordDlg(parts.keys, useKeys, balances, open);
    });
    if (open)
        SetUsesAllocationKeys(*context.closing, useKeys);
    return result;
}

void RegisterCompanyWork()
{
    // The income statement by function distributes by the program's keys
    // while the program's closing uses them.
    static CFunkKeyList statementKeys(GetCompanyParts().keys, [] { return UsesAllocationKeys(GetClosing()); });
    SetFunkAllocationKeys(&statementKeys);
    static CProgramFieldMarks fieldMarks;
    SetFieldMarkService(&fieldMarks);
    // The annual report's signatures page shows the open closing's board and
    // auditors.
    static CCompanySignatureData signatures(GetCompanyParts().board, []() -> CBaseBokfData* {
        CBokfData& closing = GetClosing();
        return closing.IsOpen() ? &closing : nullptr;
    });
    SetEditorSignatureData(&signatures);
    // The client-manager program is reached over its conversation service;
    // "Överför uppgifter från ..." asks it for a new start-parameter file.
    clientmanager::SetObjectCreator(clientmanager::ConnectConversationObject);
    static CProgramClientManagerLink clientManagerLink;
    GetCompanyParts().clientManager = &clientManagerLink;
    CCompanyViewHost::SetFrameEventHandler(OnCompanyFrameEvent);
    CWorkRegistry& registry = CWorkRegistry::Get();
    // "Start > Grunduppgifter".
    registry.RegisterPage(11002, [](const SWorkContext& context) -> CBaseDialog2* {
        if (!context.closing)
            return NoClosing();
        return new CForetagsUppgDlg(*context.closing, GetCompanyParts().Record());
    });
    // "Grunduppgifter årsredovisning".
    registry.RegisterPage(11003, [](const SWorkContext& context) -> CBaseDialog2* {
        if (!context.closing)
            return NoClosing();
        TakeReportParts(*context.closing, GetCompanyParts());
        return new CForetagsUppgARDlg(*context.closing, GetCompanyParts());
    });
    // "Hantera fördelningsnycklar.." of the function-divided income statement.
    registry.RegisterCommand(kCmdAllocationKeys, [](const SWorkContext& context) { RunAllocationKeyDialog(context); });
}
