/*
 * Carries out the steps that DoFileOpen asks for when a closing is opened, and holds the state
 * that links them. LockFolder stores the folder that PeekVersion and the conversion backup work
 * on, and PeekVersion stores the version the backup is told, so the three depend on that order.
 * OfferCrashCopy and FinishCrashCopy form a pair: between them m_holdLock makes ResetClosing keep
 * the folder lock. The functions at the end run these steps for callers that need a closing
 * without the usual dialogs, or supply the template warnings.
 */
#include "app/file_open_steps.h"

#include <string>
#include <utility>
#include <vector>

#include "blocks/view/blocks_work.h"

#include "closing/closing_save.h"
#include "ui/frame/app_main_frame.h"
#include "app/main_window.h"
#include "closing/bokf_data.h"
#include "closing/closing_folder.h"
#include "closing/closing_open.h"
#include "closing/element_id_check.h"
#include "online/template_version_check.h"
#include "util/file/shell.h"
#include "closing/closing_texts.h"
#include "closing/record_io.h"
#include "util/file/cache_file.h"
#include "closing/settings/app_settings.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "sections/closing_sections.h"
#include "util/file/message_box.h"
#include "util/file/path.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kTextRestoreQuestion = 23050;
constexpr int kTextRestoreButtons = 23051;
constexpr int kTextRestoreFailed = 30250;
constexpr int kTextBinNotPutBack = 30251;
constexpr int kTextParkedNotKept = 30440;
constexpr int kTextEarlierParkedNotKept = 30441;
// One flag for the whole program, shared by all step objects, so IsBusy can be asked without
// having one. It does not count: the last SetBusy decides.
bool s_busy = false;
} // namespace

bool CCrashCopyQuestionBox::AskRestore(const std::string& when)
{
    // The text has two places for the time, hence the argument given twice. Only the first button
    // means restore.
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
    // True means the closing now open may be left: it had nothing to save or was saved. Any other
    // outcome answers false.
    return outcome == ESaveOutcome::NotNeeded || outcome == ESaveOutcome::Saved;
}

void CProgramFileOpenSteps::SetCrashCopy(ICrashCopyFolders& folders, ICrashCopyQuestion& question)
{
    // Only the addresses are kept, so both objects must outlive these steps. Without this call the
    // file system's folders and the message box are used.
    m_folders = &folders;
    m_question = &question;
}

void CProgramFileOpenSteps::ResetClosing()
{
    m_navigationCurrent = false;
    // Clear here would give up the lock while the data folder is being replaced, and another
    // program could open the folder half way through.
    if (m_holdLock)
        m_closing.ClearKeepingLock();
    else
        m_closing.Clear(); // also releases the lock
}

bool CProgramFileOpenSteps::LockFolder(const std::string& folder)
{
    m_folder = folder;
    AddTrailingSlash(m_folder);
    // Forgets the version of an earlier folder, so the backup is not told a stale one when no
    // version is read.
    m_version = -1;
    // LockFolder of the closing takes no path: it goes by its environment, which has to be set
    // first.
    m_closing.Environment().closingFolder = m_folder;
    return m_closing.LockFolder();
}

int CProgramFileOpenSteps::PeekVersion()
{
    // What an interrupted save left is settled first: the version is that of
    // the record file the read will take.
    const CStandardGetBin locator(m_folder);
    // Needs the lock from LockFolder, because settling an interrupted save may change files in the
    // folder.
    if (!m_closing.RecoverInterruptedSave(locator, m_prompt))
        return -1;
    // A record file linking out of the folder is not opened; the read names it.
    const std::string path = locator.GetBinFilePath(kRecordFileName);
    CPReadFile file;
    if (RefusesLinkOutside(path, m_folder, true) || !file.Open(path, CPCacheFile::modeRead))
        return -1;
    int version = -1;
    m_closing.PeekVersion(file, version);
    m_version = version;
    return version;
}

bool CProgramFileOpenSteps::MakeConversionBackup(const std::string&)
{
    // The backup names itself from the closing folder and the start data.
    return !m_backup || m_backup->BackupBeforeConvert(m_folder, m_version);
}

