// Fuzz target of what an interrupted save leaves beside a closing's bin
// folder: the staging folder with any files (or a link in its place), its
// marker, the marker in the bin folder, the commit record with any lines and
// its temporary. The open settles it and takes or drops a complete set.
// Besides never crashing: nothing outside the closing's folder changes, the
// bin folder takes no link, and afterwards only the bin folder (and a
// complete staging folder that was not settled) is left.
//
// The input is text: a first line of flags, then the names of staged files
// (one a line) up to a line "--", then the commit record's bytes.
//   S  the staging folder exists        L  it is a link to a folder elsewhere
//   M  its marker                       B  the marker in the bin folder
//   C  the commit record                T  the record's temporary
//   E  each staged file is a link to a file elsewhere
//   X  a complete set is taken (otherwise dropped)

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "closing/bin_folder_set.h"
#include "fuzz/fuzz_support.h"
#include "util/file/file_ops.h"

namespace fs = std::filesystem;

namespace
{
// Every path below `root` with its kind, size and bytes (links by target).
std::map<std::string, std::string> Snapshot(const fs::path& root)
{
    std::map<std::string, std::string> seen;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(root, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error))
    {
        const fs::path& path = it->path();
        std::string what;
        if (it->is_symlink(error))
            what = "link " + fs::read_symlink(path, error).string();
        else if (it->is_directory(error))
            what = "folder";
        else
        {
            std::string bytes;
            ReadWholeFile(path.string(), bytes);
            what = "file " + bytes;
        }
        seen[path.string()] = what;
    }
    return seen;
}

void Write(const fs::path& path, const std::string& bytes) { fuzz::WriteFile(path.string(), bytes.data(), bytes.size()); }

// The process's own folder (named by its pid, so parallel workers never share
// one).
const fs::path& Root()
{
    static const fs::path root = fuzz::InputPath("leftovers");
    return root;
}

// A run that ends normally takes its folder with it (links are removed, never
// followed).
void RemoveRoot()
{
    std::error_code error;
    fs::remove_all(Root(), error);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const fs::path root = Root();
    static const fs::path outside = root / "annan";
    static const std::map<std::string, std::string> outsideBefore = [] {
        std::atexit(RemoveRoot);
        fs::create_directories(outside / "under");
        Write(outside / "BlkData.bin", "annan");
        Write(outside / "under" / "Br.bin", "annan");
        return Snapshot(outside);
    }();
    const fs::path closing = root / "Bokslut";
    const fs::path bin = closing / "bin";
    const fs::path staging = closing / "~bin.new";
    const fs::path commit = closing / "~bin.commit";

    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t firstEnd = input.find('\n');
    const std::string flags = input.substr(0, firstEnd);
    const auto has = [&](char flag) { return flags.find(flag) != std::string::npos; };
    std::vector<std::string> names;
    std::string record;
    if (firstEnd != std::string::npos)
    {
        size_t start = firstEnd + 1;
        while (start <= input.size())
        {
            size_t end = input.find('\n', start);
            if (end == std::string::npos)
                end = input.size();
            const std::string line = input.substr(start, end - start);
            start = end + 1;
            if (line == "--")
            {
                record = start <= input.size() ? input.substr(start) : std::string();
                break;
            }
            names.push_back(line);
        }
    }

    std::error_code error;
    fs::remove_all(closing, error);
    fs::create_directories(bin);
    Write(bin / "BlkData.bin", "gammal");
    Write(bin / "Br.bin", "gammal");
    if (has('L'))
        fs::create_directory_symlink(outside, staging, error);
    else if (has('S'))
    {
        fs::create_directory(staging, error);
        // The marker first: a staged link of its name would otherwise have
        // this program write through it to the file elsewhere (without M, such
        // a link stands in for the marker).
        if (has('M'))
            Write(staging / kSetMarkerName, "");
        for (const std::string& name : names)
        {
            // Only plain names in the folder: the input cannot write elsewhere
            // by itself.
            if (name.empty() || name.size() > 64 || name.find('/') != std::string::npos || name == "." ||
                name == ".." || name.find('\0') != std::string::npos)
                continue;
            if (has('E'))
                fs::create_symlink(outside / "BlkData.bin", staging / name, error);
            else
                Write(staging / name, "ny");
        }
    }
    if (has('B'))
        Write(bin / kSetMarkerName, "");
    if (has('C'))
        Write(commit, record);
    if (has('T'))
        Write(closing / "~bin.commit.tmp", record);

    CBinFolderSet set(bin.string());
    const bool settled = set.Settle();
    if (settled && set.FindLeftover() == ELeftoverSet::Complete)
    {
        if (has('X'))
            set.TakeStaged();
        else
            set.DropStaged();
    }
    fuzz::Check(Snapshot(outside) == outsideBefore, "nothing outside the closing's folder changes");
    // A commit record that could not be finished stays for the next open.
    for (const auto& entry : fs::directory_iterator(closing, error))
    {
        const std::string name = entry.path().filename().string();
        fuzz::Check(name == "bin" || name == "~bin.new" || (!settled && name.starts_with("~bin.commit")),
                    "only the bin folder and what the next open settles are left");
    }
    fuzz::Check(fs::is_directory(fs::symlink_status(bin, error)), "the bin folder stays a folder");
    // A staged link taken into the bin folder would lead the closing's files
    // elsewhere.
    for (const auto& entry : fs::directory_iterator(bin, error))
        fuzz::Check(!entry.is_symlink(error), "the bin folder holds no link");
    return 0;
}
