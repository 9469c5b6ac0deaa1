// Fuzz target of the fixed-asset register's export and replies: any bytes
// as an export document, opened and checked, its assets sorted into their
// appendix groups, the choice rows ticked and untied, and the appendices
// "created" by blocks that take what they can of their lists; the same
// bytes as a company-list reply and a failed reply. Besides never
// crashing: every record of a group shares its creator's type and account,
// the lists come out sorted, and a group's blocks always move on.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "blocks/assets/import/import_run.h"
#include "blocks/assets/import/register_link.h"
#include "fuzz/fuzz_support.h"

namespace
{
class CFuzzTarget : public IAssetImportTarget
{
public:
    void SetImported(bool) override {}
    void ImportTaxRule(const CImportTaxRule& rule) override { fuzz::Check(rule.read, "only a read rule is filled"); }
    // Three records a block, as a small schedule would take them.
    void ImportRows(const CBlk2Create& creator, const CImportAnl& run, int& position) override
    {
        const int list = CImportAnl::ListOfBlock(creator.GetTypeIndex(), creator.GetCode());
        if (list < 0 || position < 0)
        {
            position = -1;
            return;
        }
        const auto& records = run.List(list);
        int taken = 0;
        std::size_t i = static_cast<std::size_t>(position);
        for (; i < records.size(); ++i)
        {
            if (records[i]->creator != &creator)
                continue;
            fuzz::Check(records[i]->Account(kAssetAccount) == creator.GetAccount(), "a group shares its account");
            if (++taken > 3)
                break;
        }
        position = i < records.size() ? static_cast<int>(i) : -1;
    }
};

class CFuzzHost : public IAssetImportHost
{
public:
    CAssetImportDates Dates() const override
    {
        CAssetImportDates dates;
        dates.fiscalStart = CPDate(2024, 1, 1);
        dates.fiscalEnd = CPDate(2024, 12, 31);
        dates.closingDate = CPDate(2024, 12, 31);
        return dates;
    }
    bool AccountExists(int account) const override { return account % 2 == 0; }
    std::string AccountName(int) const override { return "Konto"; }
    std::vector<std::pair<int, int>> ImportedAppendices() override { return {{35, 0}, {33, 1}}; }
    bool HasMainAppendix(int account) override { return account % 3 != 0; }
    bool CanFill(int typeIndex) const override { return typeIndex != 30; }
    IAssetImportTarget* CreateBelowAccount(int, int, const std::string&, const std::string&) override
    {
        fuzz::Check(++made < 100000, "a group's blocks move on");
        return &target;
    }
    IAssetImportTarget* CreateTaxRuleAppendix(const std::string&) override { return &target; }
    void NotifyParent(IAssetImportTarget&) override {}
    void SetModified(IAssetImportTarget&) override {}
    void SetImportFlag(IAssetImportTarget&, bool) override {}
    void RemoveAppendix(int, int) override {}
    void Renumber() override {}

    CFuzzTarget target;
    int made = 0;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static fuzz::CCountingPresenter presenter(1);
    SetMessagePresenter(&presenter);
    const std::string text(reinterpret_cast<const char*>(data), size);

    CFuzzHost host;
    CImportAnl run(host, nullptr);
    run.SetFromText(true);
    if (run.Open(text))
    {
        run.Collect();
        run.SortAssets();
        for (int list = 0; list < CImportAnl::kListCount; ++list)
        {
            const auto& records = run.List(list);
            for (std::size_t i = 0; i < records.size(); ++i)
            {
                fuzz::Check(records[i]->creator != nullptr, "every record has its group");
                if (i == 0)
                    continue;
                const CPDate a = records[i - 1]->AcquisitionDate();
                const CPDate b = records[i]->AcquisitionDate();
                fuzz::Check(!(a.HasValue() && b.HasValue()) || a.GetDayNumber() <= b.GetDayNumber(),
                            "a list is sorted by acquisition date");
            }
        }
        std::vector<CImportChoiceRow> rows = run.ChoiceRows();
        for (std::size_t i = 0; i < rows.size(); ++i)
        {
            rows[i].ticked = (size + i) % 3 != 0;
            run.OnCheckChange(rows, static_cast<int>(i));
        }
        run.ApplyChoice(rows);
        fuzz::Check(!run.CreateBlocks().empty(), "the run reports");
    }
    std::vector<CForetagsInfo> companies;
    if (ReadRegisterCompanies(text, companies))
    {
        CRegisterCompanyContext context;
        context.orgNo = "556000-0001";
        context.standAlone = size % 2 == 0;
        context.dataFolder = "/data/";
        fuzz::Check(FilterRegisterCompanies(companies, context).size() <= companies.size(),
                    "the filter only drops companies");
    }
    GetRegisterErrorText(text);
    SetMessagePresenter(nullptr);
    return 0;
}
