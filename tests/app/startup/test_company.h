#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

// A temporary data folder with the test company written by the program's
// own tool; removed again at the end. The programs these tests start have
// no report templates installed, so the company is written without its
// annual report.
class CTestCompanyFolder
{
public:
    CTestCompanyFolder()
    {
        m_root = std::filesystem::temp_directory_path() /
                 ("tamrell-start-" + std::to_string(::getpid()) + "-" + std::to_string(++s_count));
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root / "testdata");
        const std::string command = std::string("\"") + TAMRELL_MAKE_TEST_COMPANY + "\" \"" +
                                    DataFolder() + "\" --no-report >/dev/null";
        m_written = std::system(command.c_str()) == 0;
    }
    ~CTestCompanyFolder()
    {
        std::error_code error;
        std::filesystem::current_path(std::filesystem::temp_directory_path(), error);
        std::filesystem::remove_all(m_root, error);
    }
    CTestCompanyFolder(const CTestCompanyFolder&) = delete;
    CTestCompanyFolder& operator=(const CTestCompanyFolder&) = delete;

    bool Written() const { return m_written; }
    std::filesystem::path Root() const { return m_root; }
    std::string DataFolder() const { return (m_root / "testdata").string(); }
    std::string ClosingFolder() const { return DataFolder() + "/556677-8899/Bokslut 2025"; }

private:
    std::filesystem::path m_root;
    bool m_written = false;
    static inline int s_count = 0;
};