int CProgramFileOpenSteps::ReadClosing(const SFileOpenRequest& request, bool& reported)
{
    CClosingOpenRequest open;
    open.closingFolder = request.folder;
    open.companyFolder = request.companyFolder.empty() ? GetParentFolder(request.folder) : request.companyFolder;
    open.interactive = request.interactive;
    // Either one silences the read: the steps as a whole, or this single request.
    open.silent = m_silent || request.quiet;
    open.allowOtherMode = request.readFlag3;
    open.backup = nullptr; // made by the open's own step, under the lock taken there
    // The lock taken in LockFolder has to survive the read, which would otherwise leave a gap for
    // another program.
    open.keepLock = true;
    open.prompt = m_prompt;
    // Whatever the read brings, the tree on screen was built before it. RefreshNavigation sets the
    // flag again.
    m_navigationCurrent = false;
    const int result = OpenClosingFolder(m_closing, open);
    // Repaired only after a good read; a failed one leaves no rows worth matching to the balance
    // sheet.
    if (result == fileopen::kReadOk)
        fileopen::RepairRoundingRows(m_closing.m_roundingRows, BrRr().balanceSheet);
    // The closing's open has said what went wrong itself.
    reported = true;
    return result;
}

void CProgramFileOpenSteps::MarkModified()
{
    m_closing.SetModified(true);
}

void CProgramFileOpenSteps::SetClosingName(const std::string& name)
{
    // A closing that failed to open gets no name.
    if (m_closing.IsOpen())
        m_closing.m_closingName = name;
}

void CProgramFileOpenSteps::SaveLastOpenedCopy(const std::string& folder)
{
    crashcopy::SaveLastOpenedCopy(folder, GetFileSystemCrashCopyFolders());
}

void CProgramFileOpenSteps::RefreshNavigation()
{
    // Without a frame the flag stays false, since no tree was refreshed.
    if (!m_frame)
        return;
    m_frame->RefreshNavigation();
    m_navigationCurrent = true;
}

bool CProgramFileOpenSteps::OfferCrashCopy(const std::string& folder)
{
    // Silent steps cannot ask the question, so the crash copy is not used.
    if (m_silent)
        return false;
    // The folder stays locked while its data folder is parked, replaced and
    // read again, until the crash copy is finished.
    std::string path = folder;
    AddTrailingSlash(path);
    m_closing.Environment().closingFolder = path;
    if (!m_closing.LockFolder())
        return false;
    // Set before the folders are touched. When the copy is accepted, flag and lock both stay until
    // FinishCrashCopy, so a caller that gets true has to call that too.
    m_holdLock = true;
    CCrashCopyQuestionBox box;
    ECrashCopyStop stop = ECrashCopyStop::None;
    ICrashCopyFolders& folders = m_folders ? *m_folders : GetFileSystemCrashCopyFolders();
    if (crashcopy::OfferCrashCopy(path, folders, m_question ? *m_question : box, &stop))
        return true;
    m_holdLock = false;
    m_closing.UnlockFolder();
    // Each message names the folder where the user finds the data: the last-opened copy when a
    // step failed, the parked folder when it could not be put back. With None, nothing is said.
    if (stop == ECrashCopyStop::StepFailed)
        Warn(kTextRestoreFailed, path + crashcopy::kLastOpened);
    else if (stop == ECrashCopyStop::BinNotPutBack)
        Warn(kTextBinNotPutBack, path + crashcopy::kParked);
    else if (stop == ECrashCopyStop::ParkedNotKept && !m_silent)
        PMessageBoxWarning(FormatResArgs(kTextEarlierParkedNotKept, path + crashcopy::kParked,
                                         path + crashcopy::kCrashed),
                           std::string("OK"));
    return false;
}

bool CProgramFileOpenSteps::FinishCrashCopy(const std::string& folder, bool succeeded)
{
    std::string path = folder;
    AddTrailingSlash(path);
    ICrashCopyFolders& folders = m_folders ? *m_folders : GetFileSystemCrashCopyFolders();
    // The folders are moved while the lock is still held. Afterwards an open closing keeps the
    // lock as its own, and it is released only when the read left nothing open.
    const bool finished = crashcopy::FinishCrashCopy(path, succeeded, folders);
    m_holdLock = false;
    if (!m_closing.IsOpen())
        m_closing.UnlockFolder();
    if (!finished && !succeeded)
        Warn(kTextBinNotPutBack, path + crashcopy::kParked);
    // The copy was read, but the data that failed to read could not go under
    // "Kraschad": it stays where it was parked, and the user learns where.
    if (!finished && succeeded && !m_silent)
        PMessageBoxWarning(FormatResArgs(kTextParkedNotKept, path + crashcopy::kCrashed, path + crashcopy::kParked),
                           std::string("OK"));
    return finished;
}

