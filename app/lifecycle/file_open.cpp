/*
 * Runs the opening of a closing as a fixed order of steps, and sets the stand-alone flag in its
 * record file. DoFileOpen holds the busy state around Open, which closes what was open, locks the
 * folder, reads the record file and, for a user's failed open, may call itself once more on the
 * crash copy. SetClosingStandAloneFlag patches the flag directly where the file has one and
 * otherwise goes through DoFileOpen and a save. The windows, reader and messages are reached
 * through IFileOpenSteps, so the order of the calls is what this code decides.
 */
#include "app/lifecycle/file_open.h"

#include <cstdint>
#include <fstream>
#include <utility>

#include "app/lifecycle/crash_copy.h"
#include "util/file/folder_ops.h"
#include "closing/bokf_data.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "closing/closing_folder.h"
#include "util/file/path.h"

namespace
{
// The record file as the closing folder spells it.
std::string RecordFilePath(const std::string& folder)
{
    return CStandardGetBin(folder).GetBinFilePath(kRecordFileName);
}

// Clears the busy flag and closes the record file on every way out.
class CBusyScope
{
public:
    explicit CBusyScope(IFileOpenSteps& steps) : m_steps(steps) { m_steps.SetBusy(true); }
    ~CBusyScope()
    {
        // Runs after Open has often closed the file already, and also when it was never opened, so
        // CloseRecordFile has to accept both.
        m_steps.CloseRecordFile();
        m_steps.SetBusy(false);
    }

private:
    IFileOpenSteps& m_steps;
};

bool Open(const SFileOpenRequest& request, IFileOpenSteps& steps)
{
    using namespace fileopen;
    // Both steps come before ResetClosing, which would otherwise drop unsaved changes.
    if (!steps.CloseWorkWindows() || !steps.SaveIfModified())
        return false; // the open closing stays open
    steps.ResetClosing();
    if (!steps.LockFolder(request.folder))
        return false;
    // Stays in force when the record file cannot be opened. Being negative and not kLaterVersion,
    // it still lets the crash copy be offered below.
    int result = kCannotOpenFile;
    bool reported = false;
    if (!steps.OpenRecordFile(request.folder))
    {
        steps.Warn(kTextCannotOpen, RecordFilePath(request.folder));
        reported = true;
    }
    else
    {
        const bool namesBackup = !request.standAlone || !request.companyFolder.empty();
        if (namesBackup && request.backupBeforeConvert && request.interactive)
        {
            const int version = steps.PeekVersion();
            // Version 279 asks for a backup, 280 does not, and -1 (no version read) is left for
            // the reader to judge.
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
        // `reported` is passed to ReadClosing, so a reader that has given its own message keeps
        // this one from following it.
        if (result < 0 && result != kLaterVersion && !reported && !request.quiet)
            steps.Warn(kTextCannotRead, RecordFilePath(request.folder));
        steps.SetClosingName(folderops::ClosingNameFromFolder(request.folder));
    }
    const bool userOpen = request.interactive && !request.readOnly;
    if (result == fileopen::kReadOk)
    {
        if (!userOpen)
            return true;
        // The copy is taken only after a good read, so data that failed to load does not replace
        // the last copy that did.
        steps.SaveLastOpenedCopy(request.folder);
        steps.RefreshNavigation();
        steps.ShowTemplateWarnings();
        return true;
    }
    steps.ResetClosing();
    // Only negative results other than kLaterVersion lead on to the crash copy. A file from a
    // later version is not damaged, and older data put in its place would not help.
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
    // Ends the recursion: if the retry fails too, it returns above instead of offering the copy
    // again.
    retry.offerCrashCopy = false;
    retry.readFlag10 = false;
    // Calls Open and not DoFileOpen, so the busy scope of the first call covers the retry as well.
    const bool opened = Open(retry, steps);
    // Has to follow every accepted offer, opened or not: it either files the parked data away or
    // puts it back.
    steps.FinishCrashCopy(request.folder, opened);
    // The copy that could not be used either is named.
    if (!opened)
    {
        std::string copy = request.folder;
        AddTrailingSlash(copy);
        steps.Warn(kTextCrashCopyFailed, copy + crashcopy::kLastOpened);
    }
    return opened;
}
} // namespace

bool DoFileOpen(const SFileOpenRequest& request, IFileOpenSteps& steps)
{
    CBusyScope busy(steps);
    return Open(request, steps);
}

namespace fileopen
{
STemplateVersionWarning TemplateVersionWarning(int version, bool accepted)
{
    switch (version)
    {
    case 20:
        // Version 20 not accepted gives text 30255 with the help page offered; version 31 picks
        // its text the same way but offers no page.
        return {accepted ? 30253 : 30255, true};
    case 31:
        return {accepted ? 30254 : 30256, false};
    default:
        return {};
    }
}

void RepairRoundingRows(int (&rows)[6], const CBrRrTreeNodePtrList& balanceSheet)
{
    const CNodeInfo* side = balanceSheet.FindAssetSideRow();
    constexpr std::pair<int, int> kYears[] = {{0, 1}, {3, 5}}; // asset slot, liabilities slot
    for (const auto& [asset, liabilities] : kYears)
    {
        // -1 marks an empty slot. A row the balance sheet no longer has is also null here, and its
        // slot is left alone.
        const CNodeInfo* row = rows[asset] == -1 ? nullptr : balanceSheet.FindRowById(rows[asset]);
        if (row && !(side && balanceSheet.HasAncestor(row, side)))
        {
            // With rows[0] = 12 outside the asset side, rows[1] becomes 12, replacing what it
            // held, and rows[0] becomes -1. Slots 2 and 4 are not touched.
            rows[liabilities] = rows[asset];
            rows[asset] = -1;
        }
    }
}
} // namespace fileopen

namespace
{
// The record file's header as far as the stand-alone flag: a text of a
// 2-byte length, its bytes and a zero, the 4-byte version, then (from
// version 51) the 4-byte flag; all little-endian.
struct SRecordHeader
{
    std::string signature;
    int version = -1;
    std::streamoff flagAt = -1;
    int flag = 0;
};

int LittleEndian(const unsigned char* bytes)
{
    // The bytes are shifted as unsigned, since a high top byte would not fit a signed int. The
    // bytes 24, 1, 0, 0 give 24 + 256 = 280.
    return static_cast<int>(static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
                            static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24);
}

bool ReadHeader(std::fstream& file, SRecordHeader& header)
{
    unsigned char length[2];
    if (!file.read(reinterpret_cast<char*>(length), 2))
        return false;
    // One more than the length, for the zero after the text. For "SBD" the length is 3, so 4 bytes
    // are read, the version starts at offset 6 and the flag at 10.
    std::string text(static_cast<size_t>(length[0] | length[1] << 8) + 1, '\0');
    unsigned char version[4];
    if (!file.read(text.data(), static_cast<std::streamsize>(text.size())) ||
        !file.read(reinterpret_cast<char*>(version), 4))
        return false;
    header.signature = text.c_str();
    header.version = LittleEndian(version);
    // An older header is complete without the flag; flagAt stays -1 and must not be used for a
    // seek.
    if (header.version < fileopen::kStandAloneFlagSince)
        return true;
    header.flagAt = file.tellg();
    unsigned char flag[4];
    if (!file.read(reinterpret_cast<char*>(flag), 4))
        return false;
    header.flag = LittleEndian(flag);
    return true;
}
} // namespace

bool SetClosingStandAloneFlag(const std::string& folder, bool standAlone, IFileOpenSteps& steps)
{
    using namespace fileopen;
    const std::string path = RecordFilePath(folder);
    SRecordHeader header;
    {
        // Nobody else opens or saves the closing while its flag is written.
        CBokfData locker;
        // `locker` lives for this block only, so it is gone before DoFileOpen below, which takes
        // the folder lock through the steps.
        locker.Environment().closingFolder = folder;
        AddTrailingSlash(locker.Environment().closingFolder);
        if (!locker.LockFolder())
            return false; // the lock has said why
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        if (!file)
        {
            steps.Warn(kTextCannotOpen, path);
            return false;
        }
        // Versions 4 to 50 pass this test but have no flag; they fall through to the rewrite after
        // the block.
        if (!ReadHeader(file, header) || header.signature != "SBD" || header.version < 4)
        {
            steps.Warn(kTextBadDataFile, path);
            return false;
        }
        if (header.version >= kStandAloneFlagSince)
        {
            // Only 1 counts as stand-alone. A file that already says the right thing is not
            // written to.
            if ((header.flag == 1) != standAlone)
            {
                const unsigned char flag[4] = {static_cast<unsigned char>(standAlone ? 1 : 0), 0, 0, 0};
                // Moves back over the flag just read; a file stream also needs a seek between
                // reading and writing.
                file.seekp(header.flagAt);
                if (!file.write(reinterpret_cast<const char*>(flag), 4) || !file.flush())
                {
                    steps.Warn(kTextCannotWrite, path);
                    return false;
                }
            }
            file.close();
            steps.RefreshNavigation();
            return true;
        }
    }
    // A file without the flag is written again in the current format, which
    // has it.
    SFileOpenRequest request;
    request.folder = folder;
    // Keeps the flow from refreshing the navigation or showing template warnings; the refresh is
    // made once at the end here.
    request.interactive = false;
    request.readFlag3 = true;
    request.offerCrashCopy = false;
    bool saved = false;
    if (DoFileOpen(request, steps))
    {
        // Nothing has been edited since the read, so without this mark SaveIfModified would have
        // no reason to write the file.
        steps.MarkModified();
        if (steps.CloseWorkWindows())
        {
            saved = steps.SaveIfModified();
            steps.ResetClosing();
        }
    }
    steps.RefreshNavigation();
    return saved;
}

namespace
{
TakenInClosingMarker& InstalledMarker()
{
    // A static inside the function is made at its first use, so a marker can be installed from any
    // start-up code, whatever the order.
    static TakenInClosingMarker marker;
    return marker;
}
} // namespace

void SetTakenInClosingMarker(TakenInClosingMarker marker)
{
    InstalledMarker() = std::move(marker);
}

bool MarkTakenInClosing(const std::string& closingFolder)
{
    const TakenInClosingMarker& marker = InstalledMarker();
    // An empty std::function tests as false, so with no marker installed the call is skipped and
    // the result is true.
    return !marker || marker(closingFolder);
}
