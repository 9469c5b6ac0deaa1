#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

// A temporary data folder with the test company written by the program's
// own tool; removed again at the end. The closing lies in the company's
// "Tamrell" folder, the folder test mode is started on (DataFolder), as the
// client-manager program's companies keep their closings:
//
//   <root>/testdata/556677-8899/BOLAG.BIN
//   <root>/testdata/556677-8899/Tamrell/Bokslut 2025/
//
// The stand-alone layout keeps the closing in the company folder, and the
// data folder is the one the company folders lie in:
//
//   <root>/testdata/556677-8899/Bokslut 2025/
//
// The programs these tests start have no report templates installed, so the
// company is written without its annual report unless asked for one (a test
// that installs the shipped templates itself).
class CTestCompanyFolder
{
public:
    enum class ELayout
    {
        TestMode,
        StandAlone,
    };

    // The year's result is booked unless `Unbooked` is asked for (a closing
    // one step short of finished, whose balance sheet does not balance).
    enum class EResult
    {
        Booked,
        Unbooked,
    };

    // With `withReport` the closing also gets its annual report.
    explicit CTestCompanyFolder(ELayout layout, bool withReport) : CTestCompanyFolder(layout, EResult::Booked, withReport) {}

    explicit CTestCompanyFolder(ELayout layout = ELayout::TestMode, EResult result = EResult::Booked,
                                bool withReport = false)
        : m_layout(layout)
    {
        m_root = std::filesystem::temp_directory_path() /
                 ("tamrell-start-" + std::to_string(::getpid()) + "-" + std::to_string(++s_count));
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(ClientDataFolder());
        const std::string command = std::string("\"") + TAMRELL_MAKE_TEST_COMPANY + "\" \"" +
                                    ClientDataFolder() + "\"" +
                                    (m_layout == ELayout::TestMode ? " --client" : "") +
                                    (result == EResult::Unbooked ? " --unbooked" : "") +
                                    (withReport ? "" : " --no-report") + " >/dev/null";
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
    // The folder the company folders lie in.
    std::string ClientDataFolder() const { return (m_root / "testdata").string(); }
    // The test company's folder, with a final '/'.
    std::string CompanyFolder() const { return ClientDataFolder() + "/556677-8899/"; }
    // The data folder: test mode's ("-sim"), the company's closings folder;
    // stand-alone, the folder the company folders lie in.
    std::string DataFolder() const
    {
        return m_layout == ELayout::TestMode ? CompanyFolder() + "Tamrell" : ClientDataFolder();
    }
    std::string ClosingFolder() const { return DataFolder() + "/Bokslut 2025"; }

private:
    ELayout m_layout;
    std::filesystem::path m_root;
    bool m_written = false;
    static inline int s_count = 0;
};
