#pragma once

#include <string>
#include <vector>

#include "closing/base_bokf_data.h"
#include "closing/closing_hooks.h"
#include "closing/signing_submission.h"
#include "util/value/date.h"

class CPCacheFile;
class IAppendixBlock;
class IGetBinDir;

// Row of the abbreviated statements (Swedish and English text, accounts).
struct CAbbreviatedRow
{
    std::string swedish;
    std::string english;
    std::string accounts;
    int level = 1;
    int treeKind = 2;
    int attribute = 0;
};

// One signing set-up of a signed document (days valid, two options, a text).
struct CSigningSettings
{
    int daysValid = 14;
    CDInt option1{1};
    CDInt option2{1};
    CDString text;
};

// What the program around the closing tells it: its run mode and where the
// open closing lies.
struct CClosingEnvironment
{
    bool standAlone = true;
    bool automationServer = false;
    // Whether the run's start data let its closings be changed (always in
    // stand-alone mode): every closing read takes its write access from it.
    bool startReadWrite = true;
    // The closing folder (folder path with a trailing '/').
    std::string closingFolder;
    // The company folder above it, which holds BOLAG.BIN.
    std::string companyFolder;
    // Whether the smaller accounting program is installed (the default of
    // the integration choice for files that lack it).
    bool smallAccountingProgramInstalled = false;
};

// Parameters of one read of a record file.
struct BlkDataOpenParams
{
    CPCacheFile* file = nullptr;
    bool interactive = false;
    bool allowOtherMode = false;
    bool silent = false;
    bool* refusedOut = nullptr;
    std::string* errorTextOut = nullptr;
    bool headerOnly = false;
    std::string caption;
    int* versionOut = nullptr;
    bool peekOnly = false;
    std::string companyFolder;
    bool fetchOnly = false;
};

// Results of CBokfData::Read.
enum EClosingReadResult : int
{
    kReadOk = 0,
    kReadFailed = -1,
    kReadTooNew = -999,
    kReadStopped = 1, // cancelled or not to be opened here; no message
};

// The open closing: every field of the closing, and the operations that
// reset, save, read and lock it. One instance serves the whole program
// (GetClosing()); other subsystems reach their sections through the hooks.
class CBokfData : public CBaseBokfData
{
public:
    static constexpr int kAbbreviatedRows = 13;
    static constexpr int kStampCount = 19;
    // The stamp that holds the start page's note (F90).
    static constexpr int kStampStartPageNote = 14;
    static constexpr int kSavedHistory = 5;

    CBokfData();
    ~CBokfData() override;

    CClosingHooks& Hooks() { return m_hooks; }
    const CClosingHooks& Hooks() const { return m_hooks; }
    // Account balances or the accounts of the statement rows changed outside
    // the pages that show them (accountsChanged).
    void NotifyAccountsChanged()
    {
        if (m_hooks.accountsChanged)
            m_hooks.accountsChanged(*this);
    }
    CClosingEnvironment& Environment() { return m_environment; }
    const CClosingEnvironment& Environment() const { return m_environment; }

    // ---- CBaseBokfData --------------------------------------------------
    int GetCompanyField(int index, std::string& name, std::string& value,
                        bool fromParameterRecord) const override;
    void SetCompanyField(int index, const std::string& value) override;
    int FindCompanyField(const std::string& name) const override;
    std::string GetCustomerNumber() const override;
    std::string GetOrganisationNumber() const override;
    std::string GetCompanyName() const override;
    std::string GetReportCompanyName(bool whole) const override;
    void Clear() override;
    // Clear, with the folder lock still held (the folder is read again).
    void ClearKeepingLock();
    void ShowBasicData() override {}
    void ClearLocks() override;
    std::string GetAmountUnitText(int unitCode, bool english) const override;
    bool HasReportData() const override;

    // The organisation number with its last four digits shown as "XXXX".
    std::string GetMaskedOrganisationNumber() const;

