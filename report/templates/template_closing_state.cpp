/*
 * Carries values between the open closing and the global template state, tells when account rows
 * no longer match the register, and installs the shipped template files. The state is filled from
 * the closing before templates are read, and the parts that templates change are stored back
 * later. Both directions use RoundingIds, so a rounding id returns to the slot it came from. The
 * rebuild check compares a hash of the accounts with the one noted for each statement.
 */
#include "report/templates/template_closing_state.h"

#include <filesystem>
#include <system_error>

#include "accounts/konto.h"
#include "accounts/konto_hanterare.h"
#include "closing/bokf_data.h"
#include "closing/closing_rules.h"
#include "report/templates/template_loading.h"
#include "util/file/file_ops.h"
#include "util/file/no_follow.h"
#include "util/file/path.h"

namespace
{
constexpr int kCompanyFormPartnershipCode = 3;
constexpr int kIncomeByFunction = 1;
constexpr int kAbridgedForm = 2;     // either statement's abridged form

// The closing's rounding-row slots (F39-F44) and the state's ids they hold.
int* RoundingIds(CBrRrState& s, int slot)
{
    // The order must match m_roundingRows in the closing. It mixes statements and years, with the
    // income statement in slots 2 and 4, so reordering would swap ids without any error. The slot
    // must be 0 to 5, as nothing checks it.
    int* ids[6] = {&s.brRoundCur, &s.brRoundCurOther, &s.rrRoundCur,
                   &s.brRoundPrev, &s.rrRoundPrev,     &s.brRoundPrevOther};
    return ids[slot];
}

// The mappings the balance sheet's and income statement's rows were built from.
unsigned long long g_builtFingerprint[2] = {0, 0};

} // namespace

void TakeTemplateStateFromClosing(CBokfData& closing, const CTemplateStateSources& sources)
{
    CBrRrState& s = BrRr();
    // Without a register in the sources the one already in the state stays, whereas the folders
    // below are overwritten even when empty.
    if (sources.accounts)
        s.accounts = sources.accounts;
    s.templateFolder = WithTrailingSlash(sources.templateFolder);
    s.binFolder = WithTrailingSlash(sources.binFolder);
    s.fileVersion = sources.fileVersion;
    s.regime = closing.m_framework;
    s.digitalReport = closing.IsDigitalAnnualReport();
    s.digitalFiling = closing.IsDigitalFilingChosen();
    // Without start data the form is 0, which makes partnership false and is also the form passed
    // on when the default template names are chosen.
    const int form = closing.Hooks().startData ? closing.Hooks().startData->GetCompanyForm() : 0;
    s.partnership = form == kCompanyFormPartnershipCode;
    FollowClosingStatementForms(closing);
    s.unitDivisor = closing.GetAnnualReportUnitDivisor();
    s.writeAccess = closing.m_writeAccess;
    s.locked = closing.IsLocked(CBaseBokfData::kPartClosing);
    // Every closing of this program is an annual report under ÅRL; the
    // annual closing's templates come from the default names by regime.
    s.closingKind = 2;
    s.defaultBrName = GetDefaultBrTemplateName(closing, form).fileName;
    s.defaultRrName = GetDefaultRrTemplateName(closing, form).fileName;
    const CAbbreviatedRow& abridged = closing.m_abbreviatedRows[0];
    s.abridged.m_text = abridged.swedish;
    s.abridged.m_english = abridged.english;
    s.abridged.m_intervals = abridged.accounts;
    // The state uses 0 for no row and the closing uses -1. An id of -1 becomes 0 here and -1 again
    // when stored, while 217 passes through unchanged both ways.
    for (int slot = 0; slot < 6; ++slot)
        *RoundingIds(s, slot) = closing.m_roundingRows[slot] > 0 ? closing.m_roundingRows[slot] : 0;
}

void FollowClosingStatementForms(const CBokfData& closing)
{
    CBrRrState& s = BrRr();
    // Both income flags come from one field, so they can't be true together: 1 sets the first, 2
    // the second, and other values neither.
    s.functionDividedIncome = closing.m_incomeStatementForm.GetValue() == kIncomeByFunction;
    s.abridgedIncome = closing.m_incomeStatementForm.GetValue() == kAbridgedForm;
    s.abridgedBalance = closing.m_balanceSheetForm.GetValue() == kAbridgedForm;
}

