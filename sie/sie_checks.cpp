/*
 * Holds the checks made around an SIE import: whether the file's fiscal year, organisation number
 * and company form fit the closing, whether a balance file and a voucher file belong together, and
 * which folder to start from. The readers take single facts from a file, the compare functions
 * judge them without a dialog, and the Confirm functions turn a mismatch into a question. A fact
 * that is absent mostly lets the import go on, while one that is present but unreadable is refused
 * or asked about. True means that the import may continue.
 */
#include "sie/sie_checks.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "accounts/accounts_texts.h"
#include "sie/import_sie_konto.h"
#include "sie/sie_file_list.h"
#include "sie/sie_texts.h"

#include "util/file/message_box.h"
#include "util/file/path.h"
#include "util/value/char_case.h"
#include "util/value/format.h"
#include "util/value/res_string.h"
#include "util/value/str_util.h"

namespace siechecks
{
namespace
{
bool HasDate(const CPDate& date)
{
    return !date.IsEmpty() && date.IsValid();
}
} // namespace

bool CheckSieFiscalYear(const std::string& yearText, const std::string& fileName, bool fromAccountingProgram,
                        const CPDate& fiscalStart, const std::string& programName, std::string* refusal)
{
    // Without a usable start date in the closing there is nothing to compare, so the file passes.
    if (!HasDate(fiscalStart))
        return true;
    // Shows the text, copies it to refusal when the caller gave a place for it, and returns false
    // so that a check can end with it in one statement.
    const auto refuse = [refusal](const std::string& text) {
        PMessageBoxWarning(text, std::string("OK"));
        if (refusal)
            *refusal = text;
        return false;
    };
    // The first '-' parts the two dates, as in 20230101-20231231, so the dates themselves must be
    // written without dashes.
    const size_t dash = yearText.find('-');
    CPDate start;
    CPDate end;
    const bool readable = dash != std::string::npos && start.Parse(yearText.substr(0, dash)) && HasDate(start) &&
                          end.Parse(yearText.substr(dash + 1)) && HasDate(end);
    // A year that cannot be read is no proof that the years agree.
    if (!readable)
        return refuse(FormatResArgs(kStrSieYearUnreadable, fileName));
    // Passes when the closing's first day lies within the file's year, both ends included. For
    // 20230101-20231231 a start of 2023-05-01 passes and 2024-01-01 does not. The closing's last
    // day is not looked at.
    if (!(fiscalStart < start) && !(end < fiscalStart))
        return true;
    if (fromAccountingProgram)
        return refuse(FormatResArgs(kStrSieYearNotInProgram, programName));
    // For a file not fetched from the program the user may accept another year. Declining returns
    // false but leaves refusal unwritten.
    return PMessageBoxQuestion(LoadResString(kStrSieFiscalYearQuestion), LoadResString(kStrSieYesNo), 1, 2) == 1;
}

SSieFileFacts FactsOf(const CImportSIEKonto& reader)
{
    SSieFileFacts facts;
    // An empty text stands for a missing number, and CompareSieFiles then leaves the number out of
    // its comparison.
    facts.organisationNumber = reader.GetOrgNo().HasValue() ? reader.GetOrgNo().GetStoredText() : std::string();
    facts.fiscalYear = reader.GetFiscalYearText();
    // The opening balance is the file's #IB 0 alone: the periods an SIE 2 or
    // 3 file adds to it are no part of the other file's opening.
    for (const auto& konto : reader.GetKonton())
        facts.accounts.push_back({konto->number, konto->openingIb.GetRaw(), konto->closingBalance.GetRaw()});
    return facts;
}

ESieCompany CompareSieOrganisationNumber(const std::string& fileNumber, const std::string& closingNumber)
{
    CPOrgNo closing;
    // Same also covers having nothing to compare: the file names no number, or the closing's own
    // number is missing or does not parse.
    if (TrimWhite(fileNumber).empty() || !closing.Parse(closingNumber, false) || !closing.HasValue())
        return ESieCompany::Same;
    CPOrgNo file;
    // A number whose check digit fails is no proof of the same company.
    if (!file.Parse(TrimWhite(fileNumber), false) || !file.HasValue())
        return ESieCompany::Unreadable;
    return file.GetStoredText() == closing.GetStoredText() ? ESieCompany::Same : ESieCompany::Other;
}

std::string SieFileOrganisationNumber(const std::string& path)
{
    CSieFileRow row;
    // A header that cannot be read gives an empty text, which CompareSieOrganisationNumber treats
    // like a file without a number.
    return ReadSieHeaderRow(path, row) ? row.orgNo : std::string();
}

std::string SieFileCompanyType(const std::string& path)
{
    // A file that cannot be opened yields no lines and so ends in the empty answer at the bottom.
    std::ifstream in(path, std::ios::binary);
    std::string line;
    // The header stands before the accounts.
    for (int read = 0; read < 1000 && std::getline(in, line); ++read)
    {
        std::istringstream fields(line);
        std::string keyword, value;
        fields >> keyword;
        // Together with the limit of 1000 lines this keeps a large voucher file from being read
        // through just to learn that the type is missing.
        if (TextEqualsNoCase(keyword, "#KONTO") || TextEqualsNoCase(keyword, "#VER"))
            break;
        if (!TextEqualsNoCase(keyword, "#FTYP"))
            continue;
        // Takes the text up to the next blank, which also drops the carriage return of a Windows
        // line end. The quotes are removed afterwards, so "AB" in quotes and plain AB give the
        // same type.
        fields >> value;
        value.erase(std::remove(value.begin(), value.end(), '"'), value.end());
        return value;
    }
    return std::string();
}

int SieCompanyForm(const std::string& companyType)
{
    // The numbers are the closing's form codes 1 to 4 and also index kNames in
    // ConfirmSieCompanyForm, so a new code needs a name there and a wider range test.
    static const std::pair<const char*, int> kForms[] = {
        {"AB", 1}, {"BAB", 1}, {"FAB", 1}, {"MB", 1}, {"SB", 1},  {"OFB", 1}, {"EK", 1}, {"KHF", 1}, {"BRF", 1},
        {"SE", 1}, {"SCE", 1}, {"I", 2},   {"S", 2},  {"HB", 3}, {"KB", 3},  {"E", 4},
    };
    for (const auto& [type, form] : kForms)
        if (TextEqualsNoCase(TrimWhite(companyType), type))
            return form;
    // 0 means an unknown or missing type, which ConfirmSieCompanyForm lets pass without a
    // question.
    return 0;
}

bool ConfirmSieCompanyForm(const std::string& companyType, int closingForm)
{
    static const char* const kNames[] = {"", "ett aktiebolag eller en ekonomisk förening",
                                         "en ideell förening eller stiftelse", "ett handels- eller kommanditbolag",
                                         "en enskild firma"};
    const int fileForm = SieCompanyForm(companyType);
    // Besides skipping needless questions, this keeps both indexes into kNames within 1 to 4. A
    // file of type HB (3) in a closing of form 4 goes on to the question.
    if (fileForm == 0 || closingForm < 1 || closingForm > 4 || fileForm == closingForm)
        return true;
    return PMessageBoxQuestion(FormatResArgs(kStrSieCompanyFormDiffers, std::string(kNames[fileForm]),
                                             TrimWhite(companyType), std::string(kNames[closingForm])),
                               std::string("OK;Avbryt"), 2, 2) == 1;
}

bool ConfirmSieOrganisationNumber(const std::string& fileNumber, const std::string& closingNumber)
{
    const ESieCompany company = CompareSieOrganisationNumber(fileNumber, closingNumber);
    if (company == ESieCompany::Same)
        return true;
    // The closing's number is known to parse here, since CompareSieOrganisationNumber answers Same
    // when it does not.
    CPOrgNo closing;
    closing.Parse(closingNumber, false);
    std::string closingText;
    closing.FormatText(closingText, 0);
    std::string fileText = TrimWhite(fileNumber);
    // Only a number that parsed can be laid out like the closing's. An unreadable one is shown as
    // it stands in the file, so the user can see what is wrong with it.
    if (company == ESieCompany::Other)
    {
        CPOrgNo file;
        file.Parse(fileText, false);
        file.FormatText(fileText, 0);
    }
    const unsigned id = company == ESieCompany::Other ? static_cast<unsigned>(kStrCommonTableOrgNo)
                                                      : static_cast<unsigned>(kStrSieOrgNoUnreadable);
    return PMessageBoxQuestion(FormatResArgs(id, fileText, closingText), std::string("OK;Avbryt"), 2, 2) == 1;
}

bool CompareSieFiles(const SSieFileFacts& balances, const SSieFileFacts& vouchers, bool& readVouchers)
{
    // The numbers are compared only when both files have one; a file without a number is not held
    // against the other.
    if (!balances.organisationNumber.empty() && !vouchers.organisationNumber.empty() &&
        balances.organisationNumber != vouchers.organisationNumber)
    {
        PMessageBoxWarning(LoadResString(kStrSieOrgNoDiffers), std::string("OK"));
        return false;
    }
    // The years are compared as text, so a file without a year differs from one that has it, while
    // two files without a year agree.
    if (balances.fiscalYear != vouchers.fiscalYear)
    {
        PMessageBoxWarning(LoadResString(kStrSieYearDiffers), std::string("OK"));
        return false;
    }
    // Lists of unequal length differ as much as lists with another entry.
    if (balances.accounts == vouchers.accounts)
        return true;
    if (PMessageBox(LoadResString(kStrSieListsDiffer), LoadResString(kStrSieOkCancel), MB_ICONQUESTION, 1, 2) != 1)
        return false;
    // The user chose to go on, but with the balance file alone. The flag is not written on any
    // other path, so the caller must set it before the call.
    readVouchers = false;
    return true;
}

std::string SieFolder(bool standAlone, bool useSetting, const std::string& siePathSetting,
                      const std::string& startDataPath, const std::string& companyFolder)
{
    std::string folder;
    // Inside a company the folder is its own SIE-Lager, as in "/data/co/SIE-Lager/". A stand-alone
    // run takes the user's setting when it is switched on and filled in, else SIE under the start
    // data path.
    if (!standAlone)
    {
        folder = companyFolder;
        AddTrailingSlash(folder);
        folder += "SIE-Lager";
    }
    else if (useSetting && !siePathSetting.empty())
        folder = siePathSetting;
    else
    {
        folder = startDataPath;
        AddTrailingSlash(folder);
        folder += "SIE";
    }
    AddTrailingSlash(folder);
    return folder;
}

namespace
{
bool HoldsSieFile(const std::string& folder)
{
    std::error_code error;
    // Looks at this folder only, not at its sub-folders. A folder that cannot be opened counts as
    // holding no SIE file.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    {
        std::string extension = entry.path().extension().string();
        for (char& c : extension)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if ((extension == ".se" || extension == ".si" || extension == ".sie") && entry.is_regular_file(error))
            return true;
    }
    return false;
}
} // namespace

