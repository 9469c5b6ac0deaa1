/*
 * Fixtures for backup tests: folder trees are read and written as plain byte strings, and scripted
 * classes stand in for the prompts, media and clocks a real run depends on. CTempDir gives a
 * folder to work in, CTestEngine runs the engine against it, and ReadTree turns a folder into a
 * map that can be compared in one step. The overrides of CTestEngine look at its public fields on
 * every call, so a field changed between two runs, or inside a callback, takes effect at the next
 * call.
 */
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backup/archive_engine.h"
#include "util/file/message_box.h"

namespace backup_test {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, so a missing file and an empty one look the
// same here.
inline std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const fs::path& path, const std::string& bytes)
{
    // The folders above the file are made first, because an ofstream does not create them and
    // would silently write nothing.
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Every file below a folder: relative path -> contents.
inline std::map<std::string, std::string> ReadTree(const fs::path& root)
{
    std::map<std::string, std::string> tree;
    // The directory iterator throws on a missing root; this way an absent folder reads as an empty
    // tree.
    if (!fs::exists(root))
        return tree;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        // Folders get no key of their own, so an empty subfolder does not show up in a comparison.
        if (entry.is_regular_file())
            tree[fs::relative(entry.path(), root).generic_string()] = ReadBytes(entry.path());
    }
    return tree;
}

inline bool TreeHasTempFiles(const fs::path& root)
{
    for (const auto& [name, bytes] : ReadTree(root)) {
        // The key is the whole relative path, so a marker in a folder's name counts too, provided
        // the folder holds a file.
        if (name.find("~PBTMP~") != std::string::npos || name.find("~PBOLD~") != std::string::npos)
            return true;
    }
    return false;
}

// A fresh folder per test, removed afterwards.
class CTempDir
{
public:
    CTempDir()
    {
        // mkdtemp replaces the X characters in place, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/backup_test_XXXXXX";
        m_path = ::mkdtemp(pattern);
    }
    ~CTempDir()
    {
        std::error_code ec;
        // Access is given back before the removal, since entries cannot be deleted from a folder
        // that lacks write permission.
        for (const auto& entry : fs::recursive_directory_iterator(m_path, ec))
            ::chmod(entry.path().c_str(), 0755);
        fs::remove_all(m_path, ec);
    }
    const fs::path& Path() const { return m_path; }
    // Creates the folder and returns it with a closing slash. CTestEngine relies on that slash, as
    // it appends "vol1/" straight to its folder.
    std::string Folder(const std::string& sub = "") const
    {
        fs::path p = sub.empty() ? m_path : m_path / sub;
        fs::create_directories(p);
        return p.string() + "/";
    }

private:
    fs::path m_path;
};

// Collects every message box; answers with the scripted button or the first.
class CRecordingPresenter : public IMessagePresenter
{
public:
    void Beep() override {}
    int ShowMessageBox(CMessageBoxRequest& request) override
    {
        texts.push_back(request.text);
        return answer ? answer(request) : 1;
    }
    // Text dialogs are answered but not recorded, so Saw does not find them.
    int ShowTextDialog(const CTextDialogRequest&) override { return 1; }
    // Matches any part of a recorded text, so a distinctive fragment is enough.
    bool Saw(const std::string& text) const
    {
        for (const auto& t : texts)
            if (t.find(text) != std::string::npos)
                return true;
        return false;
    }

    std::vector<std::string> texts;
    std::function<int(CMessageBoxRequest&)> answer;
};

// An engine on media of a fixed size: every volume is a fresh medium of
// `capacity` bytes in `folder` (or in folder/vol<n>/ with separate media).
class CTestEngine : public CPBackup
{
public:
    CTestEngine(int mode, std::string folder) : CPBackup(mode), m_folder(std::move(folder)) {}

    uint64_t capacity = UINT64_MAX;
    bool separateMedia = false;
    int lastVolume = 1;          // the volume a restore asks for as "the last"
    int maxVolumePrompts = 50;   // then the prompt is cancelled
    int volumePrompts = 0;
    bool fixedTimes = true;
    std::function<int(const std::string&, const std::string&)> fileAnswer;
    std::function<int(const std::string&, const std::string&)> submoduleAnswer;
    std::function<int(uint64_t, uint64_t)> progress;
    std::string mappedPrefix;

    using CPBackup::FindVolumeFiles;

protected:
    std::string GetVolumeFolder(int volume) override
    {
        // With a limit of 50, calls 1 to 50 get a folder and call 51 an empty string, which ends a
        // run that would otherwise keep prompting. The count is not reset between runs on the same
        // engine.
        if (++volumePrompts > maxVolumePrompts)
            return {};
        if (!separateMedia)
            return m_folder;
        // A volume of -1 means the last one: with lastVolume 3 the folder is "vol3/".
        const int n = volume == -1 ? lastVolume : volume;
        const std::string folder = m_folder + "vol" + std::to_string(n) + "/";
        std::filesystem::create_directories(folder);
        return folder;
    }
    uint64_t GetFreeSpace(const std::string&) override
    {
        // Computed from the bytes of the current volume, not asked from the disk. With a capacity
        // of 1000 and 400 bytes used, 600 remain; at 1000 or more the result is 0, as the unsigned
        // subtraction would wrap.
        const uint64_t used = CurrentVolumeBytes();
        return capacity == UINT64_MAX ? capacity : (used >= capacity ? 0 : capacity - used);
    }
    bool ReadSourceTimes(const std::string& path, CFileTimes& times) override
    {
        // The real times are read first so that an unreadable file still fails; only then are they
        // replaced by fixed ones, which keeps the output independent of when the test ran.
        if (!CPBackup::ReadSourceTimes(path, times))
            return false;
        if (fixedTimes) {
            times.creation = CClockReading{2023, 12, 31, 23, 59, 58};
            times.modification = CClockReading{2024, 1, 1, 7, 5, 9};
        }
        return true;
    }
    int AskRestoreFile(const std::string& folder, const std::string& name) override
    {
        return fileAnswer ? fileAnswer(folder, name) : 6;
    }
    int AskRestoreSubmodule(const std::string& module, const std::string& sub) override
    {
        return submoduleAnswer ? submoduleAnswer(module, sub) : 6;
    }
    int OnProgress(const std::string&, const std::string&, const std::string&, const std::string&, uint64_t done,
                   uint64_t total) override
    {
        return progress ? progress(done, total) : 1;
    }
    std::string MapRestoredFileName(const std::string& name) override { return mappedPrefix + name; }
    void OnFinished() override {}

private:
    std::string m_folder;
};

} // namespace backup_test
