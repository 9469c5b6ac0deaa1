#include "closing/closing_save.h"

#include <utility>

#include "closing/bokf_data.h"
#include "closing/closing_folder.h"
#include "util/file/message_box.h"
#include "util/file/path.h"
#include "util/value/format.h"

namespace
{
constexpr int kTextNotWritable = 23013;

std::function<void()>& PageSaveHook()
{
    static std::function<void()> hook;
    return hook;
}
std::function<void()>& AppendixCommitHook()
{
    static std::function<void()> hook;
    return hook;
}
std::function<void()>& ReportEditCommitHook()
{
    static std::function<void()> hook;
    return hook;
}
} // namespace

void CommitEditsBeforeSave(const CBokfData& closing)
{
    if (closing.IsOpen() && AppendixCommitHook())
        AppendixCommitHook()();
    if (closing.IsOpen() && ReportEditCommitHook())
        ReportEditCommitHook()();
}

void SetReportEditCommitHook(std::function<void()> hook)
{
    ReportEditCommitHook() = std::move(hook);
}

void SetAppendixCommitHook(std::function<void()> hook)
{
    AppendixCommitHook() = std::move(hook);
}

void SetPageSaveHook(std::function<void()> hook)
{
    PageSaveHook() = std::move(hook);
}

ESaveOutcome SaveClosing(CBokfData& closing, bool mayWrite)
{
    CommitEditsBeforeSave(closing);
    if (!closing.IsOpen() || closing.Environment().closingFolder.empty())
        return ESaveOutcome::NotNeeded;
    // A read-only closing, or one whose lock another program may hold, is
    // never written: the write could overwrite someone else's work.
    if (!mayWrite || !closing.IsLockHeld())
    {
        std::string folder = closing.Environment().closingFolder;
        RemoveTrailingSlash(folder);
        PMessageBoxWarning(FormatResArgs(kTextNotWritable, GetFileNamePart(folder)), std::string("OK"));
        return ESaveOutcome::Refused;
    }
    if (!closing.Save(CStandardGetBin(closing.Environment().closingFolder)))
        return ESaveOutcome::Failed;
    closing.SetModified(false);
    return ESaveOutcome::Saved;
}

ESaveOutcome SaveIfModified(CBokfData& closing, bool mayWrite)
{
    CommitEditsBeforeSave(closing);
    if (closing.IsOpen() && PageSaveHook())
        PageSaveHook()();
    if (!closing.IsOpen() || !closing.IsModified())
        return ESaveOutcome::NotNeeded;
    return SaveClosing(closing, mayWrite);
}
