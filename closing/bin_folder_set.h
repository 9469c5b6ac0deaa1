#pragma once

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/posix_file.h"

// The files of a closing's bin folder replaced as one set.
//
// A save writes its files into a staging folder beside the bin folder, under
// their own names; every other file of the bin folder is hard-linked into it
// (copied where links are refused). The commit syncs the written files (all
// at once) and then the folder; only when every file and entry is on disk is
// a marker file written into the staging folder, saying that it holds a
// complete set, and the two folders swap places in one step (renameat2 with
// RENAME_EXCHANGE). The staging folder then holds the old set, which is
// removed; the marker, which moved with the new set into the bin folder, is
// removed too.
//
// Where the file system cannot swap folders, a commit record beside the bin
// folder, written and synced after the marker, names the files to move; the
// files are then renamed into the bin folder one by one. Whoever finds the
// record (the save itself, or the next open after a crash) finishes the moves.
//
// Next to the bin folder "bin" of a closing folder:
//   "~bin.new/"            the staging folder
//   "~bin.new/~Klar.tmp"   its marker: a complete new set
//   "~bin.commit"          the commit record of the fallback
// Nothing is written through a link: a bin folder that is one is refused,
// and the commit checks that the closing, bin and staging folders are still
// those the save began with before the set is put in place.
// Other programs read the bin folder as it stands; its file names and formats
// are those of a plain save.
inline constexpr char kSetMarkerName[] = "~Klar.tmp";

// What an interrupted save left, as seen before it is settled.
enum class ELeftoverSet
{
    None,       // nothing beside the bin folder
    Incomplete, // a staging folder without its marker (or the old set after a swap)
    Complete,   // a complete new set that was not put in place
};

class CBinFolderSet
{
public:
    // `binFolder` with or without its trailing '/'.
    explicit CBinFolderSet(std::string binFolder);

    const std::string& BinFolder() const { return m_binFolder; }
    const std::string& StagingFolder() const { return m_staging; }
    const std::string& CommitRecord() const { return m_commit; }
    // The path of `name` in the staging folder.
    std::string StagedPath(const std::string& name) const;

    // ---- Saving ----------------------------------------------------------
    // Settles what an earlier save left and makes a fresh staging folder.
    bool BeginSave();
    // Says that the save finished writing `name` into the staging folder:
    // it is synced on a thread while the save writes the next files, so the
    // commit's sync waits less (the commit syncs it all the same). Nothing
    // depends on it being called.
    void FileWritten(const std::string& name);
    // Puts the staged set in place: `written` are the names the save wrote
    // into the staging folder, which need not be synced yet (all other files
    // of the bin folder come with the set unchanged). False when the old set
    // stays in place.
    bool CommitSave(const std::vector<std::string>& written);
    // Whether the last CommitSave failed because the written files could not
    // be put on disk (rather than in putting the set in place).
    bool CommitFailedToSync() const { return m_syncFailed; }
    // Removes the staging folder of a save that did not get that far.
    void AbortSave();
    // The folder that made the last BeginSave or CommitSave refuse: the bin
    // folder found as a link, or a folder moved or replaced while the save
    // wrote (nothing is written or removed through it). Empty otherwise.
    const std::string& MovedFolder() const { return m_movedFolder; }

    // ---- Opening -----------------------------------------------------------
    // Finishes a committed fallback move, drops an old or incomplete staging
    // folder (with a log line) and a leftover marker. A staging folder that
    // holds anything but files and folders (a link out of the closing) is no
    // set of a save and is dropped too; a committed move leaves such entries
    // out. Afterwards the staging folder exists only when it holds a complete
    // new set. False when a committed move could not be finished.
    bool Settle();
    ELeftoverSet FindLeftover() const;
    // Puts a complete staged set in place (as a save would); false when the
    // old set stays (also when the staging folder holds no complete set).
    bool TakeStaged();
    // Removes the staging folder and what it holds.
    bool DropStaged();

private:
    // Where the closing, bin and staging folders stood (device and inode;
    // zeros where no folder was).
    struct CPlaces
    {
        std::pair<dev_t, ino_t> parent{};
        std::pair<dev_t, ino_t> bin{};
        std::pair<dev_t, ino_t> staging{};
    };
    CPlaces PlacesNow() const;
    // False (with MovedFolder set) when a folder is no longer where BeginSave
    // found it.
    bool PlacesUnchanged();
    bool LinkUnchanged(const std::string& from, const std::string& to, const std::vector<std::string>& skip);
    bool WriteCommitRecord(const std::vector<std::string>& names);
    bool FinishCommitted();
    bool PutInPlace(const std::vector<std::string>& written);

    std::string m_binFolder; // without its trailing '/'
    bool m_syncFailed = false;
    std::string m_parent;    // the folder holding both
    std::string m_staging;
    std::string m_commit;
    posix::CEarlySync m_earlySync; // of the files FileWritten named
    CPlaces m_places;              // as BeginSave left them
    bool m_placesKnown = false;    // whether a save began
    std::string m_movedFolder;
};

// Removes a folder and everything below it through the file operations of
// platform/posix_file.h; false when something stayed.
bool RemoveStagingTree(const std::string& folder);

// Removes the temporaries that saves of earlier versions left in the bin
// folder ("~BlkData.tmp", "~Br.bin.tmp" and the like), each with a log line.
void RemoveSaveTemporaries(const std::string& binFolder);
