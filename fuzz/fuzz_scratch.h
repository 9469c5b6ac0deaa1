#pragma once

// The temporary folder of one fuzz run. Every target writes its scratch
// files under TMPDIR; the run points TMPDIR at a fresh folder of its own
// (under the TMPDIR it was given) and removes it at the end, and a target
// that leaves anything in it (a file, or a folder other than the program's
// own private temporary folder, empty) fails the run: each input removes
// what it made, and a file kept from input to input is made by InputPath
// (fuzz_support.h), which removes it when the process ends. The timed
// libFuzzer runs do the same in run_fuzzer.cmake.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <set>

namespace fuzz
{
// The input files a process made (InputPath), removed when it ends, and by
// the replay driver before it looks for what the targets left.
class CInputFiles
{
public:
    ~CInputFiles() { RemoveAll(); }
    // A file or folder; given again, it is kept once.
    void Add(const std::string& path) { m_paths.insert(path); }
    void RemoveAll()
    {
        std::error_code ignored;
        for (const std::string& path : m_paths)
            std::filesystem::remove_all(path, ignored);
        m_paths.clear();
    }

private:
    std::set<std::string> m_paths;
};

inline CInputFiles& InputFiles()
{
    static CInputFiles files;
    return files;
}

class CScratchFolder
{
public:
    CScratchFolder()
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp != nullptr && *tmp == '/' ? tmp : "/tmp") + "/fuzz_run_XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr)
            return;
        m_root = pattern;
        ::setenv("TMPDIR", m_root.c_str(), 1);
    }
    ~CScratchFolder()
    {
        std::error_code ignored;
        if (!m_root.empty())
            std::filesystem::remove_all(m_root, ignored);
    }
    CScratchFolder(const CScratchFolder&) = delete;
    CScratchFolder& operator=(const CScratchFolder&) = delete;

    bool Made() const { return !m_root.empty(); }

    // Names what the targets left and answers false when they left anything.
    bool LeftEmpty() const
    {
        InputFiles().RemoveAll();
        int left = 0;
        std::error_code error;
        for (std::filesystem::recursive_directory_iterator it(m_root, error), end; !error && it != end;
             it.increment(error))
        {
            if (it->is_directory(error) && !it->is_symlink(error) && IsProgramFolder(it->path()) &&
                std::filesystem::is_empty(it->path(), error))
                continue;
            if (it->is_directory(error) && !it->is_symlink(error) && !std::filesystem::is_empty(it->path(), error))
                continue; // what lies in it is named
            std::fprintf(stderr, "left in the temporary folder: %s\n", it->path().c_str());
            ++left;
        }
        return left == 0;
    }

private:
    // The program's own private temporary folder ("tamrell2025-<uid>",
    // GetTempFolder), made once and kept, as the program keeps it.
    bool IsProgramFolder(const std::filesystem::path& path) const
    {
        return path.parent_path() == m_root && path.filename() == "tamrell2025-" + std::to_string(::geteuid());
    }

    std::string m_root;
};
} // namespace fuzz
