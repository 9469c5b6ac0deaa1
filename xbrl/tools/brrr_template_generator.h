#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

// The balance-sheet and income-statement templates of the digital K2
// report generated from their element tables ("DigitalMall_br_komp.txt",
// "DigitalMall_rr_komp.txt"), and the translation list of finished
// templates.
namespace xbrl::tools {

// Account intervals as numbers: sorted, overlapping and adjoining ones joined.
using CAccountRanges = std::vector<std::pair<long, long>>;
// "a-b" and single accounts separated by ","; false for anything else.
bool ParseAccountRanges(const std::string& text, CAccountRanges& ranges);
CAccountRanges MergeRanges(CAccountRanges ranges);
CAccountRanges SubtractRanges(const CAccountRanges& from, const CAccountRanges& removed);
std::string FormatRanges(const CAccountRanges& ranges);

// A "Nummer" mask: an account, a mask with "x" for any digit (15xx gives
// 1500-1599), or two of them joined by "-"; blanks removed. Empty for an
// empty value or one with more than one "-".
std::string ConvertAccountInterval(const std::string& mask);

// Lower-case row text -> English text, from translation files of
// "text<TAB>English" lines (a later file replaces an earlier pair).
using CTranslations = std::map<std::string, std::string>;
bool LoadTranslations(const std::string& path, CTranslations& translations, std::string& error);

struct CBrRrResult
{
    std::string text;       // the template ("#K2", "#BR" or "#RR", then the row blocks)
    std::string untranslated; // the row texts without English, CR LF between
    std::vector<std::string> overlaps; // accounts that two rows both claim
};

// False with `error` naming file and line for a missing or damaged table.
bool GenerateBrRrTemplate(const std::string& tablePath, bool incomeStatement, const CTranslations& translations,
                          CBrRrResult& result, std::string& error);

// Each "#RUBRIK" and "#SUMMA" text of a template file with its English
// text, "\r\n<text>\t<English>" each; a text with the line-break marker
// also in its one-line form. Empty when the file cannot be read.
std::string ReadTemplateTranslationPairs(const std::string& templatePath);

} // namespace xbrl::tools
