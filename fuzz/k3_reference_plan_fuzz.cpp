// Fuzz target of the K3 reference account plan: any bytes as the plan. A
// read plan holds sorted, separate account ranges for every element; a
// refusal names the file and leaves the plan empty.

#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "xbrl/tools/k3_reference_plan.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    xbrl::tools::CK3AccountPlan plan;
    std::string error;
    if (!xbrl::tools::ReadK3ReferenceAccountPlanText(text, "fuzz.tsv", plan, error))
    {
        fuzz::Check(error.rfind("fuzz.tsv", 0) == 0 && plan.elementAccounts.empty(), "a refusal names the file");
        return 0;
    }
    for (const auto& [element, ranges] : plan.elementAccounts)
    {
        for (size_t i = 0; i < ranges.size(); ++i)
        {
            fuzz::Check(ranges[i].first <= ranges[i].second, "a range runs upwards");
            fuzz::Check(i == 0 || ranges[i - 1].second + 1 < ranges[i].first, "ranges are merged");
        }
        bool opening = false;
        xbrl::tools::GetElementAccounts(plan, element + "_Ingaende", opening);
        fuzz::Check(opening, "an opening name is seen");
    }
    return 0;
}
