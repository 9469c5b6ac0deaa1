#include "app/lifecycle/file_open.h"

#include "app/lifecycle/folder_ops.h"
#include "closing/closing_folder.h"
#include "util/file/path.h"

namespace
{
std::string RecordFilePath(std::string folder)
{
    AddTrailingSlash(folder);
    return folder + "bin/" + kRecordFileName;
}

// Clears the busy flag and closes the record file on every way out.
class CBusyScope
{
public:
    explicit CBusyScope(IFileOpenSteps& steps) : m_steps(steps) { m_steps.SetBusy(true); }
    ~CBusyScope()
    {
        m_steps.CloseRecordFile();
        m_steps.SetBusy(false);
    }

private:
    IFileOpenSteps& m_steps;
};

bool Open(const SFileOpenRequest& request, IFileOpenSteps& steps)
{
    using namespace fileopen;
    if (!steps.CloseWorkWindows() || !steps.SaveIfModified())
        return false; // the open closing stays open
    steps.ResetClosing();
    if (!steps.LockFolder(request.folder))
        return false;
    int result = kCannotOpenFile;
    bool reported = false;
    if (!steps.OpenRecordFile(request.folder))
    {
        steps.Warn(kTextCannotOpen, request.folder);
        reported = true;
    }
    else
    {
        const bool namesBackup = !request.standAlone || !request.companyFolder.empty();
        if (namesBackup && request.backupBeforeConvert && request.interactive)
        {
            const int version = steps.PeekVersion();
            if (version >= 0 && version < kConvertBelowVersion)
            {
                // The lock stays held while the backup runs; without a
                // backup the closing is not converted.
                const std::string name = request.standAlone ? request.companyFolder : request.customerNumber;
                if (!steps.MakeConversionBackup(name))
                {
                    steps.Warn(kTextBackupFailed, std::string());
                    steps.ResetClosing();
                    return false;
                }
            }
        }
        if (!steps.LoadEmbeddedDocuments())
        {
            // The store that could not be read is kept as it is.
            steps.KeepEmbeddedStore();
            steps.Warn(kTextEmbeddedKept, std::string());
        }
        result = steps.ReadClosing(request, reported);
        steps.CloseRecordFile();
        if (result < 0 && result != kLaterVersion && !reported && !request.quiet)
            steps.Warn(kTextCannotRead, RecordFilePath(request.folder));
        steps.SetClosingName(folderops::ClosingNameFromFolder(request.folder));
    }
    const bool userOpen = request.interactive && !request.readOnly;
    if (result == kReadOk)
    {
        if (!userOpen)
            return true;
        steps.SaveLastOpenedCopy(request.folder);
        steps.RefreshNavigation();
        steps.ShowTemplateWarnings();
        return true;
    }
    steps.ResetClosing();
    if (result == kLaterVersion || result > 0 || !request.offerCrashCopy || !userOpen)
    {
        if (userOpen)
        {
            steps.RefreshNavigation();
            steps.ShowTemplateWarnings();
        }
        return false;
    }
    if (!steps.OfferCrashCopy(request.folder))
    {
        steps.RefreshNavigation();
        steps.ShowTemplateWarnings();
        return false;
    }
    SFileOpenRequest retry = request;
    retry.readOnly = false;
    retry.offerCrashCopy = false;
    retry.readFlag10 = false;
    const bool opened = Open(retry, steps);
    steps.FinishCrashCopy(request.folder, opened);
    if (!opened)
        steps.Warn(kTextCrashCopyFailed, std::string());
    return opened;
}
} // namespace

bool DoFileOpen(const SFileOpenRequest& request, IFileOpenSteps& steps)
{
    CBusyScope busy(steps);
    return Open(request, steps);
}