void CProgramFileOpenSteps::Warn(int textId, const std::string& argument)
{
    if (m_silent)
        return;
    std::string text = LoadResString(textId);
    // A text with "%s" takes the argument in that place; one without it goes through
    // TextNamingFile, so the path is still told. An empty argument leaves the text alone.
    if (!argument.empty())
        text = text.find("%s") != std::string::npos ? FormatResArgs(textId, argument)
                                                    : TextNamingFile(textId, argument);
    PMessageBoxWarning(text, std::string("OK"));
}

bool MarkClosingWithRunMode(const std::string& closingFolder)
{
    CBokfData& closing = GetClosing();
    CMessageBoxOpenPrompt prompt;
    // The cast gives null when there is no main window of this type, which the steps accept. No
    // backup is passed, so MakeConversionBackup answers true at once.
    CProgramFileOpenSteps steps(closing, dynamic_cast<CMainFrame*>(GetAppMainFrame()), nullptr, &prompt, false);
    return SetClosingStandAloneFlag(closingFolder, closing.Environment().standAlone, steps);
}

bool OpenClosingToRead(CBokfData& closing, CMainFrame* frame, const std::string& closingFolder,
                       const std::string& companyFolder)
{
    // Neither backup nor prompt is given, and the steps themselves are not silent: it is
    // request.quiet that makes ReadClosing open silently.
    CProgramFileOpenSteps steps(closing, frame, nullptr, nullptr, false);
    SFileOpenRequest request;
    request.folder = closingFolder;
    AddTrailingSlash(request.folder);
    request.companyFolder = companyFolder;
    request.interactive = false;
    request.quiet = true;
    request.readOnly = true;
    request.offerCrashCopy = false;
    request.standAlone = closing.Environment().standAlone;
    return DoFileOpen(request, steps);
}

std::string GetTemplateUpdateHelpUrl()
{
    return CAppSettings::Get().GetSettingString("TemplateUpdateHelpUrl");
}

void CProgramFileOpenSteps::ShowTemplateWarnings()
{
    // The conversion's notes are shown over the main window, when there is
    // one; taken in any case, so that they do not come up after another open.
    CClosingSections* sections = GetProgramClosingSections();
    std::vector<std::string> notes = sections ? sections->TakeConversionNotes() : std::vector<std::string>();
    // The notes go by the program's closing, not m_closing, which may be another one opened only
    // to be read.
    if (m_frame && GetClosing().IsOpen())
        ShowAppendixLayoutNotices(m_frame, std::move(notes));
    // Only a closing with a digital annual report has a template version to check.
    if (m_silent || !m_closing.IsOpen() || !m_closing.m_kFrameworkReport)
        return;
    const int version = DigitalTemplateKey(m_closing);
    const ETemplateAcceptance answer = GetTemplateVersionCheck().CheckDigitalTemplateVersion(version, true);
    // Until the online services can be asked, nothing has refused the
    // version: the notice that its support ends still stands.
    const fileopen::STemplateVersionWarning warning =
        fileopen::TemplateVersionWarning(version, answer != ETemplateAcceptance::NotAccepted);
    // A text id of 0 means the version needs no warning.
    if (!warning.textId)
        return;
    const std::string url = GetTemplateUpdateHelpUrl();
    // The question with a "read more" button comes only when the warning offers it and a help
    // address is set; otherwise the same text is shown as a plain notice.
    if (warning.readMore && !url.empty())
    {
        if (PMessageBox(LoadResString(warning.textId), LoadResString(fileopen::kTextReadMoreButtons), MB_ICONQUESTION,
                        2, 2) == 1)
            OpenUrlInBrowser(url);
        return;
    }
    PMessageBoxInfo(LoadResString(warning.textId));
}
