// The open closing's life in the main window: opening one in place of
// another, closing it, the names and settings kept for the next start, and
// the appendix lines of the navigation tree.
#include <wx/statusbr.h>
#include <wx/toplevel.h>
#include <wx/treectrl.h>

#include "app/auto_save.h"
#include "app/backup/backup_environment.h"
#include "app/backup/backup_paths.h"
#include "app/backup/conversion_backup.h"
#include "app/file_open_steps.h"
#include "ui/frame/frame_commands.h"
#include "ui/frame/dialog_view.h"
#include "ui/frame/navigate_bar.h"
#include "ui/frame/page_table.h"
#include "company/client_manager.h"
#include "app/lifecycle/close_program.h"
#include "closing/closing_save.h"
#include "util/file/deferred_open.h"
#include "util/file/folder_ops.h"
#include "app/lifecycle/frame_settings.h"
#include "app/main_window.h"
#include "app/startup.h"
#include "blocks/document/blk_document.h"
#include "blocks/view/blk_view.h"
#include "blocks/view/blocks_work.h"
#include "closing/bokf_data.h"
#include "closing/closing_folder.h"
#include "closing/closing_open.h"
#include "closing/settings/app_settings.h"
#include "sie/sie_preview.h"
#include "util/file/message_box.h"
#include "util/file/path.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kTextCannotSaveClose = 27000;
constexpr int kTextCannotSaveCloseButtons = 23003;
constexpr int kPageAppendices = 12002;

bool MayWrite()
{
    return CAppSettings::Get().GetStartData().m_readWrite != 0;
}

// The close routine's steps on the program's own frame.
class CFrameCloseSteps : public IProgramCloseSteps
{
public:
    explicit CFrameCloseSteps(CMainFrame& frame) : m_frame(frame) {}
    bool CloseWorkWindows() override { return m_frame.CloseAllChildrenExcept(m_frame.GetMinSidaView()); }
    bool SaveIfModified() override
    {
        const ESaveOutcome saved = ::SaveIfModified(GetClosing(), MayWrite());
        return saved != ESaveOutcome::Failed && saved != ESaveOutcome::Refused;
    }
    bool IsClosingOpen() const override { return GetClosing().IsOpen(); }
    int Ask(const std::string& text, const std::string& buttons, int defaultButton, int escapeButton) override
    {
        return PMessageBox(text, buttons, MB_ICONQUESTION, defaultButton, escapeButton);
    }
    bool IsMaximised() const override { return m_frame.IsMaximized(); }
    bool IsClientManagerWindowOpen(const std::string& productName) const override
    {
        // The client manager's own window, on the desktop.
        return !productName.empty() && IsWindowOpen(productName);
    }
    void StartClientManager() override { m_frame.RunCommand(kCmdClientManager); }
    void ReleaseResources() override
    {
        // The appendix windows hold the closing's embedded documents.
        CloseAllBlockWindows();
    }
    void WriteSetting(const std::string& key, const std::string& value) override
    {
        CAppSettings::Get().WriteSettingString(key.c_str(), value);
    }
    void StopAutoSave() override { m_frame.GetAutoSave().Stop(); }

private:
    static constexpr int kCmdClientManager = 33023;
    CMainFrame& m_frame;
};
} // namespace

bool CMainFrame::CloseProgram(bool skipClientManagerQuestion)
{
    CFrameCloseSteps steps(*this);
    const CAppSettings& settings = CAppSettings::Get();
    SProgramCloseFacts facts;
    facts.settings = CloseFacts(settings);
    facts.clientProgramPath = settings.GetStartData().m_clientProgramPath;
    facts.productName = settings.GetStartData().m_productName.empty() ? std::string(clientmanager::kProgramName)
                                                                      : settings.GetStartData().m_productName;
    return RunCloseProgram(steps, facts, skipClientManagerQuestion);
}

