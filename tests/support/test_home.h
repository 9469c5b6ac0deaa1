#pragma once

// The user's folders of a test run ($XDG_DATA_HOME, $XDG_CONFIG_HOME,
// $XDG_STATE_HOME, $XDG_CACHE_HOME) point into a temporary folder of the
// run's own, so what the program writes there (its settings file, window
// places, the last opened closing, logs) never reaches the user's files.
// The folder is removed when the run ends.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class CTestUserFolders
{
public:
    explicit CTestUserFolders(const char* kind)
        : m_folder(std::filesystem::temp_directory_path() /
                   (std::string("tamrell-test-") + kind + "-" + std::to_string(::getpid())))
    {
        std::error_code error;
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
    void Point(const char* variable, const char* name)
    {
        const std::filesystem::path folder = m_folder / name;
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        ::setenv(variable, folder.c_str(), 1);
    }

    std::filesystem::path m_folder;
};
