#pragma once

#include <string>

#include "xbrl/taxonomy_names.h"

// The element names tables the program ships beside itself:
// "<bin>/../share/tamrell2025/tables", in the build tree as after an install.
namespace xbrl {

// The two tables, K2 and general first, then K3.
inline constexpr const char* kShippedNamesFiles[] = {"taxonomy-names.tsv", "taxonomy-names-k3.tsv"};

// The shipped tables folder for a program in `programFolder`, ending with
// "/"; empty when there is none.
std::string FindShippedNamesFolder(const std::string& programFolder);
// Both tables of `folder`. False with `error` naming the file that is
// missing or damaged; nothing is added then.
bool LoadShippedNames(const std::string& folder, CTaxonomyNames& names, std::string& error);

} // namespace xbrl
