#pragma once

#include <functional>
#include <string>

// Opening a closing from the main frame, as a flow over the steps that do
// the work (windows, save, lock, record file, embedded documents, reader,
// crash copy, navigation). The flow decides which steps run for which
// caller; the steps are the frame's (and a test's).

struct SFileOpenRequest
{
    std::string folder;         // the closing folder
    bool interactive = true;    // the user opens it: backup, crash copy, navigation, warnings
    bool readFlag3 = false;     // handed to the reader
    bool quiet = false;         // no "cannot read" message of the flow's own
    bool readOnly = false;      // read data only (send, backup)
    std::string companyFolder;  // stand-alone: names the backup before a conversion
    std::string companyName;
    bool offerCrashCopy = true; // a failed read may be mended from the crash copy
    bool readFlag10 = false;
    // Facts of the run.
    bool standAlone = false;
    std::string customerNumber; // names the backup outside stand-alone mode
    bool backupBeforeConvert = true; // the setting "DoBackupBeforeConvert"
};

// Results of the closing reader the flow tells apart.
namespace fileopen
{
constexpr int kReadOk = 0;
constexpr int kLaterVersion = -999;
constexpr int kCannotOpenFile = -1;
constexpr int kConvertBelowVersion = 280;
} // namespace fileopen

class IFileOpenSteps
{
public:
    virtual ~IFileOpenSteps() = default;
    virtual void SetBusy(bool busy) = 0;
    // Every work window but "Min sida"; false when one refuses.
    virtual bool CloseWorkWindows() = 0;
    virtual bool SaveIfModified() = 0;
    virtual void ResetClosing() = 0;
    virtual bool LockFolder(const std::string& folder) = 0;
    virtual bool OpenRecordFile(const std::string& folder) = 0;
    // The record file's version; -1 when none can be read.
    virtual int PeekVersion() = 0;
    // The backup before a conversion, made while the lock is held.
    virtual bool MakeConversionBackup(const std::string& name) = 0;
    virtual bool LoadEmbeddedDocuments() = 0;
    // The embedded-document store could not be read: saves keep the file.
    virtual void KeepEmbeddedStore() = 0;
    virtual int ReadClosing(const SFileOpenRequest& request, bool& reported) = 0;
    virtual void CloseRecordFile() = 0;
    virtual void SetClosingName(const std::string& name) = 0;
    virtual void SaveLastOpenedCopy(const std::string& folder) = 0;
    virtual void RefreshNavigation() = 0;
    virtual bool OfferCrashCopy(const std::string& folder) = 0;
    virtual bool FinishCrashCopy(const std::string& folder, bool succeeded) = 0;
    virtual void ShowTemplateWarnings() = 0;
    // The open closing counts as changed (the next save writes it).
    virtual void MarkModified() {}
    // A warning of the string table; a text with "%s" takes the argument in
    // its place, another names it (a file) on a line of its own.
    virtual void Warn(int textId, const std::string& argument) = 0;
};

// Opens the closing of `request.folder`; true when it was read. A backup
// before a conversion that fails stops the open (nothing is converted
// without one); the folder lock is held from the lock to the end.
bool DoFileOpen(const SFileOpenRequest& request, IFileOpenSteps& steps);

class CBrRrTreeNodePtrList;

// Brings the stand-alone flag of a closing's record file to `standAlone`
// before a received or restored closing is used. A record file of a version
// with the flag gets the four bytes of the flag written in place (only when
// they differ), under the folder lock; an older one is opened through the
// flow and saved in the current format. False, after a message naming the
// file, when the file cannot be opened, is not a record file or the flag
// cannot be written.
bool SetClosingStandAloneFlag(const std::string& folder, bool standAlone, IFileOpenSteps& steps);

// A closing taken in from elsewhere (restored from a backup, received) is
// marked with the program's run mode before it is used, through the marker
// the program installs at start-up (SetClosingStandAloneFlag over its own
// steps). False when the marker failed (it has said why); true, marking
// nothing, while none is installed.
using TakenInClosingMarker = std::function<bool(const std::string& closingFolder)>;
void SetTakenInClosingMarker(TakenInClosingMarker marker);
bool MarkTakenInClosing(const std::string& closingFolder);

namespace fileopen
{
// A remembered asset-side rounding row of the balance sheet that does not
// lie under the asset side moves to the liabilities-side slot of its year.
// `rows` are the closing's six remembered rounding rows (-1 none): this
// year's asset and liabilities slots are 0 and 1, last year's 3 and 5.
void RepairRoundingRows(int (&rows)[6], const CBrRrTreeNodePtrList& balanceSheet);

// The warning on opening a closing filed digitally with an annual-report
// template of `version`, by whether the registration office still takes it;
// textId 0 for the versions it does not concern. `readMore` offers the help
// page on converting to the latest template.
struct STemplateVersionWarning
{
    int textId = 0;
    bool readMore = false;
};
STemplateVersionWarning TemplateVersionWarning(int version, bool accepted);

constexpr int kTextReadMoreButtons = 30257;
constexpr int kTextBadDataFile = 20106;
constexpr int kTextCannotWrite = 30252;
constexpr int kStandAloneFlagSince = 51;
constexpr int kTextCannotOpen = 23007;
constexpr int kTextCannotRead = 23008;
constexpr int kTextCrashCopyFailed = 23009;
constexpr int kTextEmbeddedKept = 23011;
constexpr int kTextBackupFailed = 23012;
} // namespace fileopen
