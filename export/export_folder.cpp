/*
 * Provides what the transfer files have in common: the folder they lie in, the header records they
 * begin with, and the naming of files and template keys. GetExportFolder finds or creates the
 * folder and refuses a link in its place. WriteExportHeader expects a file already opened for
 * writing and leaves it open for the caller's own records.
 */
#include "export/export_folder.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "util/file/no_follow.h"
#include "util/file/sie_file.h"
#include "util/value/char_case.h"
#include "util/file/path.h"

namespace {

constexpr const char* kExportFolderName = "SIE-Lager";

void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    // The search goes on behind the inserted text, so a replacement containing `from` is not
    // replaced again. `from` must not be empty: it would match at every position and the loop
    // would not end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

std::string GetExportFolder(const std::string& baseFolder, std::string* refusal)
{
    if (refusal)
        refusal->clear();
    if (baseFolder.empty())
        return {};
    const std::string base = WithTrailingSlash(baseFolder);
    std::string folder = base + kExportFolderName;
    std::error_code error;
    // Folders written by other programs may spell the name in another case.
    for (std::filesystem::directory_iterator it(base, error), end; !error && it != end; it.increment(error))
    {
        const std::string name = it->path().filename().string();
        if (TextEqualsNoCase(name, kExportFolderName))
        {
            // The spelling found on disk is kept; on a file system that tells case apart, the
            // standard spelling would create a second folder beside it.
            folder = base + name;
            break;
        }
    }
    // The folder itself, made here when missing; a link in its place would
    // carry every transfer file elsewhere.
    if (!EnsureRealFolder(folder) && errno == ELOOP)
    {
        // The caller tells a refused link from an empty base folder by this text, since both
        // return an empty path.
        if (refusal)
            *refusal = LinkRefusalText(folder);
        return {};
    }
    return folder + '/';
}

bool WriteExportHeader(CSieFile& file, const CExportHeaderFacts& facts, const std::string& typeTag,
                       const std::string& description)
{
    const auto date = [](const CPDate& d) { return CSieFile::FormatSieDate(d); };
    // Each further record is written only while `ok` holds, so the first failure ends the header
    // and is what the caller gets back.
    bool ok = file.WriteItem("PROGRAM", {"Larnex Tamrell", facts.programVersion});
    ok = ok && file.WriteItem("FORMAT", {"ANSI", "1"});
    ok = ok && file.WriteItem("GEN", {date(facts.today), facts.userName});
    ok = ok && file.WriteItem("TYP", {typeTag, description});
    ok = ok && file.WriteItem("FNR", {facts.customerNumber});
    ok = ok && file.WriteItem("ORGNR", {facts.orgNo});
    ok = ok && file.WriteItem("FNAMN", {facts.companyName});
    ok = ok && file.WriteItem("RAR", {"0", date(facts.yearStart), date(facts.yearEnd)});
    ok = ok && file.WriteItem("RAR", {"-1", date(facts.previousYearStart), date(facts.previousYearEnd)});
    const char* law = facts.reportLaw == 1 ? "BFL" : facts.reportLaw == 2 ? "ÅRL" : nullptr;
    // The tax year is the year after the fiscal year's end: 2023-12-31 gives 2024. Without an end
    // date there is no year to derive, and the record is left out.
    if (law && facts.yearEnd.HasValue())
        ok = ok && file.WriteItem("TAXAR", {std::to_string(facts.yearEnd.GetYear() + 1), law});
    return ok && file.WriteRawLine("");
}

std::string GetExportFileSuffix(const CExportHeaderFacts& facts)
{
    std::string suffix = facts.yearEnd.HasValue() ? facts.yearEnd.ToText(2, '-') : "";
    suffix += facts.orgNo;
    ReplaceAll(suffix, " ", "_");
    return suffix;
}

std::string GetTaxTransferTitle(const CPDate& yearEnd)
{
    return "Tamrell inför Tax " + std::to_string(yearEnd.GetYear() + 1);
}

// "#Övriga Intäkter" becomes "Ovriga Intakter" by the replacements, "ovriga intakter" in lower
// case and finally "Ovriga intakter".
std::string MakeTemplateKeyName(const std::string& text)
{
    std::string key = text;
    ReplaceAll(key, "#", "");
    ReplaceAll(key, "Å", "A");
    ReplaceAll(key, "Ä", "A");
    ReplaceAll(key, "å", "a");
    ReplaceAll(key, "ä", "a");
    ReplaceAll(key, "Ö", "O");
    ReplaceAll(key, "ö", "o");
    key = LowerText(key);
    if (key.empty())
        return key;
    // The first character, whole (it may be more than one byte).
    size_t length = 1;
    while (length < key.size() && (static_cast<unsigned char>(key[length]) & 0xC0) == 0x80)
        ++length;
    // Continuation bytes in UTF-8 have the top bits 10, so for a key beginning with "é" (C3 A9)
    // the length is 2 and UpperText gets the whole character instead of half of it.
    return UpperText(key.substr(0, length)) + key.substr(length);
}
