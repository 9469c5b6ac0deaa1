#include "closing/settings/start_parameters.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "closing/settings/app_settings.h"
#include "util/file/message_box.h"
#include "util/value/codepage.h"

namespace
{
namespace fs = std::filesystem;

class RecordingPresenter : public IMessagePresenter
{
public:
    void Beep() override {}
    int ShowMessageBox(CMessageBoxRequest& request) override
    {
        texts.push_back(request.text);
        return 1;
    }
    int ShowTextDialog(const CTextDialogRequest&) override { return 1; }
    std::vector<std::string> texts;
};

std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class StartParametersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_root = fs::temp_directory_path() /
                 ("tamrell-start-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        m_client = m_root / "klient";
        fs::create_directories(m_client);
        CAppFolderRoots roots;
        roots.commonData = (m_root / "data").string() + "/";
        roots.userSettings = (m_root / "config").string() + "/";
        roots.documents = (m_root / "dok").string() + "/";
        m_settings = std::make_unique<CAppSettings>(roots, (m_root / "s.ini").string(), "TRVX Tamrell");
    }
    void TearDown() override { fs::remove_all(m_root); }

    std::string ClientFolder() const { return m_client.string() + "/"; }
    void PutIni(const std::string& bytes) { std::ofstream(m_client / "@Param.ini", std::ios::binary) << bytes; }
    std::string FullIni() const { return ReadBytes(TAMRELL_TEST_DATA_DIR "/settings/param_full.ini"); }
    // The file with a signature section: the digest covers every byte but
    // the line that holds it.
    static std::string Signed(const std::string& text)
    {
        const std::string unsignedPart = text + "[Signatur]\r\n";
        bool has = false;
        std::string old;
        const std::string digest = ComputeParameterFileDigest(unsignedPart, has, old);
        EXPECT_FALSE(has);
        return unsignedPart + "MD5=" + digest + "\r\n";
    }
    bool Read(std::vector<std::string> args)
    {
        m_args = std::move(args);
        m_flags = {};
        CScopedMessagePresenter scoped(&m_boxes);
        return ReadStartParameters(m_data, m_args, m_flags, *m_settings);
    }

    fs::path m_root;
    fs::path m_client;
    std::unique_ptr<CAppSettings> m_settings;
    CKHAppData m_data;
    std::vector<std::string> m_args;
    CStartParameterFlags m_flags;
    RecordingPresenter m_boxes;
};
} // namespace

TEST_F(StartParametersTest, WithoutKOptionTheStartIsStandAlone)
{
    PutIni(FullIni());
    // A "-k" inside a path is no option.
    ASSERT_TRUE(Read({"/hem/Nord-Kemi/2024/bin", ClientFolder()}));
    EXPECT_TRUE(m_flags.standAlone);
    EXPECT_EQ(m_root.string() + "/data/Tamrell/", m_data.m_dataFolder);
    EXPECT_EQ((std::vector<std::string>{"/hem/Nord-Kemi/2024/bin", ClientFolder()}), m_args);
    EXPECT_TRUE(fs::exists(m_client / "@Param.ini"));
}

TEST_F(StartParametersTest, ReadsTheWholeParameterFile)
{
    const std::string bytes = FullIni();
    ASSERT_GT(bytes.size(), 6000u);
    PutIni(bytes);
    std::ofstream(m_client / "@Param.dat") << "gammal\r\n";
    m_data.m_board.push_back({});
    m_data.m_board.back().personalNumber = "19700101-1234";
    m_data.m_board.back().SetFlag(15, true);
    m_data.m_board.back().SetFlag(13, true);

    ASSERT_TRUE(Read({"/bolag/2024", "-k", "Nyckel-77", ClientFolder()})) << m_boxes.texts.size();
    EXPECT_FALSE(m_flags.standAlone);
    EXPECT_TRUE(m_flags.pemraLink);
    EXPECT_EQ(std::vector<std::string>{"/bolag/2024"}, m_args);
    EXPECT_EQ("-k Nyckel-77 " + ClientFolder(), m_data.m_kOption);

    EXPECT_EQ("Bygg & Söner AB", m_data.m_companyName); // Windows-1252 on disk
    EXPECT_EQ(m_data.m_companyName, m_data.m_reportCompanyName);
    EXPECT_EQ("1042", m_data.m_customerNumber);
    EXPECT_EQ("556677-8899", m_data.m_orgNo.ToText(0));
    EXPECT_EQ("12,50", m_data.m_nominalA);
    EXPECT_EQ(1, m_data.m_companyForm);
    EXPECT_EQ(1, m_data.m_readWrite);
    // Past 6000 bytes: still read, and kept whole for a restore.
    EXPECT_EQ("{A1B2}", m_data.m_bureauId);
    EXPECT_EQ(bytes, m_data.m_rawParameterText);

    // Board: empty first name skipped, no role and no flag dropped.
    ASSERT_EQ(3u, m_data.m_board.size());
    EXPECT_EQ(1, m_data.m_board[0].role);
    EXPECT_TRUE(m_data.m_board[0].GetFlag(9));
    // Flags 13-15 never come from the file, nor from the record's earlier
    // members: the program's board list keeps them (RebuildBoardFromStartData).
    EXPECT_FALSE(m_data.m_board[0].GetFlag(15));
    EXPECT_FALSE(m_data.m_board[0].GetFlag(13));
    EXPECT_EQ(5, m_data.m_board[1].role);
    EXPECT_TRUE(m_data.m_board[2].GetFlag(12));

    // Both files are gone once read; the restore brings the whole one back.
    EXPECT_FALSE(fs::exists(m_client / "@Param.ini"));
    EXPECT_FALSE(fs::exists(m_client / "@Param.dat"));
    ASSERT_TRUE(RestoreParameterFile(m_data));
    EXPECT_EQ(bytes, ReadBytes(m_client / "@Param.ini"));
    EXPECT_TRUE(m_boxes.texts.empty());
}