    // The K-framework report flag: setting it also sets the digital report
    // flag and makes both statement forms the full ones.
    void SetKFrameworkReport(bool on);
    // Whether the annual report is filed digitally: the K-framework report
    // flag, which the start guide and the company page's "Digitalt" set.
    // The e-filing field (F13) is the old electronic filing and decides nothing here.
    bool IsDigitalFilingChosen() const { return m_kFrameworkReport; }

    // ---- Activation history ---------------------------------------------
    void AddToActivationHistory(int blockType, int blockIndex);
    void RemoveIdPair(int blockType, int blockIndex);
    void GetActivationHistoryEntry(int position, int& blockType, int& blockIndex) const;
    int GetActivationHistoryLength() const { return static_cast<int>(m_historyTypes.size()); }

    // ---- Appendix blocks (closing_blocks.cpp; the collection is a hook) ----
    int CreateAndOpenBlock(int blockType);
    // The collection's removal result; 0 when nothing was deleted.
    int DeleteBlock(int blockType, int blockIndex);
    void OnBlockActivated(int blockType, int blockIndex);
    bool GetActiveBlock(int& blockType, int& blockIndex) const;
    IAppendixBlock* GetFirstBlockOfType(int blockType) const;
    bool OpenFirstBlockOfType(int blockType);
    void RefreshBlockBalances();
    // After a change of the closing's dates: the account tables of the new
    // closing date are chosen, then every block refills its header cells.
    void RefreshBlockHeaders();
    void ConfirmFiscalYearDates();
    bool FiscalYearDatesChanged() const;
    // Deletes every ordinary appendix whose block has nothing to keep; the
    // number of appendices deleted.
    int RemoveEmptyAppendices();

    // ---- Report flags (report_flags.cpp) ---------------------------------
    // The digital-report flag; a closing without a framework loses it here.
    bool IsDigitalAnnualReport();
    bool IsDigitalK3Version33();
    // The report's template version (-1 without a report layer).
    int GetTemplateVersion() const;

    // ---- Record file ------------------------------------------------------
    // Writes the header, the closing fields and the sections; true only when
    // everything was written. Nothing is written while no closing is open.
    bool WriteBlkData(CPCacheFile& file);
    // Reads an opened record file (see EClosingReadResult).
    int Read(const BlkDataOpenParams& params);
    int Open(CPCacheFile& file, bool interactive, bool allowOtherMode, bool silent, bool* refusedOut,
             std::string* errorTextOut, bool headerOnly, const std::string& caption,
             const std::string& companyFolder, bool fetchOnly);
    // The file's version without any check; the file is put back at its start.
    int PeekVersion(CPCacheFile& file, int& version);
    // The first text of the closing fields that is too long for the record
    // file (the field's name), or empty when all fit.
    std::string FindOverlongText(int* length = nullptr) const;

    // ---- Folder, lock, save -------------------------------------------------
    // Saves the open closing into its bin folder; true only when the record
    // file and every side file were put in place.
    bool Save(const IGetBinDir& locator);
    bool LockFolder();
    void UnlockFolder();
    bool IsLockHeld() const { return m_lockFd >= 0; }
    // False when the closing folder's path no longer leads to the lock file
    // this object holds (the folder was moved, or swapped for another or a
    // link, after the open); true without a lock.
    bool LockedFolderInPlace() const;
    // Moves the closing folder (or the company folder above it, with
    // companyLevel) to `newFolder` while the lock stays held, and follows it.
    // A folder or file already at `newFolder` is never replaced. On failure
    // `systemError`, when given, gets the system's error code (EEXIST for a
    // name in use).
    bool MoveClosingFolder(const std::string& newFolder, bool companyLevel, int* systemError = nullptr);
    // Looks for a record file that a save left under its temporary name; a
    // complete one is offered through the prompt. False when the closing
    // cannot be opened (a failed replacement).
    bool RecoverInterruptedSave(const IGetBinDir& locator, IClosingOpenPrompt* prompt);
    // The part of RecoverInterruptedSave that leaves the closing in memory
    // alone (for a closing that is open): settles what an interrupted save
    // left beside the bin folder and offers a complete newer set; `taken`
    // says whether it was put in place. False as RecoverInterruptedSave.
    bool RecoverInterruptedSet(const IGetBinDir& locator, IClosingOpenPrompt* prompt, bool* taken = nullptr);
    // Reads the open closing again from its saved record file, keeping the
    // lock, the environment and the closing's name (see EClosingReadResult).
    int ReloadSaved(const IGetBinDir& locator);

