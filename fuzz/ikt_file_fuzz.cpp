// Fuzz target of the mapping-table files: any bytes as an ".IKT" file,
// loaded through the program's own mapping service (its reply is checked
// as every reply is), applied to a small chart of accounts, written as the
// program's own table, stored and loaded again. Besides never crashing:
// the service always accepts the reply it makes of a file it read, the
// table the program writes is stored and loads again, and what it says of
// the company and the accounts comes back as it was written.

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "accounts/konto_hanterare.h"
#include "accounts/kopplings_grid_data.h"
#include "accounts/kopplings_tabell_data.h"
#include "accounts/local_mapping_service.h"
#include "fuzz/fuzz_support.h"
#include "util/value/codepage.h"

namespace
{
constexpr const char* kOrgNo = "556036-0793";
constexpr const char* kPeriod = "20250101-20251231";

void FillChart(CKontoHanterare& store)
{
    for (const int number : {1510, 1930, 2440, 3010})
        store.GetOrCreateKonto(number)->m_namn = "Konto";
}

// The table the program writes after applying `document` to the chart.
std::string OwnTable(const std::string& document, bool& applied)
{
    CKontoHanterare store;
    FillChart(store);
    CKopplingsGridData grid(store, nullptr);
    grid.Load(0, true);
    applied = grid.ApplyCommonTable(document);
    CIktCompany company;
    CPOrgNo orgNo;
    std::string chart;
    ReadIktHeader(document, company.companyName, orgNo, chart);
    company.orgNo = kOrgNo;
    grid.SetCompany(company);
    CPDate savedOn;
    savedOn.SetDate(2025, 1, 15);
    return grid.WriteIktXml(&savedOn);
}

std::string CompanyName(const std::string& document)
{
    std::string name;
    std::string chart;
    CPOrgNo orgNo;
    ReadIktHeader(document, name, orgNo, chart);
    return name;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string folder = [] {
        const std::string path = fuzz::InputPath("ikt");
        std::filesystem::create_directories(path);
        return path;
    }();
    static CLocalMappingService service(folder + "/ingen-data", folder);
    fuzz::CCountingPresenter boxes(1);
    CScopedMessagePresenter scoped(&boxes);

    const std::string input = folder + "/Indata.IKT";
    fuzz::WriteFile(input, data, size);
    std::string document;
    if (!mapping_commands::LoadIKT(&service, input, document))
    {
        // The file is read whatever it holds: a refusal is of the reply.
        fuzz::Check(false, "the service's reply to a file it read is accepted");
    }
    bool applied = false;
    const std::string own = OwnTable(document, applied);
    if (!applied)
        return 0;
    // A text the file spelled plainly (no character reference, no question
    // mark) is written as it was read: no letter becomes "?".
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (bytes.find_first_of("?&") == std::string::npos)
        fuzz::Check(own.find('?', own.find("?>") + 2) == std::string::npos, "no letter of the file becomes \"?\"");

    fuzz::Check(mapping_commands::SaveIKT(&service, folder, kOrgNo, kPeriod, own, true),
                "the program's own table is stored");
    std::string again;
    fuzz::Check(mapping_commands::LoadIKT(&service, folder + "/" + mapping_commands::IktFileName(kOrgNo, kPeriod, true),
                                          again),
                "the program's own table loads");
    const std::string name = CompanyName(own);
    if (CanEncode(name, ECodePage::Windows1252))
        fuzz::Check(CompanyName(again) == name, "the company name comes back as written");
    bool appliedAgain = false;
    fuzz::Check(OwnTable(again, appliedAgain) == own && appliedAgain, "the stored table applies to the same table");
    return 0;
}