std::string SieChoiceStartFolder(const std::string& sieFolder, const std::string& sieFileRead)
{
    // The usual folder wins as soon as it holds an SIE file; only otherwise does the last read
    // file decide.
    if (!sieFolder.empty() && HoldsSieFile(sieFolder))
        return sieFolder;
    // The voucher file first: it is the one an SIE 4 import names.
    const std::size_t tab = sieFileRead.find('\t');
    // The text is the balance file, then a TAB and the voucher file when there is one. Without a
    // TAB the whole text is the balance file.
    const std::string balance = sieFileRead.substr(0, tab);
    const std::string vouchers = tab == std::string::npos ? std::string() : sieFileRead.substr(tab + 1);
    for (const std::string& file : {vouchers, balance})
    {
        if (file.empty())
            continue;
        const std::filesystem::path folder = std::filesystem::path(file).parent_path();
        std::error_code error;
        // A relative path would depend on the current folder, and the folder may be gone since the
        // file was read. Either way the next file is tried: with "/a/x.se" and "/b/y.se" the
        // answer is "/b/", or "/a/" when "/b" no longer exists.
        if (folder.is_absolute() && std::filesystem::is_directory(folder, error))
        {
            std::string text = folder.string();
            AddTrailingSlash(text);
            return text;
        }
    }
    // With no better place found the usual folder is returned, even when it is empty or does not
    // exist.
    return sieFolder;
}
} // namespace siechecks
