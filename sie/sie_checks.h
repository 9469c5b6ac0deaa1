#pragma once

#include <string>
#include <vector>

#include "util/value/date.h"
#include "util/value/orgno.h"

class CImportSIEKonto;

// The checks before balances and vouchers from SIE files are taken in, one
// set for the new-closing guide and the frame's balance imports.
namespace siechecks
{
// Whether the closing's fiscal year fits the year of the SIE file `fileName`
// ("YYYYMMDD-YYYYMMDD"). A year text that cannot be read stops the import
// with a message naming the file. A readable year that does not fit stops
// an import from the accounting program with a message naming the program,
// and asks otherwise. True to go on; when the check itself stops the
// import, `refusal` gets the message shown. An empty or invalid closing
// start date passes.
bool CheckSieFiscalYear(const std::string& yearText, const std::string& fileName, bool fromAccountingProgram,
                        const CPDate& fiscalStart, const std::string& programName, std::string* refusal = nullptr);

struct SSieAccount
{
    int number = 0;
    long long openingOre = 0;
    long long closingOre = 0;
    bool operator==(const SSieAccount&) const = default;
};

// What the two files of one import say.
struct SSieFileFacts
{
    std::string organisationNumber; // empty: none given
    std::string fiscalYear;
    std::vector<SSieAccount> accounts;
};

// What a reader holds after a read: its organisation number, fiscal year
// and accounts with their opening and closing balances.
SSieFileFacts FactsOf(const CImportSIEKonto& reader);

// Balance file against voucher file: another organisation number or fiscal
// year stops; account lists that differ in an entry or in their length ask
// whether to go on without the vouchers (clearing `readVouchers`). True to go on.
bool CompareSieFiles(const SSieFileFacts& balances, const SSieFileFacts& vouchers, bool& readVouchers);

// How the #ORGNR of an SIE file (as written; empty: none) stands to the
// closing's organisation number: the same (also when either is empty or the
// closing's is no number), another, or no valid number at all, which may
// well be another company's.
enum class ESieCompany
{
    Same,
    Other,
    Unreadable,
};
ESieCompany CompareSieOrganisationNumber(const std::string& fileNumber, const std::string& closingNumber);

// The #ORGNR of an SIE file's header as written ("" for none, or for a file
// that cannot be read: its read names it).
std::string SieFileOrganisationNumber(const std::string& path);

// Whether the figures of a file of another company may go into the closing:
// where the file's #ORGNR differs from the closing's organisation number,
// or is no valid number, the user is asked as in the mapping-table import
// ("Filens org nr ... stämmer inte ..."). True to go on.
bool ConfirmSieOrganisationNumber(const std::string& fileNumber, const std::string& closingNumber);

// The company type an SIE file's header names in its #FTYP ("AB", "E", ...;
// "" for none or for a file that cannot be read).
std::string SieFileCompanyType(const std::string& path);

// The program's company form (1 aktiebolag or ekonomisk förening, 2 ideell
// förening or stiftelse, 3 handels- or kommanditbolag, 4 enskild firma) of
// an #FTYP company type, compared without case; 0 for a type without one.
int SieCompanyForm(const std::string& companyType);

// Whether the books of a file whose #FTYP names another company form than
// the closing's may go into it: the user is asked, "Avbryt" the default.
// True to go on; also when either form is not known.
bool ConfirmSieCompanyForm(const std::string& companyType, int closingForm);

// The folder of the SIE files, with a trailing separator: stand-alone, the
// setting "SiePath" when it is asked for and set, else the start data's path
// and "SIE"; started by the client-manager program, the company folder's
// "SIE-Lager".
std::string SieFolder(bool standAlone, bool useSetting, const std::string& siePathSetting,
                      const std::string& startDataPath, const std::string& companyFolder);

// The folder a new choice of SIE files starts in: the SIE folder, unless it
// holds no SIE file (".se", ".si", ".sie") while the folder of a file the
// closing was read from (`sieFileRead`, "balance file<TAB>voucher file")
// still exists; then that folder, with a trailing separator.
std::string SieChoiceStartFolder(const std::string& sieFolder, const std::string& sieFileRead);
} // namespace siechecks
