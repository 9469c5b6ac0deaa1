#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/thread_jobs.h"

class IWrittenBytes;

// The manifest of a closing's bin folder: which files make up the set the
// last save wrote, so that an open can tell when files of another closing
// (or of another save) were put beside them. None of the files themselves
// changes for it; the manifest is a small text file of its own in the bin
// folder, written with the set and moved into place with it:
//
//   Tamrell filuppsättning 1
//   Bokslut <32 hex digits, chosen at the closing's first save>
//   Generation <number of saves since then>
//   Fil <name> <size> <MD5 of the bytes, hex>      (one a file)
//
// A bin folder without a manifest (from an older version) is taken as it
// is. A file that is saved on its own, outside the set (the report's own
// save, the embedded objects'), has its line brought up to date at once.
inline constexpr char kSetManifestName[] = "Filset.txt";

struct CSetManifestFile
{
    std::string name;
    uint64_t size = 0;
    std::string digest;
};

struct CSetManifest
{
    std::string closingId;
    uint64_t generation = 0;
    std::vector<CSetManifestFile> files;
};

std::string FormatSetManifest(const CSetManifest& manifest);
// False when the text is not a manifest: damaged (a name with a NUL, a file
// listed twice among them) or of a later format.
bool ParseSetManifest(const std::string& text, CSetManifest& manifest);
// The size and digest of the file at `path`; false when it cannot be read.
bool DescribeSetFile(const std::string& path, CSetManifestFile& file);

// Describes the files of a save while the save writes the next ones: each
// file is read and hashed on a thread of its own as soon as it is complete,
// so that the manifest waits only for the last digests. A file whose thread
// could not start or failed, or that was given twice (it may have changed
// while it was read), has no description here; the manifest then describes
// it itself, as a save without this would.
class CSetFileDescriber
{
public:
    CSetFileDescriber();
    // Waits for every thread.
    ~CSetFileDescriber();
    CSetFileDescriber(const CSetFileDescriber&) = delete;
    CSetFileDescriber& operator=(const CSetFileDescriber&) = delete;

    // Starts describing `name`, found at `path`; the file is not written to
    // any more. For a file followed since it was opened this only ends the
    // description of the bytes that were written.
    void Start(const std::string& name, const std::string& path);
    // Describes `name`, being written at `path`, from the bytes the save
    // writes to it: a thread of its own reads them back and hashes them
    // while the file is written, so that the largest file need not be read
    // after it. The result goes to the file's SetWrittenBytes and is the
    // describer's. A file whose bytes are not all written in order, or whose
    // size at Start differs from them, is read whole as Start would. Null
    // when no thread could be started.
    IWrittenBytes* Follow(const std::string& name, const std::string& path);
    // Waits for the threads; false when there is no description of `name`.
    bool Take(const std::string& name, CSetManifestFile& file);

private:
    struct CJob;
    // A new job for `name`, the earlier ones of the name made stale; null
    // when there is no room for it.
    CJob* AddJob(const std::string& name);
    void Wait();
    // Ends every followed file that was never given to Start: nothing of
    // it is described.
    void DropOpenFollows();

    std::vector<std::unique_ptr<CJob>> m_jobs;
    CThreadJobs m_threads; // joined before the jobs they fill go
};

// The manifest of the next save into `stagingFolder`: the closing's id and
// the generation after those of `binFolder`'s manifest (a new id where
// there is none), and the files `written` as they lie in `stagingFolder`
// (taken from `described` where it holds them). False when one of them
// cannot be read.
bool MakeNextSetManifest(const std::string& binFolder, const std::string& stagingFolder,
                         const std::vector<std::string>& written, CSetManifest& manifest,
                         CSetFileDescriber* described = nullptr);

// What an open finds of the set: the names of the files that do not belong
// to it (changed since the save, or missing), the manifest's own name when
// it cannot be read. Empty when they all belong or there is no manifest.
std::vector<std::string> FindForeignSetFiles(const std::string& binFolder);

// Brings the line of `name` in `binFolder`'s manifest up to date after the
// file was saved on its own; nothing happens without a manifest or when the
// manifest does not list the file. False when the manifest could not be
// written.
bool RefreshSetManifestFile(const std::string& binFolder, const std::string& name);
