// Fuzz target of the texts of mapping tables: any bytes, read as
// Windows-1252 letters, become the company name and the account names of a
// mapping table the program writes, stores through its mapping service,
// loads again and applies to a chart. Every letter comes back as it was.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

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
constexpr int kAccounts[] = {1510, 1930, 2440, 3010};

// Letters only: control bytes (which XML cannot carry) become "x", and the
// blanks at the ends, which the reader trims, go.
std::string Letters(const std::string& bytes)
{
    std::string text;
    for (const char c : bytes)
    {
        const auto byte = static_cast<unsigned char>(c);
        text += byte < 0x20 || byte == 0x7F ? 'x' : c;
    }
    const size_t first = text.find_first_not_of(' ');
    const size_t last = text.find_last_not_of(' ');
    text = first == std::string::npos ? std::string("x") : text.substr(first, last - first + 1);
    return DecodeToUtf8(text, ECodePage::Windows1252);
}

CKontoHanterare& Chart(CKontoHanterare& store, const std::vector<std::string>& names)
{
    for (size_t i = 0; i < std::size(kAccounts); ++i)
    {
        CKonto* konto = store.GetOrCreateKonto(kAccounts[i]);
        konto->m_namn = names[i];
        konto->m_baskonto = kAccounts[i];
    }
    return store;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string folder = [] {
        const std::string path = fuzz::InputPath("mapping_text");
        std::filesystem::create_directories(path);
        return path;
    }();
    static CLocalMappingService service(folder + "/ingen-data", folder);
    fuzz::CCountingPresenter boxes(1);
    CScopedMessagePresenter scoped(&boxes);

    // Five texts, split at the byte 0x00.
    std::vector<std::string> texts;
    const std::string input(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    for (int i = 0; i < 5; ++i)
    {
        const size_t end = std::min(input.find('\0', start), input.size());
        texts.push_back(Letters(start < input.size() ? input.substr(start, end - start) : std::string()));
        start = end + 1;
    }

    CKontoHanterare store;
    CKopplingsGridData grid(Chart(store, texts), nullptr);
    grid.Load(0, true);
    CIktCompany company;
    company.orgNo = kOrgNo;
    company.companyName = texts[4];
    grid.SetCompany(company);
    const std::string own = grid.WriteIktXml(nullptr);
    fuzz::Check(mapping_commands::SaveIKT(&service, folder, kOrgNo, kPeriod, own, true), "the table is stored");
    std::string loaded;
    fuzz::Check(mapping_commands::LoadIKT(&service, folder + "/" + mapping_commands::IktFileName(kOrgNo, kPeriod, true),
                                          loaded),
                "the stored table loads");

    std::string name;
    std::string chart;
    CPOrgNo orgNo;
    ReadIktHeader(loaded, name, orgNo, chart);
    fuzz::Check(name == company.companyName, "the company name comes back");
    CKontoHanterare other;
    CKopplingsGridData applied(Chart(other, std::vector<std::string>(5, "Konto")), nullptr);
    applied.Load(0, true);
    fuzz::Check(applied.ApplyCommonTable(loaded), "the stored table applies");
    for (const CKontoplanKontoInfo& row : applied.Rows())
        for (size_t i = 0; i < std::size(kAccounts); ++i)
            if (row.m_konto == kAccounts[i] && !row.m_kreditRad)
                fuzz::Check(row.m_namn == texts[i], "an account name comes back");
    return 0;
}