void CMainFrame::CommitActiveAppendixEdit()
{
    CBlkFrame* window = GetActiveBlockWindow();
    CBlkView* view = window ? window->GetView() : nullptr;
    if (!view)
        return;
    const int cell = view->Editor().GetCell();
    if (cell == -1)
        return;
    // Leaving the cell stores its text in the block; the editor comes back.
    if (window->GetDocument().CommitEdit(*view, false))
        window->GetDocument().FocusCell(*view, cell, false);
}

CDialogView* CMainFrame::GetMinSidaView() const
{
    auto* view = dynamic_cast<CDialogView*>(GetPageTable().GetWindow(kViewKvittra));
    return view && IsViewAlive(view) ? view : nullptr;
}

bool CMainFrame::SaveOpenClosing()
{
    CBokfData& closing = GetClosing();
    if (!closing.IsOpen())
        return false;
    // What is being typed belongs to the save.
    CommitActivePageInput();
    std::string text;
    switch (SaveIfModified(closing, MayWrite()))
    {
    case ESaveOutcome::Saved: text = "Tamrellet är sparat."; break;
    case ESaveOutcome::NotNeeded: text = "Tamrellet har inga ändringar att spara."; break;
    case ESaveOutcome::Refused:
    case ESaveOutcome::Failed:
        // The save has told the user why; the changes stay in the closing.
        return false;
    }
    if (wxStatusBar* bar = GetStatusBar())
        bar->SetStatusText(wxString::FromUTF8(text), 0);
    return true;
}

bool CMainFrame::CloseClosing()
{
    if (!CloseAllChildrenExcept(GetMinSidaView()))
        return false;
    CloseAllBlockWindows();
    CBokfData& closing = GetClosing();
    if (!closing.IsOpen())
        return true;
    switch (SaveIfModified(closing, MayWrite()))
    {
    case ESaveOutcome::Failed:
        // The save has said why; the closing stays open with every change,
        // so that a later save can still keep them.
        return false;
    case ESaveOutcome::Refused:
        // A closing this program may not write: its changes can only be
        // dropped, and only when the user says so.
        if (PMessageBox(LoadResString(kTextCannotSaveClose), LoadResString(kTextCannotSaveCloseButtons),
                        MB_ICONEXCLAMATION, 2, 2) != 1)
            return false;
        break;
    case ESaveOutcome::NotNeeded:
    case ESaveOutcome::Saved:
        break;
    }
    const std::string folder = closing.Environment().closingFolder;
    if (!folder.empty())
        RemovePreviewFiles(folder);
    closing.Clear();
    closing.UnlockFolder();
    RefreshNavigation();
    ShowClosingCaption(std::string());
    return true;
}

void CMainFrame::CloseBeforeReload()
{
    // The pages were made over what is in memory now: they go, as before an
    // open, and are made again from what is read.
    m_pageBeforeReload = GetCurrentPageId();
    CloseAllChildrenExcept(GetMinSidaView());
}

void CMainFrame::RefreshAfterReload()
{
    RefreshNavigation();
    ShowClosingCaption(startup::GetOpenClosingCaption(GetClosing()));
    GetPageTable().BroadcastUpdate();
    if (m_pageBeforeReload != 0)
        ShowPage(m_pageBeforeReload);
    m_pageBeforeReload = 0;
}

bool CMainFrame::DoFileOpen(const std::string& closingFolder, const std::string& companyFolder,
                            CAppSettings& settings)
{
    CConversionBackup backup(CBackupEnvironment::FromSettings(settings));
    CBokfData& closing = GetClosing();
    closing.Environment().automationServer = m_automation;
    // What an interrupted save left is offered in a message box.
    CMessageBoxOpenPrompt prompt;
    CProgramFileOpenSteps steps(closing, this, &backup, &prompt, false);
    SFileOpenRequest request;
    request.folder = closingFolder;
    AddTrailingSlash(request.folder);
    request.companyFolder = companyFolder.empty() ? GetParentFolder(request.folder) : companyFolder;
    AddTrailingSlash(request.companyFolder);
    request.interactive = true;
    request.offerCrashCopy = true;
    request.standAlone = closing.Environment().standAlone;
    const bool opened = ::DoFileOpen(request, steps);
    // The open refreshes the navigation once it has read the closing (or
    // given up on it); the ways out before that are refreshed here. The
    // appendix lines are the costly part of a refresh.
    if (!steps.NavigationIsCurrent())
        RefreshNavigation();
    ShowClosingCaption(startup::GetOpenClosingCaption(closing));
    return opened;
}

