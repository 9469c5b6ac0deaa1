#include "app/file_open_steps.h"

#include "blocks/view/blocks_work.h"

#include "app/lifecycle/closing_save.h"
#include "app/main_window.h"
#include "closing/bokf_data.h"
#include "closing/closing_open.h"
#include "closing/settings/app_settings.h"
#include "util/file/message_box.h"
#include "util/file/path.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kTextRestoreQuestion = 23050;
constexpr int kTextRestoreButtons = 23051;
bool s_busy = false;
} // namespace

bool CCrashCopyQuestionBox::AskRestore(const std::string& when)
{
    return PMessageBoxWarning(FormatResArgs(kTextRestoreQuestion, when, when), LoadResString(kTextRestoreButtons), 1,
                              2) == 1;
}

CProgramFileOpenSteps::CProgramFileOpenSteps(CBokfData& closing, CMainFrame* frame, IConversionBackup* backup,
                                             IClosingOpenPrompt* prompt, bool silent)
    : m_closing(closing), m_frame(frame), m_backup(backup), m_prompt(prompt), m_silent(silent)
{
}

bool CProgramFileOpenSteps::IsBusy()
{
    return s_busy;
}

void CProgramFileOpenSteps::SetBusy(bool busy)
{
    s_busy = busy;
}

bool CProgramFileOpenSteps::CloseWorkWindows()
{
    // "Min sida" belongs to no closing: it stays.
    return !m_frame || m_frame->CloseAllChildrenExcept(m_frame->GetMinSidaView());
}

bool CProgramFileOpenSteps::SaveIfModified()
{
    const ESaveOutcome outcome =
        ::SaveIfModified(m_closing, CAppSettings::Get().GetStartData().m_readWrite != 0);
    return outcome == ESaveOutcome::NotNeeded || outcome == ESaveOutcome::Saved;
}

void CProgramFileOpenSteps::ResetClosing()
{
    m_closing.Clear(); // also releases the lock
}

bool CProgramFileOpenSteps::LockFolder(const std::string&)
{
    return true; // the closing's open takes the lock with its first step
}

int CProgramFileOpenSteps::ReadClosing(const SFileOpenRequest& request, bool& reported)
{
    CClosingOpenRequest open;
    open.closingFolder = request.folder;
    open.companyFolder = request.companyFolder.empty() ? GetParentFolder(request.folder) : request.companyFolder;
    open.interactive = request.interactive;
    open.silent = m_silent || request.quiet;
    open.allowOtherMode = request.readFlag3;
    open.backup = request.interactive ? m_backup : nullptr;
    open.prompt = m_prompt;
    const int result = OpenClosingFolder(m_closing, open);
    // The closing's open has said what went wrong itself.
    reported = true;
    return result;
}

void CProgramFileOpenSteps::SetClosingName(const std::string& name)
{
    if (m_closing.IsOpen())
        m_closing.m_closingName = name;
}

void CProgramFileOpenSteps::SaveLastOpenedCopy(const std::string& folder)
{
    crashcopy::SaveLastOpenedCopy(folder, GetFileSystemCrashCopyFolders());
}

void CProgramFileOpenSteps::RefreshNavigation()
{
    if (m_frame)
        m_frame->RefreshNavigation();
}

bool CProgramFileOpenSteps::OfferCrashCopy(const std::string& folder)
{
    if (m_silent)
        return false;
    CCrashCopyQuestionBox question;
    return crashcopy::OfferCrashCopy(folder, GetFileSystemCrashCopyFolders(), question);
}

bool CProgramFileOpenSteps::FinishCrashCopy(const std::string& folder, bool succeeded)
{
    return crashcopy::FinishCrashCopy(folder, succeeded, GetFileSystemCrashCopyFolders());
}

void CProgramFileOpenSteps::Warn(int textId, const std::string& argument)
{
    if (m_silent)
        return;
    PMessageBoxWarning(argument.empty() ? LoadResString(textId) : FormatResArgs(textId, argument), std::string("OK"));
}

void CProgramFileOpenSteps::ShowTemplateWarnings()
{
    if (GetClosing().IsOpen())
        ShowAppendixLayoutNotices();
}
