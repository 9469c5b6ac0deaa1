#include "app/auto_save.h"

#include "app/file_open_steps.h"
#include "closing/closing_save.h"
#include "closing/bokf_data.h"
#include "closing/closing_folder.h"
#include "closing/closing_texts.h"
#include "closing/settings/app_settings.h"
#include "util/file/log_file.h"
#include "util/file/message_box.h"
#include "util/value/res_string.h"
#include "util/value/str_util.h"

namespace
{
constexpr int kTextNoTimer = 7;
constexpr int kTextAutoSaveFailed = 20589;

bool ClosingNeedsSave()
{
    const CBokfData& closing = GetClosing();
    // Only a closing this program holds the lock of and may write: any other
    // write could overwrite someone else's work.
    return closing.IsOpen() && closing.IsModified() && !closing.Environment().closingFolder.empty() &&
           closing.IsLockHeld() && CAppSettings::Get().GetStartData().m_readWrite != 0;
}

bool SaveClosing(const std::function<void()>& beforeReload, const std::function<void()>& reloaded)
{
    CBokfData& closing = GetClosing();
    const CStandardGetBin locator(closing.Environment().closingFolder);
    // A complete set that an interrupted save left is offered first, as at
    // an open; taking it reads the closing from it, and nothing is saved.
    CMessageBoxOpenPrompt prompt;
    bool taken = false;
    if (!closing.RecoverInterruptedSet(locator, &prompt, &taken))
        return false;
    if (taken)
    {
        if (beforeReload)
            beforeReload();
        if (closing.ReloadSaved(locator) != kReadOk)
        {
            ShowWarningBoxRes(kStrCannotReadDataFile);
            return false;
        }
        closing.SetModified(false);
        if (reloaded)
            reloaded();
        return true;
    }
    if (!closing.Save(locator))
        return false;
    // What is on disk is what is in memory now.
    closing.SetModified(false);
    return true;
}
} // namespace

CAutoSaveTimer::CAutoSaveTimer(wxEvtHandler* owner) : wxTimer(owner, appsetup::kAutoSaveTimerId) {}

bool CAutoSaveTimer::Restart(int minutes)
{
    Stop();
    m_minutes = minutes > 0 ? minutes : 0;
    const int period = appsetup::AutoSaveMilliseconds(m_minutes);
    if (period == 0 || Start(period))
        return true;
    PMessageBoxWarning(LoadResString(kTextNoTimer), std::string("OK"));
    return false;
}

bool CAutoSaveTimer::SaveNow()
{
    // A tick during a save, or during its message, waits for the next one;
    // so does one while a closing is being opened (half read);
    // so does one while another operation gathers its messages.
    if (m_busy || IsCollectingMessages() || CProgramFileOpenSteps::IsBusy())
        return true;
    // What is still being typed goes into the closing first, so the write takes it along.
    CommitEditsBeforeSave(GetClosing());
    if (!(m_needsSave ? m_needsSave() : ClosingNeedsSave()))
        return true;
    m_busy = true;
    // The save's own messages are gathered, so that repeated failures do
    // not each open a box.
    StartCollectingMessages();
    const bool saved = m_saver ? m_saver() : SaveClosing(m_beforeReload, m_reloaded);
    const std::string messages = TrimWhite(StopCollectingMessages());
    if (!saved)
    {
        std::string text = LoadResString(kTextAutoSaveFailed);
        if (!messages.empty())
            text += "\n\n" + messages;
        WriteAppLog(text);
        if (m_reporter.OnSaveResult(false))
            ShowWarningBox(text);
    }
    else
        m_reporter.OnSaveResult(true);
    m_busy = false;
    return saved;
}
