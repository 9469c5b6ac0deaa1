#pragma once

#include <string>

#include "app/lifecycle/crash_copy.h"
#include "app/lifecycle/file_open.h"

class CBokfData;
class CMainFrame;
class ICrashCopyFolders;
class IClosingOpenPrompt;
class IConversionBackup;

// The address of the help page on converting to the latest annual-report
// template: the setting "TemplateUpdateHelpUrl"; empty (the default) offers
// no such page.
std::string GetTemplateUpdateHelpUrl();

// Brings the stand-alone flag of a closing taken in from elsewhere to the
// run mode of the program's closing, over the program's steps (the main
// window's, when there is one). The marker the program installs.
bool MarkClosingWithRunMode(const std::string& closingFolder);

// Opens a closing only to read it, as the send command does before it packs
// one: not interactive, quiet, read-only and without the crash copy, so the
// last-opened copy, the navigation and the template warnings stay as they
// are. True when `closing` holds the closing afterwards.
bool OpenClosingToRead(CBokfData& closing, CMainFrame* frame, const std::string& closingFolder,
                       const std::string& companyFolder);

// The crash-copy question in a message box.
class CCrashCopyQuestionBox : public ICrashCopyQuestion
{
public:
    bool AskRestore(const std::string& when) override;
};

// The program's steps of opening a closing: the frame's windows and tree,
// the folder lock, the backup before a conversion, the closing's own read of
// its folder (interrupted saves, the record file, the side files;
// OpenClosingFolder) and the crash copy in the closing folder. The lock is
// taken once and held to the end, also while the backup runs and while a
// crash copy is put in place and read. The embedded-document store is read
// with the side files: a damaged one is kept as it is (COleSideFile).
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
    bool OpenRecordFile(const std::string&) override { return true; } // the read opens it
    int PeekVersion() override;
    bool MakeConversionBackup(const std::string& name) override;
    bool LoadEmbeddedDocuments() override { return true; } // read with the side files
    void KeepEmbeddedStore() override {}
    int ReadClosing(const SFileOpenRequest& request, bool& reported) override;
    void CloseRecordFile() override {}
    void SetClosingName(const std::string& name) override;
    void SaveLastOpenedCopy(const std::string& folder) override;
    void RefreshNavigation() override;
    bool OfferCrashCopy(const std::string& folder) override;
    bool FinishCrashCopy(const std::string& folder, bool succeeded) override;
    // After a closing is read: the appendices whose layout changed, and a
    // digital annual report on a template the registration office no longer
    // takes (or will not take for long).
    void ShowTemplateWarnings() override;
    void MarkModified() override;
    void Warn(int textId, const std::string& argument) override;

    // Whether an open is under way (the autosave waits meanwhile).
    static bool IsBusy();
    // Whether the frame's navigation was refreshed after the closing was
    // last read or reset: a refresh after the open would show nothing new.
    bool NavigationIsCurrent() const { return m_navigationCurrent; }

    // The folders and the question of the crash copy (tests put theirs).
    void SetCrashCopy(ICrashCopyFolders& folders, ICrashCopyQuestion& question);

private:
    CBokfData& m_closing;
    ICrashCopyFolders* m_folders = nullptr;
    ICrashCopyQuestion* m_question = nullptr;
    std::string m_folder;      // the folder being opened, with its separator
    int m_version = -1;        // the record file's version before the read
    bool m_holdLock = false;   // a crash copy is being put in place and read
    bool m_navigationCurrent = false;
    CMainFrame* m_frame;
    IConversionBackup* m_backup;
    IClosingOpenPrompt* m_prompt;
    bool m_silent;
};
