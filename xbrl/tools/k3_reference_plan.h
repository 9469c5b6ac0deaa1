#pragma once

#include <map>
#include <string>

#include "xbrl/tools/brrr_template_generator.h"

// The K3 reference account plan of the K3 template tools: which BAS
// accounts feed which taxonomy element, from the plan's statement columns
// and note criteria, completed by the fixed intervals of group
// contributions, appropriations and the result before tax.
namespace xbrl::tools {

struct CK3AccountPlan
{
    std::map<std::string, CAccountRanges> elementAccounts;
    std::map<std::string, CAccountRanges> noteCriterionAccounts;
};

// "Reference account plan_Aktiebolag_SE_2020 - Reference account plan.tsv",
// or the 2025 file in the 2021 template mode.
std::string K3ReferencePlanFileName(bool template2021);

// Reads the plan (line 1 ignored, line 2 the header, then one account a
// line) and adds the fixed intervals. Accounts are numbers: an account an
// element already covers is not added again. False with `error` naming the
// file and line for a missing file, a missing column or an account that is
// no number; the plan is then unchanged.
bool ReadK3ReferenceAccountPlan(const std::string& path, CK3AccountPlan& plan, std::string& error);
bool ReadK3ReferenceAccountPlanText(const std::string& text, const std::string& source, CK3AccountPlan& plan,
                                    std::string& error);

// The accounts of a balance element, "from..to" and single accounts joined
// by ","; "_Ingaende" and "_Utgaende" are removed from the name first, and
// `opening` tells whether it ended in "_Ingaende".
std::string GetElementAccounts(const CK3AccountPlan& plan, const std::string& element, bool& opening);

// The accounts the fixed intervals cover and the plan's lines never add.
bool IsIntervalMappedAccount(const std::string& account);

} // namespace xbrl::tools
