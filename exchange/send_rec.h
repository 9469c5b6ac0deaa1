#pragma once

#include <chrono>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "backup/backup_ex.h"
#include "exchange/exchange_ui.h"

// What an exchange file carries.
enum class EExchangeKind
{
    kClosing = 0, // "KTB"
    kGroup = 1,   // "KTK"
    kAudit = 2,   // "KTR"
};

enum class EExchangeMode
{
    kSendToChosenPlace = 0, // the user names the file
    kReceive = 1,
    kSendToTempFolder = 2,  // a private temporary folder, for e-mail
};

// The engine of every exchange: an archive whose contents, names, layouts,
// questions and messages make it an exchange file. One object does one
// exchange: configure the public fields, Run once, read `failed` and the
// fields back.
class CSendRec : public CPBackupEx
{
public:
    // `closing` picks the closing signature over the group one; the audit
    // signature wins over both.
    CSendRec(EExchangeMode mode, const std::string& base, bool auditSignature, bool closing,
             const CExchangeUi& ui);
    ~CSendRec() override;

    // The whole exchange; `progress` is a dialog the caller already shows,
    // null to show the engine's own.
    void Run(CExchangeUi::CProgress* progress);
    // Receive mode, audit kind: reads only the description of the file.
    void ReadDescription();

    static std::string KindExtension(EExchangeKind kind);
    static const char* KindSubmodule(EExchangeKind kind);

    std::string dataFolder;    // the company's data folder, with '/'
    std::string lastFolder;    // folder of the audit file to read
    std::string base;          // customer or organisation number naming the file
    std::string customerNo;
    std::string companyName;
    std::string orgNo;
    std::string companyType;
    std::string name;          // the closing's folder name; the fiscal year for audit data
    std::string ownOrgNo;      // the receiving company's number
    bool standAlone = false;
    bool embedded = false;
    EExchangeKind kind = EExchangeKind::kClosing;
    bool failed = false;
    std::string fixedFileName; // the archive's name without extension, when set
    // In: where the choice starts (SavePathIn). Out, after a run that did not
    // fail: the folder the file was written to or read from.
    std::string suggestedLocation;
    std::string tempFolder;    // the private folder of e-mail mode, with '/'
    bool askBeforeReplacing = true;

    // The archive file of the run (for messages and callers).
    std::string ArchivePath() const;
    // Tells the user that the run is done (the file is ready, or received),
    // once. A run with a progress dialog of its own tells it after that
    // dialog has gone; a caller that passed its dialog to Run() calls this
    // after ending it, so that no "Vänta ..." box stands behind the notice.
    void TellFinishedNotice();

protected:
    std::string GetVolumeFolder(int volume) override;
    std::string GetVolumeFileName() override;
    bool UsesNumberedVolumes() override { return false; }
    std::string GetExtension() override;
    std::string GetFileFilter() override;
    std::string GetOpenTitle() override;
    std::string GetSaveTitle() override;
    bool SelectArchive() override;
    bool PrepareDestination(const std::string&) override { return true; }
    std::string ReadBackupPathSetting() override { return {}; }
    void WriteBackupPathSetting(const std::string&) override {}
    bool IsRemovableMedium(const std::string&) override { return false; }
    bool AreRescueKeysDown() override { return false; }

    int OnReadError(int value) override;
    int OnWriteError() override;
    int OnOpenError(const std::string& path) override;
    int OnFolderMissing(const std::string& folder) override;
    int OnOutOfMemory() override;
    void OnWriteProtected(const std::string& folder) override;
    int OnDuplicateModule() override { return 6; }
    int OnDuplicateSubmodule() override { return 6; }
    int AskRestoreFile(const std::string& moduleFolder, const std::string& fileName) override;
    void OnWrongBackupType(int signature) override;
    void OnNewerVersion(int version) override;
    int OnModuleFolderMissing(const std::string& folder) override;
    int AskRestoreSubmodule(const std::string& moduleName, const std::string& submoduleName) override;
    void OnCancelled() override;
    void OnFinished() override;
    int OnProgress(const std::string& moduleName, const std::string& moduleFolder, const std::string& submoduleName,
                   const std::string& fileName, uint64_t done, uint64_t total) override;
    std::string MapRestoredFileName(const std::string& name) override;
    bool AcceptSignature(int found, int expected) override;
    void OnRefusedFileName(const std::string& name) override;
    int AskNameTooLong(const std::string& path) override;

private:
    std::string GetArchiveStem() const;
    bool PrepareTarget();
    bool CollectFiles();
    bool CollectFilesToSend();
    bool CollectFilesToReceive();
    int CheckOrgNo(const std::string& submoduleName);
    int ConfirmReplaceFile(const std::string& folder, const std::string& fileName);
    bool AddAuditFiles();
    // Whether the member at `relative` (the file at `path`) has a name the
    // file carries and a receiver can take; false (told) when not.
    bool CanCarryName(const std::string& path, const std::string& relative);
    // The digests of the members and the description, as info entries.
    bool AddDigests(const CPModuleInfo& module);
    // Receiving: false (the refusal told) when the file's digests do not hold.
    bool CheckDigests();
    // Receiving: false (the refusal told) when a member listed ahead would
    // land outside the file's closing or through a folder that is not one;
    // notes the files the receive would replace.
    bool CheckListedMembers();
    // The relative path ('/') below the module's folder that a mapped stored
    // name is received at; empty (the refusal told) when it is not received.
    std::string ReceivedPath(const std::string& folder, const std::string& mappedName);
    // Kinds 0 and 1: whether the path lies in the closing the module names;
    // `inside` gets the rest of the path below the closing's folder. Kind 2:
    // whether the path is one of audit data.
    bool LiesInClosing(const std::string& relative, std::string* inside = nullptr) const;
    // Kind 0, members listed ahead: false (the refusal told) when they do not
    // hold the closing's record file, or not the set the closing's manifest
    // lists; the record file and the manifest are found whatever their case.
    bool HoldsTheClosingsSet();
    void Tell(const std::string& text, int icon = QMZ_ICON_WARNING);
    bool IsSending() const { return m_exchangeMode != EExchangeMode::kReceive; }
    void RemoveNewFolders();

    const CExchangeUi& m_ui;
    EExchangeMode m_exchangeMode;
    CExchangeUi::CProgress* m_progress = nullptr;
    std::string m_finishedNotice; // told by TellFinishedNotice()
    std::string m_volumeFile; // the chosen file's own name, extension included
    std::string m_lastStatus;
    std::chrono::steady_clock::time_point m_lastPump{};
    std::string m_target;     // the restore target of the module
    std::set<std::string> m_foldersBefore;
    bool m_targetExisted = true;
    int m_volumeAsks = 0;
    // Receiving: the members read ahead (stored names as relative paths),
    // when they could be; the files they would replace; the members the
    // engine was told to put in place; whether the file carried digests.
    std::set<std::string> m_members;
    bool m_membersListed = false;
    std::map<std::string, std::string> m_sets; // the manifests read ahead, as SDigestVerdict::sets
    std::vector<std::string> m_existing;
    int m_placed = 0;
    bool m_checked = true;
};

// Splits a module name of an exchange file: company name, organisation
// number, name (missing fields empty).
void SplitModuleName(const std::string& moduleName, std::string& companyName, std::string& orgNo,
                     std::string& name);
// The standard form of an organisation number; empty when it does not parse.
std::string StandardOrgNo(const std::string& text);