// The member count only says how many sections to look for: members come
// from the "Styrelse <n>" sections that exist up to it. A count no board can
// have is left out: then the sections a board can have are read.
TEST_F(StartParametersTest, BoardCountIsBoundedByTheSectionsThatExist)
{
    struct Case
    {
        const char* count;
        const char* extra; // appended to the file
        std::vector<std::string> firstNames;
    };
    const Case cases[] = {
        {"AntalStyrelse=2000000000", "", {"Anna", "Bo", "Dan"}},
        {"AntalStyrelse=2147483647", "[Styrelse 2147483647]\r\nFornamn=Sist\r\nVD=1\r\n", {"Anna", "Bo", "Dan"}},
        {"AntalStyrelse=2", "", {"Anna", "Bo"}},
        {"AntalStyrelse=5", "[Styrelse 6]\r\nFornamn=Efter\r\nVD=1\r\n[Styrelse 05]\r\nFornamn=Noll\r\nVD=1\r\n",
         {"Anna", "Bo", "Dan"}},
        {"AntalStyrelse=-3", "", {"Anna", "Bo", "Dan"}},
        {"AntalStyrelse=0", "", {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.count);
        std::string bytes = FullIni();
        const size_t at = bytes.find("AntalStyrelse=5");
        ASSERT_NE(at, std::string::npos);
        bytes.replace(at, std::string("AntalStyrelse=5").size(), c.count);
        PutIni(bytes + c.extra);
        m_data = CKHAppData();
        ASSERT_TRUE(Read({"/bolag/2024", "-k", "Nyckel-77", ClientFolder()}));
        std::vector<std::string> names;
        for (const CStartBoardMember& member : m_data.m_board)
            names.push_back(member.firstName);
        EXPECT_EQ(names, c.firstNames);
    }
}

TEST_F(StartParametersTest, RefusedStarts)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> args;
        bool putIni;
    };
    const std::string folder = ClientFolder();
    std::string noSlash = folder;
    noSlash.pop_back();
    const Case cases[] = {
        {"capital K", {"-K", "Nyckel-77", folder}, true},
        {"no folder", {"-k", "Nyckel-77"}, true},
        {"key differs in case", {"-k", "nyckel-77", folder}, true},
        {"folder without '/'", {"-k", "Nyckel-77", noSlash}, true},
        {"no parameter file", {"-k", "Nyckel-77", folder}, false},
    };
    for (const Case& c : cases)
    {
        fs::remove(m_client / "@Param.ini");
        if (c.putIni)
            PutIni(FullIni());
        EXPECT_FALSE(Read(c.args)) << c.what;
        EXPECT_FALSE(m_flags.standAlone) << c.what;
        EXPECT_EQ("", m_data.m_companyName) << c.what;
    }
}

