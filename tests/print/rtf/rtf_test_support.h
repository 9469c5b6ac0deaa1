/*
 * Gives a test its own folder under the system's temporary directory, named from the test's name
 * and the process id, and deletes it with its content when the object goes.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// A private folder per test for the RTF files written.
class RtfTempFolder
{
public:
    explicit RtfTempFolder(const std::string& name)
        : m_folder(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(getpid())))
    {
        // An earlier run that was killed may have left files under the same process id.
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
    }
    ~RtfTempFolder() { std::filesystem::remove_all(m_folder); }

    std::string Path(const std::string& file) const { return (m_folder / file).string(); }
    const std::filesystem::path& Folder() const { return m_folder; }

    static std::string Slurp(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

private:
    std::filesystem::path m_folder;
};
