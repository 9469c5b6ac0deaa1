#pragma once

#include <string>

#include "app/lifecycle/crash_copy.h"
#include "app/lifecycle/file_open.h"

class CBokfData;
class CMainFrame;
class IClosingOpenPrompt;
class IConversionBackup;

// The crash-copy question in a message box.
class CCrashCopyQuestionBox : public ICrashCopyQuestion
{
public:
    bool AskRestore(const std::string& when) override;
};

// The program's steps of opening a closing: the frame's windows and tree,
// the closing's own open of its folder (lock, interrupted saves, backup
// before a conversion, reading; OpenClosingFolder) and the crash copy in the
// closing folder.
class CProgramFileOpenSteps : public IFileOpenSteps
{
public:
    // `frame` may be null (no windows to close, no tree to refresh).
    CProgramFileOpenSteps(CBokfData& closing, CMainFrame* frame, IConversionBackup* backup,
                          IClosingOpenPrompt* prompt, bool silent);

    void SetBusy(bool busy) override;
    bool CloseWorkWindows() override;
    bool SaveIfModified() override;
    void ResetClosing() override;
    bool LockFolder(const std::string& folder) override;
    bool OpenRecordFile(const std::string&) override { return true; }
    int PeekVersion() override { return -1; } // the closing's open makes the backup
    bool MakeConversionBackup(const std::string&) override { return true; }
    bool LoadEmbeddedDocuments() override { return true; }
    void KeepEmbeddedStore() override {}
    int ReadClosing(const SFileOpenRequest& request, bool& reported) override;
    void CloseRecordFile() override {}
    void SetClosingName(const std::string& name) override;
    void SaveLastOpenedCopy(const std::string& folder) override;
    void RefreshNavigation() override;
    bool OfferCrashCopy(const std::string& folder) override;
    bool FinishCrashCopy(const std::string& folder, bool succeeded) override;
    // After an older closing is read: the appendices whose layout changed.
    void ShowTemplateWarnings() override;
    void Warn(int textId, const std::string& argument) override;

    // Whether an open is under way (the autosave waits meanwhile).
    static bool IsBusy();

private:
    CBokfData& m_closing;
    CMainFrame* m_frame;
    IConversionBackup* m_backup;
    IClosingOpenPrompt* m_prompt;
    bool m_silent;
};