// A file that cannot start the program is refused before anything is
// deleted: it stays as it was, with the value it lacks named.
TEST_F(StartParametersTest, FileWithoutAValueTheStartNeedsIsKeptAndTheValueNamed)
{
    const struct
    {
        const char* line; // taken out of the full file
        const char* named;
    } cases[] = {
        {"KlientExe=/opt/klient/klient.exe\r\n", "KlientExe"},
        {"KundNr=1042\r\n", "KundNr"},
        {"StartParam=Nyckel-77\r\n", "StartParam"},
    };
    for (const auto& c : cases)
    {
        m_boxes.texts.clear();
        m_data = CKHAppData();
        std::string ini = FullIni();
        const size_t at = ini.find(c.line);
        ASSERT_NE(std::string::npos, at) << c.named;
        ini.erase(at, std::string(c.line).size());
        PutIni(ini);
        std::ofstream(m_client / "@Param.dat") << "gammal\r\n";
        EXPECT_FALSE(Read({"-k", "Nyckel-77", ClientFolder()})) << c.named;
        EXPECT_EQ(ini, ReadBytes(m_client / "@Param.ini")) << c.named;
        EXPECT_TRUE(fs::exists(m_client / "@Param.dat")) << c.named;
        EXPECT_EQ("", m_data.m_customerNumber) << c.named;
        ASSERT_EQ(1u, m_boxes.texts.size()) << c.named;
        EXPECT_EQ("Parameterfilen '" + ClientFolder() + "@Param.ini' saknar värdet " + c.named +
                      " i avsnittet [Klient]. Inga startuppgifter har lästs in och filen har lämnats kvar.",
                  m_boxes.texts[0]);
    }

    // Another start's key: refused too, and the file stays for that start.
    PutIni(FullIni());
    EXPECT_FALSE(Read({"-k", "Nyckel-78", ClientFolder()}));
    EXPECT_TRUE(fs::exists(m_client / "@Param.ini"));
}

TEST_F(StartParametersTest, SignatureIsCheckedWherePresent)
{
    const std::string signedIni = Signed(FullIni());
    PutIni(signedIni);
    ASSERT_TRUE(Read({"-k", "Nyckel-77", ClientFolder()}));
    EXPECT_EQ("1042", m_data.m_customerNumber);

    // One changed byte: refused with the file named, nothing read or deleted.
    m_data = CKHAppData();
    std::string changed = signedIni;
    changed.replace(changed.find("KundNr=1042"), 11, "KundNr=1043");
    PutIni(changed);
    EXPECT_FALSE(Read({"-k", "Nyckel-77", ClientFolder()}));
    EXPECT_EQ("", m_data.m_customerNumber);
    EXPECT_TRUE(fs::exists(m_client / "@Param.ini"));
    ASSERT_EQ(1u, m_boxes.texts.size());
    EXPECT_EQ("Parameterfilen '" + ClientFolder() +
                  "@Param.ini' är skadad: kontrollsumman stämmer inte med innehållet. Inga startuppgifter har "
                  "lästs in.",
              m_boxes.texts[0]);
}

TEST_F(StartParametersTest, DamagedFilesAreRefused)
{
    const std::string full = FullIni();
    const struct
    {
        const char* what;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"line without '='", full + "Trasig rad\r\n", "saknar likhetstecken"},
        {"open section", "[Klient\r\n" + full, "avslutande hakparentes"},
        {"binary", full + std::string("\0\0", 2), "ogiltiga tecken"},
        {"short digest", full + "[Signatur]\r\nMD5=abc\r\n", "32 hexadecimala"},
    };
    for (const auto& c : cases)
    {
        m_boxes.texts.clear();
        PutIni(c.bytes);
        EXPECT_FALSE(Read({"-k", "Nyckel-77", ClientFolder()})) << c.what;
        EXPECT_TRUE(fs::exists(m_client / "@Param.ini")) << c.what;
        ASSERT_EQ(1u, m_boxes.texts.size()) << c.what;
        EXPECT_NE(m_boxes.texts[0].find("'" + ClientFolder() + "@Param.ini'"), std::string::npos);
        EXPECT_NE(m_boxes.texts[0].find(c.reason), std::string::npos) << m_boxes.texts[0];
    }
}