    // ---- Closing fields (F-numbers in brackets) -------------------------------
    CAbbreviatedRow m_abbreviatedRows[kAbbreviatedRows]; // row 0's texts are F66, F67
    std::string m_referenceMappingFile;  // F53
    bool m_referenceMappingFlag = false; // F54
    // Appendix-list flags: F68, F69, a working flag, F70.
    bool m_appendixListFlags[4] = {false, false, false, true};
    CPDateEx m_mappingSaveDate;          // F71
    CDInt m_incomeStatementForm;         // F72
    CDInt m_integrationChoice;           // F73
    CDInt m_balanceSheetForm;            // F74
    int m_declarationCheckOption = 0;    // F75
    // Lock and export stamps: F76-F90, then F93-F96.
    CDString m_stamps[kStampCount];
    // The note the user keeps on the start page ("Anteckning:").
    CDString& StartPageNote() { return m_stamps[kStampStartPageNote]; }
    const CDString& StartPageNote() const { return m_stamps[kStampStartPageNote]; }
    bool m_mainAppendixFlag = false;     // F97
    std::string m_programLinkCompany;    // F91
    std::string m_shareText;             // F92
    CDInt m_eFiling;                     // F13
    CDInt m_startGuideA;                 // F14
    CDInt m_startGuideB;                 // F18
    CDInt m_englishReport;               // F19
    CDInt m_reportFlag;                  // F20
    int m_framework = 2;                 // F17: 0 none, 1 K1, 2 K2, 3 K3
    CDString m_digitalWorkText;          // the submitter typed on the submission page; not stored
    CDString m_digitalText;              // F103
    std::string m_digitalIds[3];         // F100-F102
    // What was last sent for signing: the annual report, the meeting minutes
    // (F104, F105; registered as the closing's signing records).
    CSigningSubmission m_signingSubmissions[2];
    CSigningSettings m_signingSettings[2]; // F106-F113
    bool m_kFrameworkReport = false;     // F98
    bool m_digitalReport = false;        // F99
    CDDate m_confirmedYearStart;         // not stored
    CDDate m_confirmedYearEnd;           // not stored
    // Set while the income-statement form must still be derived from the
    // annual report (files that predate the form field).
    bool m_deriveIncomeStatementForm = false;
    // Set by the reader when the closing was filed through the old electronic filing.
    bool m_usesOldElectronicFiling = false;

protected:
    void RefreshStatus() override;
    void TellNotChangeable() const override;

private:
    friend class CRecordFieldsWriter;
    void SetDefaultAbbreviatedRows();
    void ResetFields();
    bool WriteFields(CPCacheFile& file);
    bool WriteSections(CPCacheFile& file);
    int ReadFields(CPCacheFile& file, int version, const BlkDataOpenParams& params);
    // A file of version 280 kept the sign documents' ids in F100 and F101:
    // they move to the signing records (when and by whom is not known).
    void TakeSigningIdsFromOldFields();
    int ReadSections(CPCacheFile& file, int version);
    void AfterRead(int version, const BlkDataOpenParams& params);
    int CheckFileState(CPCacheFile& file, bool silent);
    bool StageSideFiles(const IGetBinDir& locator, std::vector<std::pair<std::string, std::string>>& staged);

    CClosingHooks m_hooks;
    CClosingEnvironment m_environment;
    std::vector<int> m_historyTypes;
    std::vector<int> m_historyIndexes;
    int m_lockFd = -1;
};

// The closing object of the program. Tests and the application may put
// another object in its place; SetClosing returns the one it replaces.
CBokfData& GetClosing();
CBokfData* SetClosing(CBokfData* closing);
