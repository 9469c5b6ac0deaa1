// Feeds two SIE texts (the input split at its first NUL byte; without one
// the text is compared with itself) to the readers and the comparison of a
// balance file with its voucher file. Whatever the bytes: no crash, a file
// agrees with itself without a word, and two files go on silently only
// when their organisation numbers, years and account lists agree; a
// differing list is asked about and, when the user goes on, leaves the
// vouchers out.

#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "sie/import_sie_konto.h"
#include "sie/sie_checks.h"

namespace
{
bool ReadFacts(const std::string& path, const std::string& bytes, siechecks::SSieFileFacts& facts)
{
    fuzz::WriteFile(path, bytes.data(), bytes.size());
    CSieImportOptions options;
    options.silent = true;
    CImportSIEKonto reader;
    int chartType = 2;
    if (!reader.ImportFile(path, &chartType, options))
        return false;
    facts = siechecks::FactsOf(reader);
    return true;
}

bool OrgNumbersAgree(const siechecks::SSieFileFacts& a, const siechecks::SSieFileFacts& b)
{
    return a.organisationNumber.empty() || b.organisationNumber.empty() ||
           a.organisationNumber == b.organisationNumber;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\0');
    const std::string first = input.substr(0, split);
    const std::string second = split == std::string::npos ? first : input.substr(split + 1);
    fuzz::CCountingPresenter presenter(1);
    CScopedMessagePresenter scope(&presenter);
    siechecks::SSieFileFacts balances;
    siechecks::SSieFileFacts vouchers;
    if (!ReadFacts(fuzz::InputPath("balances.se"), first, balances) ||
        !ReadFacts(fuzz::InputPath("vouchers.se"), second, vouchers))
        return 0;

    presenter.boxes = 0;
    bool readVouchers = true;
    fuzz::Check(siechecks::CompareSieFiles(balances, balances, readVouchers) && readVouchers && presenter.boxes == 0,
                "a file agrees with itself");

    const bool stopping = !OrgNumbersAgree(balances, vouchers) || balances.fiscalYear != vouchers.fiscalYear;
    const bool sameLists = balances.accounts == vouchers.accounts;
    for (const int answer : {1, 2})
    {
        presenter.answer = answer;
        presenter.boxes = 0;
        readVouchers = true;
        const bool goesOn = siechecks::CompareSieFiles(balances, vouchers, readVouchers);
        if (stopping)
            fuzz::Check(!goesOn && readVouchers && presenter.boxes == 1, "another company or year stops");
        else if (sameLists)
            fuzz::Check(goesOn && readVouchers && presenter.boxes == 0, "agreeing files go on silently");
        else
            fuzz::Check(presenter.boxes == 1 && goesOn == (answer == 1) && readVouchers == (answer != 1),
                        "differing lists are asked about and the vouchers left out");
    }
    return 0;
}