void StoreTemplateStateInClosing(CBokfData& closing)
{
    CBrRrState& s = BrRr();
    CAbbreviatedRow& abridged = closing.m_abbreviatedRows[0];
    abridged.swedish = s.abridged.m_text;
    abridged.english = s.abridged.m_english;
    abridged.accounts = s.abridged.m_intervals;
    for (int slot = 0; slot < 6; ++slot)
    {
        const int id = *RoundingIds(s, slot);
        closing.m_roundingRows[slot] = id > 0 ? id : -1;
    }
}

unsigned long long AccountMappingFingerprint(const CKontoHanterare& accounts)
{
    // FNV-1a over number, base account and credit base account.
    unsigned long long hash = 1469598103934665603ull;
    // Each value goes in as eight bytes, lowest first, so fields can't run together: 19 followed
    // by 30 differs from 193 followed by 0. The order of the accounts counts too, so a reordered
    // register gives another fingerprint.
    const auto mix = [&hash](long long value) {
        for (int i = 0; i < 8; ++i)
        {
            hash ^= static_cast<unsigned long long>(value >> (8 * i)) & 0xffu;
            hash *= 1099511628211ull;
        }
    };
    for (const auto& konto : accounts.GetKonton())
    {
        mix(konto->m_nummer);
        mix(konto->m_baskonto);
        mix(konto->m_baskontoKredit);
    }
    return hash;
}

// Notes the same value for both statements, so call it only when both lists hold rows built from
// the present mapping. Without a register it stores 0, and the next refresh check with a register
// then just notes the mapping.
void NoteAccountRowsBuilt()
{
    const unsigned long long present = BrRr().accounts ? AccountMappingFingerprint(*BrRr().accounts) : 0;
    g_builtFingerprint[0] = g_builtFingerprint[1] = present;
}

bool RefreshAccountRowsIfMappingChanged(bool balanceSheet)
{
    CBrRrState& s = BrRr();
    if (!s.accounts)
        return false;
    unsigned long long& built = g_builtFingerprint[balanceSheet ? 0 : 1];
    const unsigned long long present = AccountMappingFingerprint(*s.accounts);
    // Rows built before anything was noted are taken as they are.
    if (built == 0)
    {
        built = present;
        return false;
    }
    if (present == built)
        return false;
    RebuildAccountRows(balanceSheet ? s.balanceSheet : s.incomeStatement);
    // Only this statement's value moves on. The other one still differs and is rebuilt when its
    // own check runs.
    built = present;
    return true;
}

std::string FindShippedTemplateFolder(const std::string& programFolder)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path folder = fs::path(programFolder) / ".." / "share" / "tamrell2025" / "mall";
    if (!fs::is_directory(folder, error))
        return std::string();
    return WithTrailingSlash(fs::weakly_canonical(folder, error).string());
}

bool InstallShippedTemplates(const std::string& shippedFolder, const std::string& targetFolder, std::string* error,
                             const std::string& ownRoot)
{
    namespace fs = std::filesystem;
    std::error_code code;
    // Having nothing to install counts as success, so a program without a shipped folder gets no
    // error.
    if (shippedFolder.empty() || !fs::is_directory(shippedFolder, code))
        return true;
    // The templates go into the folder itself, never through a link in its
    // place or in that of a folder above it that is the program's (every
    // start would write them wherever it points).
    if (const std::string link = FindLinkFrom(ownRoot.empty() ? targetFolder : ownRoot, targetFolder); !link.empty())
    {
        if (error)
            *error = LinkRefusalText(link);
        return false;
    }
    if (!CreateFolderTree(targetFolder))
    {
        if (error)
            *error = targetFolder;
        return false;
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(shippedFolder, code))
    {
        // Only files directly in the shipped folder are copied; subfolders are passed over.
        if (!entry.is_regular_file(code))
            continue;
        const fs::path target = fs::path(targetFolder) / entry.path().filename();
        if (fs::exists(target, code))
        {
            const auto installed = fs::last_write_time(target, code);
            // A target of equal or newer age stays, so a template edited after installation lasts
            // until a later shipped one arrives. If the target's time can't be read, the file is
            // copied.
            if (!code && installed >= entry.last_write_time(code))
                continue;
        }
        std::string bytes;
        // The first failure ends the loop, and files copied before it stay in place.
        if (!ReadWholeFile(entry.path().string(), bytes) || !WriteFileAtomically(target.string(), bytes))
        {
            if (error)
                *error = target.string();
            return false;
        }
    }
    return true;
}
