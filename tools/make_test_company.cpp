// Writes the test company that test mode ("-sim <data folder>") works on:
//
//   <data folder>/<organisation number>/BOLAG.BIN
//   <data folder>/<organisation number>/Bokslut 2025/bin/BlkData.bin
//
// Everything is written through the program's own closing and company-file
// code, so the test closing is always one that this version reads. The
// closing folder is printed on standard output for scripts that start the
// program on it.
//
//   make_test_company <data folder> [--force]
//
// An existing test closing is kept unless --force is given (a user's changes
// made in test mode survive a rebuild); a closing that an instance holds open
// is never written.

#include <cstdio>
#include <string>
#include <vector>

#include "closing/bokf_data.h"
#include "closing/closing_folder.h"
#include "closing/company_file.h"
#include "util/file/file_ops.h"
#include "util/file/message_box.h"
#include "util/file/path.h"
#include "util/value/date.h"
#include "util/value/mod10.h"
#include "util/value/orgno.h"

namespace
{
// The company of test mode and its fiscal year "0101-1231".
constexpr char kCompanyName[] = "Testab";
constexpr int kCompanyFormLimited = 1; // aktiebolag
constexpr char kClosingName[] = "Bokslut 2025";
constexpr int kFiscalYear = 2025;
// Nine digits of an organisation number of a limited company (group number
// 5); the tenth is the check digit.
constexpr char kOrgNoDigits[] = "556677889";

// Messages of the closing code go to standard error; every question gets
// its first answer.
class CConsolePresenter : public IMessagePresenter
{
public:
    void Beep() override {}
    int ShowMessageBox(CMessageBoxRequest& request) override
    {
        std::fprintf(stderr, "make_test_company: %s\n", request.text.c_str());
        return 1;
    }
    int ShowTextDialog(const CTextDialogRequest& request) override
    {
        std::fprintf(stderr, "make_test_company: %s\n", request.text.c_str());
        return 1;
    }
};

int Fail(const std::string& text)
{
    std::fprintf(stderr, "make_test_company: %s\n", text.c_str());
    return 1;
}

std::string OrganisationNumber()
{
    CPOrgNo number;
    const std::string digits = std::string(kOrgNoDigits) + ComputeMod10CheckDigit(kOrgNoDigits);
    if (!number.Parse(digits, false))
        return std::string();
    return number.ToText(0); // NNNNNN-NNNN
}

CPDateEx Date(int year, int month, int day)
{
    CPDateEx date;
    date.SetDate(year, month, day);
    return date;
}

void FillClosing(CBokfData& closing)
{
    closing.m_closingName = kClosingName;
    // The current and the previous fiscal year, both calendar years.
    for (int back = 0; back < 2; ++back)
    {
        const int year = kFiscalYear - back;
        closing.m_yearStart[back].SetDate(Date(year, 1, 1));
        closing.m_periodEnd[back].SetDate(Date(year, 12, 31));
        closing.m_yearEnd[back].SetDate(Date(year, 12, 31));
    }
    closing.m_closingType = 1; // annual closing
    closing.m_shareText = "1000 aktier";
}
} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    bool force = false;
    std::string dataFolder;
    for (const std::string& arg : args)
    {
        if (arg == "--force")
            force = true;
        else if (dataFolder.empty() && !arg.empty() && arg[0] != '-')
            dataFolder = arg;
        else
            return Fail("usage: make_test_company <data folder> [--force]");
    }
    if (dataFolder.empty())
        return Fail("usage: make_test_company <data folder> [--force]");

    CConsolePresenter presenter;
    CScopedMessagePresenter scopedPresenter(&presenter);

    const std::string orgNo = OrganisationNumber();
    if (orgNo.empty())
        return Fail("the organisation number of the test company is not valid");
    AddTrailingSlash(dataFolder);
    const std::string companyFolder = MakeCompanyFolderPath(dataFolder, orgNo);
    const std::string closingFolder = MakeClosingFolderPath(companyFolder, kClosingName);

    if (!force && IsCompanyFolder(companyFolder) && IsClosingFolder(closingFolder))
    {
        std::printf("%s\n", closingFolder.c_str());
        return 0;
    }
    if (!CreateFolderTree(closingFolder))
        return Fail("cannot create the folder " + closingFolder);
    if (!WriteCompanyFile(companyFolder, kCompanyName, kCompanyFormLimited))
        return Fail("cannot write the company file in " + companyFolder);

    CBokfData closing;
    // Test mode runs as the client-manager program's mode does: the closing
    // is saved as one made outside stand-alone mode.
    closing.Environment().standAlone = false;
    closing.Environment().automationServer = true; // no boxes from the lock
    closing.Environment().closingFolder = closingFolder;
    closing.Environment().companyFolder = companyFolder;
    if (!closing.LockFolder())
        return Fail("the test closing is open in another instance: " + closingFolder);
    FillClosing(closing);
    closing.SetOpen(true);
    const bool saved = closing.Save(CStandardGetBin(closingFolder));
    closing.UnlockFolder();
    if (!saved)
        return Fail("cannot save the test closing in " + closingFolder);

    std::printf("%s\n", closingFolder.c_str());
    return 0;
}
