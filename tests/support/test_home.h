#pragma once

// The user's folders of a test run ($XDG_DATA_HOME, $XDG_CONFIG_HOME,
// $XDG_STATE_HOME, $XDG_CACHE_HOME) point into a temporary folder of the
// run's own, so what the program writes there (its settings file, window
// places, the last opened closing, logs) never reaches the user's files.
// $TMPDIR points there too: the folders tests make under the temporary
// folder by their process id start empty even when a run that was killed
// left a folder of the same name behind. The folder is removed when the run
// ends.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class CTestUserFolders
{
public:
    explicit CTestUserFolders(const char* kind) : m_folder(MakeFolder(kind))
    {
        std::error_code error;
        Point("TMPDIR", "tmp");
        Point("XDG_DATA_HOME", "data");
        Point("XDG_CONFIG_HOME", "config");
        Point("XDG_STATE_HOME", "state");
        Point("XDG_CACHE_HOME", "cache");
        // The documents folder is named in the settings folder's user-dirs.dirs.
        const std::filesystem::path documents = m_folder / "documents";
        std::filesystem::create_directories(documents, error);
        std::ofstream(m_folder / "config" / "user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"" << documents.string()
                                                              << "\"\n";
    }
    ~CTestUserFolders()
    {
        std::error_code error;
        std::filesystem::remove_all(m_folder, error);
    }
    CTestUserFolders(const CTestUserFolders&) = delete;
    CTestUserFolders& operator=(const CTestUserFolders&) = delete;

private:
    // A new folder of a name no other run has; the process id names it only
    // when no such folder can be made, after what was there is removed.
    static std::filesystem::path MakeFolder(const char* kind)
    {
        const std::filesystem::path base = std::filesystem::temp_directory_path();
        const std::string prefix = std::string("tamrell-test-") + kind + "-";
        std::string pattern = (base / (prefix + "XXXXXX")).string();
        if (::mkdtemp(pattern.data()) != nullptr)
            return pattern;
        const std::filesystem::path folder = base / (prefix + std::to_string(::getpid()));
        std::error_code error;
        std::filesystem::remove_all(folder, error);
        return folder;
    }

    void Point(const char* variable, const char* name)
    {
        const std::filesystem::path folder = m_folder / name;
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        ::setenv(variable, folder.c_str(), 1);
    }

    std::filesystem::path m_folder;
};