// Values that their fields cannot hold are named by line and left out; the
// rest of the file is read.
TEST_F(StartParametersTest, ValuesOutsideTheirFieldsAreNamedByLineAndLeftOut)
{
    const std::string full = FullIni();
    const struct
    {
        const char* from;
        const char* to;
        const char* named; // the key or section named in the message
        int line;          // its line in param_full.ini
    } cases[] = {
        {"AntalStyrelse=5", "AntalStyrelse=2147483647", "AntalStyrelse", 19},
        {"AntalStyrelse=5", "AntalStyrelse=-7", "AntalStyrelse", 19},
        {"NominelltA=12.50", "NominelltA=1e308", "NominelltA", 18},
        {"Rakar=0101-1231", "Rakar=9999-0000", "Rakar", 10},
        {"OrgNr=556677-8899", "OrgNr=12345678901234567890", "OrgNr", 9},
        {"[Styrelse 2]", "[Styrelse 2147483647]", "[Styrelse 2147483647]", 30},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.to);
        std::string ini = full;
        ini.replace(ini.find(c.from), std::string(c.from).size(), c.to);
        PutIni(ini);
        m_boxes.texts.clear();
        m_data = CKHAppData();
        ASSERT_TRUE(Read({"-k", "Nyckel-77", ClientFolder()}));
        ASSERT_EQ(m_boxes.texts.size(), 1u);
        const std::string& text = m_boxes.texts[0];
        EXPECT_NE(text.find("'" + ClientFolder() + "@Param.ini'"), std::string::npos) << text;
        EXPECT_NE(text.find("rad " + std::to_string(c.line) + ": " + c.named), std::string::npos) << text;
        const std::string value = std::string(c.to).substr(std::string(c.to).find('=') + 1);
        if (value != c.to)
        {
            // The file's path is named too, and a process number in it may
            // hold the value's digits: the rest of the message must not.
            std::string withoutPath = text;
            const std::string quotedPath = "'" + ClientFolder() + "@Param.ini'";
            if (const size_t at = withoutPath.find(quotedPath); at != std::string::npos)
                withoutPath.erase(at, quotedPath.size());
            EXPECT_EQ(withoutPath.find(value), std::string::npos) << "no value is shown";
        }
        EXPECT_EQ(m_data.m_companyName, "Bygg & Söner AB") << "the rest is read";
    }
    // What was left out is empty.
    std::string ini = full;
    ini.replace(ini.find("NominelltA=12.50"), 16, "NominelltA=1e308");
    ini.replace(ini.find("Rakar=0101-1231"), 15, "Rakar=9999-0000");
    PutIni(ini);
    m_data = CKHAppData();
    ASSERT_TRUE(Read({"-k", "Nyckel-77", ClientFolder()}));
    EXPECT_EQ(m_data.m_nominalA, "");
    EXPECT_EQ(m_data.m_fiscalYear, "");
    EXPECT_EQ(m_data.m_boardCount, "5");
}

TEST_F(StartParametersTest, PrivatePersonIsRefusedWithItsMessage)
{
    std::string ini = FullIni();
    ini.replace(ini.find("KundTyp=a"), 9, "KundTyp=P");
    PutIni(ini);
    EXPECT_FALSE(Read({"-k", "Nyckel-77", ClientFolder()}));
    EXPECT_TRUE(m_flags.automation);
    EXPECT_TRUE(fs::exists(m_client / "@Param.ini"));
    ASSERT_EQ(1u, m_boxes.texts.size());
    EXPECT_EQ(0u, m_boxes.texts[0].find("Du har i Larnex Gelvik valt företagsform; Privatperson."));
}

TEST_F(StartParametersTest, LineFileOfOlderVersions)
{
    std::string lines = "ignoreras\r\n/opt/klient.exe\r\n/bas\r\n77\r\n556677-8899\r\n0101-1231\r\nLinje AB\r\n";
    std::ofstream(m_client / "@Param.dat", std::ios::binary) << EncodeFromUtf8(lines, ECodePage::Windows1252);
    // The line file carries no start key: it cannot match one.
    EXPECT_FALSE(Read({"-k", "Nyckel-77", ClientFolder()}));
    EXPECT_FALSE(fs::exists(m_client / "@Param.dat"));

    // Written back for an older version: 31 lines, 13 per board member, the
    // access letter and the accounting program.
    CKHAppData data;
    data.m_parameterFilePath = ClientFolder() + "@Param.ini";
    data.m_companyName = "Linje AB";
    data.m_boardCount = "2";
    data.m_readWrite = 0;
    data.m_accountingProgramPath = "/opt/bokf";
    ASSERT_TRUE(WriteLineFile(data, "Första"));
    const std::string written = ReadBytes(m_client / "@Param.Dat");
    size_t count = 0;
    for (size_t at = written.find("\r\n"); at != std::string::npos; at = written.find("\r\n", at + 2))
        ++count;
    EXPECT_EQ(31u + 26u + 3u, count);
    EXPECT_EQ(0u, written.find(EncodeFromUtf8("Första\r\n", ECodePage::Windows1252)));
    EXPECT_NE(written.find("\r\nR\r\n/opt/bokf\r\n"), std::string::npos);
}