bool CMainFrame::OpenClosing(const std::string& closingFolder, const std::string& companyFolder)
{
    if (!CloseClosing())
        return false;
    std::string company = companyFolder.empty() ? GetParentFolder(closingFolder) : companyFolder;
    if (!DoFileOpen(closingFolder, company, CAppSettings::Get()))
        return false;
    SetLastCompanyAndClosing(folderops::ClosingNameFromFolder(company), folderops::ClosingNameFromFolder(closingFolder));
    return true;
}

void CMainFrame::SetLastCompanyAndClosing(const std::string& company, const std::string& closing)
{
    SetLastOpenedCompanyAndClosing(company, closing);
}

void CMainFrame::WriteCloseSettings(CAppSettings& settings)
{
    for (const auto& [key, value] : FrameCloseSettings(CloseFacts(settings)))
        settings.WriteSettingString(key.c_str(), value);
}

SFrameCloseFacts CMainFrame::CloseFacts(const CAppSettings& settings) const
{
    SFrameCloseFacts facts;
    facts.standAlone = settings.IsStandAlone();
    facts.automation = m_automation;
    facts.maximised = IsMaximized();
    facts.autoSaveMinutes = m_autoSave ? m_autoSave->GetMinutes() : facts.autoSaveMinutes;
    facts.signature = settings.GetSignature();
    GetLastOpenedCompanyAndClosing(facts.lastCompanyName, facts.lastClosingName);
    facts.lastDiskPath = GetLastDiskPath();
    return facts;
}

void CMainFrame::AddAppendixLines(std::vector<SNavigateEntry>& entries)
{
    m_appendixLines.clear();
    if (!GetClosing().IsOpen() || !navigation::FindNode(m_nodes, kPageAppendices))
        return;
    m_appendixLines = GetAppendixNavItems(&GetClosing());
    if (m_appendixLines.size() > static_cast<size_t>(kAppendixLineLimit))
        m_appendixLines.resize(static_cast<size_t>(kAppendixLineLimit));
    // A line hangs below the nearest line before it of one level less;
    // the top level below "Bilagor".
    std::vector<int> parents;
    for (size_t i = 0; i < m_appendixLines.size(); ++i)
    {
        const CAppendixNavItem& line = m_appendixLines[i];
        const size_t level = line.level > 0 ? static_cast<size_t>(line.level) : 0;
        if (parents.size() > level)
            parents.resize(level);
        const int parent = parents.empty() ? kPageAppendices : parents.back();
        const int id = kAppendixLineBase + static_cast<int>(i);
        std::string text = line.heading;
        if (!line.number.empty())
            text = line.number + " " + text;
        entries.push_back({id, text, parent});
        while (parents.size() < level)
            parents.push_back(parent);
        parents.push_back(id);
    }
}

bool CMainFrame::OpenAppendixLine(int lineId)
{
    const int index = lineId - kAppendixLineBase;
    if (index < 0 || static_cast<size_t>(index) >= m_appendixLines.size())
        return false;
    const CAppendixNavItem& line = m_appendixLines[static_cast<size_t>(index)];
    // Headings only group the lines below them.
    if (line.blockType < 0 || line.blockId < 0)
        return false;
    return OpenAppendixBlock(line.blockType, line.blockId);
}

void CMainFrame::BindAppendixLines()
{
    // The tree posts a line's id as a command (WxCommandId); its way back.
    constexpr int first = WxCommandId(kAppendixLineBase);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent& event) { OpenAppendixLine(kAppendixLineBase + event.GetId() - first); },
        first, first + kAppendixLineLimit - 1);
}
