#pragma once

#include <ctime>
#include <string>

// The copy of a closing's data folder kept at every interactive open
// ("LastFileOpened"), and putting it in place when a later open cannot read
// the data folder ("BIN"). The data folder that failed to read is parked in
// "KraschadTemp" while the copy is tried and kept under
// "Kraschad/YYYY-MM-DD-HHMMSS" after a restore.

// The folder steps the crash copy takes; tests fail them one by one.
class ICrashCopyFolders
{
public:
    virtual ~ICrashCopyFolders() = default;
    virtual bool Exists(const std::string& folder) = 0;
    virtual bool IsEmpty(const std::string& folder) = 0;
    virtual bool Create(const std::string& folder) = 0;
    // Copies the tree into `target` (verified); the source stays.
    virtual bool Copy(const std::string& source, const std::string& target) = 0;
    // Copies the tree into `target`, then deletes the source's files.
    virtual bool Move(const std::string& source, const std::string& target) = 0;
    virtual bool Remove(const std::string& folder) = 0;
    // The newest modification time of the files directly in the folder; 0 none.
    virtual std::time_t NewestFileTime(const std::string& folder) = 0;
    virtual std::time_t Now() = 0;
    // Whether the entry is a symbolic link: a folder of the crash copy that
    // is one would carry its copies and deletions elsewhere.
    virtual bool IsLink(const std::string& path);
};

// The real folders of the file system.
ICrashCopyFolders& GetFileSystemCrashCopyFolders();

// The question before a restore: true reads the copy in.
class ICrashCopyQuestion
{
public:
    virtual ~ICrashCopyQuestion() = default;
    // `when` is the copy's time as "YYYY-MM-DD kl. H.MM".
    virtual bool AskRestore(const std::string& when) = 0;
};

// Why an offer of the crash copy put nothing in place.
enum class ECrashCopyStop
{
    None,          // the copy is in place
    NoCopy,        // no LastFileOpened, or an empty one: nothing asked
    Declined,      // the user chose not to read the copy in
    StepFailed,    // a step of the restore failed; BIN is as it was
    ParkedNotKept, // what an earlier restore parked could not go under Kraschad; nothing changed
    BinNotPutBack, // the copy failed and BIN could not come back: it lies in KraschadTemp
    LinkRefused,   // one of its folders is a link; it was named and nothing changed
};

namespace crashcopy
{
constexpr char kBin[] = "bin";
constexpr char kLastOpened[] = "LastFileOpened";
constexpr char kLastOpenedOld[] = "LastFileOpenedOld";
constexpr char kParked[] = "KraschadTemp";
constexpr char kCrashed[] = "Kraschad";

// "YYYY-MM-DD-HHMMSS" of a local time.
std::string StampName(std::time_t time);
// "YYYY-MM-DD kl. H.MM" of a local time.
std::string CopyTimeText(std::time_t time);

// After a successful interactive open: BIN copied into LastFileOpened; the
// previous copy is kept in LastFileOpenedOld while the new one is made and
// comes back when the copy fails. False when the new copy failed; when one
// of the folders is a link nothing is copied and the link is named.
bool SaveLastOpenedCopy(const std::string& closingFolder, ICrashCopyFolders& folders);

// After an interactive open failed to read BIN: asks, parks BIN in
// KraschadTemp and copies LastFileOpened into BIN. A KraschadTemp left by an
// earlier restore that could not be finished may be the only copy of that
// data: it is moved under Kraschad first, never deleted. False when there is
// no copy, the user declines, a folder is a link (named) or a step fails;
// `stop` says which.
bool OfferCrashCopy(const std::string& closingFolder, ICrashCopyFolders& folders, ICrashCopyQuestion& question,
                    ECrashCopyStop* stop = nullptr);

// After the retry: on success the parked BIN moves under
// Kraschad/<stamp>; on failure BIN is replaced by the parked one again.
// False, the link named, when one of the folders is a link.
bool FinishCrashCopy(const std::string& closingFolder, bool succeeded, ICrashCopyFolders& folders);
} // namespace crashcopy
