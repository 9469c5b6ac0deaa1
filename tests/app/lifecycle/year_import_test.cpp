#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "accounts/konto_hanterare.h"
#include "accounts/local_mapping_service.h"
#include "accounts/mapping_service.h"
#include "app/lifecycle/year_import.h"
#include "tests/support/cheque_mapping_table.h"
#include "tests/util/file/scripted_presenter.h"
#include "tests/util/file/temp_folder_fixture.h"

namespace fs = std::filesystem;

namespace
{
class YearImportTest : public CTempFolderTest
{
protected:
    // The mapping table of the year 2025 that puts the cheque account 1930
    // on base account 1510, stored by the service in its folder; its path.
    std::string SaveChequeTable(CLocalMappingService& service, const std::string& folder)
    {
        EXPECT_TRUE(SaveChequeMappingTable(service, folder + "/", "2025-01-01", "2025-12-31"));
        std::string saved;
        for (const auto& entry : fs::directory_iterator(folder))
            saved = entry.path().string();
        return saved;
    }

    CScriptedPresenter m_presenter;
    CScopedMessagePresenter m_scope{&m_presenter};
};
} // namespace

// The year's files come back as full paths in the folder, with the year's
// dates for the message when one is missing.
TEST_F(YearImportTest, TheYearsFilesAsFullPaths)
{
    std::ofstream(Path("a.se"), std::ios::binary) << "#FLAGGA 0\r\n#SIETYP 2\r\n#RAR 0 20250101 20251231\r\n";
    std::ofstream(Path("Kopplingstabell_20250101_20251231.IKT")) << "x";
    const startguide::SYearImport found = yearimport::FindYearFiles(Path(""), "2025-01-01", "2025-12-31");
    EXPECT_EQ(found.sieFile, Path("a.se"));
    EXPECT_EQ(found.mappingFile, Path("Kopplingstabell_20250101_20251231.IKT"));
    EXPECT_FALSE(found.several);
    EXPECT_EQ(found.folder, Path(""));

    const startguide::SYearImport none = yearimport::FindYearFiles(Path(""), "2024-01-01", "2024-12-31");
    EXPECT_TRUE(none.sieFile.empty());
    EXPECT_TRUE(none.mappingFile.empty());
    EXPECT_EQ(none.start, "2024-01-01");
    EXPECT_EQ(none.end, "2024-12-31");
}

// A stored mapping table maps the accounts; a file that holds none, and a
// closing without accounts, give false.
TEST_F(YearImportTest, TheMappingTableMapsTheAccountsOrFails)
{
    const std::string folder = Path("mapping");
    fs::create_directories(folder);
    CLocalMappingService service(TAMRELL_MAPPING_DATA_DIR, folder + "/");
    std::string error;
    ASSERT_TRUE(service.LoadData(error)) << error;
    SetMappingService(&service);
    const std::string saved = SaveChequeTable(service, folder);
    ASSERT_FALSE(saved.empty());

    CKontoHanterare accounts;
    accounts.GetOrCreateKonto(1930);
    EXPECT_TRUE(yearimport::LoadYearMappingTable(&accounts, saved));
    EXPECT_EQ(accounts.FindKonto(1930)->m_baskonto, 1510);

    const std::string broken = folder + "/Kopplingstabell_20240101_20241231.IKT";
    std::ofstream(broken) << "ingen tabell";
    CKontoHanterare other;
    other.GetOrCreateKonto(1930);
    EXPECT_FALSE(yearimport::LoadYearMappingTable(&other, broken));
    EXPECT_EQ(other.FindKonto(1930)->m_baskonto, 0);
    EXPECT_FALSE(yearimport::LoadYearMappingTable(nullptr, saved));
    EXPECT_FALSE(yearimport::LoadYearMappingTable(&other, std::string()));
    SetMappingService(nullptr);
}

// The client manager's table of the year lies in the SIE folder it keeps,
// outside the mapping folder: once the year's files were found there it is
// read and maps the accounts; the same table in a folder not searched is
// still refused.
TEST_F(YearImportTest, TheYearsTableInTheSieFolderSearchedMapsTheAccounts)
{
    const std::string mapping = Path("mapping");
    fs::create_directories(mapping);
    CLocalMappingService service(TAMRELL_MAPPING_DATA_DIR, mapping + "/");
    std::string error;
    ASSERT_TRUE(service.LoadData(error)) << error;
    SetMappingService(&service);
    const std::string saved = SaveChequeTable(service, mapping);
    ASSERT_FALSE(saved.empty());
    const std::string sieFolder = Path("kund/SIE-Lager/");
    const std::string elsewhere = Path("annan/");
    for (const std::string& folder : {sieFolder, elsewhere})
    {
        fs::create_directories(folder);
        fs::copy_file(saved, folder + "Kopplingstabell_20250101_20251231.IKT");
    }
    fs::remove(saved);
    std::ofstream(sieFolder + "a.se", std::ios::binary) << "#FLAGGA 0\r\n#SIETYP 2\r\n#RAR 0 20250101 20251231\r\n";

    CKontoHanterare before;
    before.GetOrCreateKonto(1930);
    EXPECT_FALSE(yearimport::LoadYearMappingTable(&before, sieFolder + "Kopplingstabell_20250101_20251231.IKT"))
        << "no folder searched yet";

    const startguide::SYearImport found = yearimport::FindYearFiles(sieFolder, "2025-01-01", "2025-12-31");
    ASSERT_EQ(found.mappingFile, sieFolder + "Kopplingstabell_20250101_20251231.IKT");
    CKontoHanterare accounts;
    accounts.GetOrCreateKonto(1930);
    m_presenter.boxes.clear();
    EXPECT_TRUE(yearimport::LoadYearMappingTable(&accounts, found.mappingFile));
    EXPECT_EQ(accounts.FindKonto(1930)->m_baskonto, 1510);
    EXPECT_TRUE(m_presenter.boxes.empty());

    CKontoHanterare other;
    other.GetOrCreateKonto(1930);
    EXPECT_FALSE(yearimport::LoadYearMappingTable(&other, elsewhere + "Kopplingstabell_20250101_20251231.IKT"));
    EXPECT_EQ(other.FindKonto(1930)->m_baskonto, 0);
    SetMappingService(nullptr);
}
