/*
 * Gives file tests a fresh folder and an environment that is put back afterwards. SetUp creates
 * the folder, saves six variables and only then overwrites four of them; TearDown replays the
 * saved list and deletes the folder. Path and WriteFile build on m_root, so they need SetUp to
 * have run. A derived class that overrides either step must call the base version too.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>
#include <fstream>
#include <string>

// A private scratch folder per test, with the user folders (settings, state,
// data, temp) pointed into it so tests never touch the real home folder.
class CTempFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tamrell-test-XXXXXX").string();
        // mkdtemp replaces the X characters inside pattern itself, so the string holds the real
        // folder name afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_root = pattern + "/";
        for (const char* name :
             {"XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME", "TMPDIR", "HOME", "PDFTEMP"})
        {
            const char* old = std::getenv(name);
            // An unset variable is kept as nullopt, distinct from one set to empty text, so
            // TearDown knows to unset it again.
            m_saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        }
        Set("XDG_CONFIG_HOME", m_root + "config");
        Set("XDG_STATE_HOME", m_root + "state");
        Set("XDG_DATA_HOME", m_root + "data");
        std::filesystem::create_directories(m_root + "tmp");
        Set("TMPDIR", m_root + "tmp");
    }

    void TearDown() override
    {
        for (const auto& [name, value] : m_saved)
        {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        std::error_code error;
        // Cleanup still works after a test has taken away its owner rights to the folder; the
        // error_code overloads do not throw on file system errors.
        std::filesystem::permissions(m_root, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, error);
        std::filesystem::remove_all(m_root, error);
    }

    static void Set(const char* name, const std::string& value) { setenv(name, value.c_str(), 1); }

    // Path below the scratch folder.
    std::string Path(const std::string& relative) const { return m_root + relative; }

    std::string WriteFile(const std::string& relative, const std::string& bytes) const
    {
        const std::string path = Path(relative);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // The temporary stream closes at the end of this statement, so the bytes are written
        // before the path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    static std::string ReadFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    static bool Exists(const std::string& path)
    {
        std::error_code error;
        // Links are not followed, so a dangling link counts as existing.
        return std::filesystem::symlink_status(path, error).type() !=
               std::filesystem::file_type::not_found;
    }

    std::string m_root;

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};
