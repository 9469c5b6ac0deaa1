/*
 * Keeps the open closing's state in memory: it answers company field lookups, keeps the history of
 * activated blocks and brings everything back to the values of a new closing. Company data and
 * report texts are not stored here but fetched through hooks that may be null; the text getters
 * then return an empty string. Clear resets the base class, the hooked sections, the folder lock
 * and the own fields in that order, and tells the status listener last. The constructor runs the
 * same Clear, so a new object and a cleared one start alike.
 */
#include "closing/bokf_data.h"

#include <algorithm>
#include <cctype>

#include "util/value/num_types.h"

namespace
{
// Company fields by index; 14 and 15 are computed, 21 and 22 are pictures.
const char* const kCompanyFieldNames[] = {
    "Adress", "Ort", "Postnummer", "Telefon", "Telefax", "E-post", "Besöksadr", "Kontaktperson",
    "Antal A-aktier", "Antal B-aktier", "Nom värde A", "Nom värde B", "Röstantal A", "Röstantal B",
    "Antal anst", "Antal anst fg år", "Antal kvinnor", "Antal kvinnor fg år", "Antal män",
    "Antal män fg år", "Styrelsens säte", "Företagslogotyp", "Företagslogotyp bakgrund"};
// Must equal the number of entries in the name table above. Indexes from here on belong to the
// start data's other fields, counted from zero again: index 23 is other field 0.
constexpr int kFixedCompanyFields = 23;
// The previous year's count follows directly after the current one for both women and men, so
// adding 1 to either constant gives last year's field (17 and 19).
constexpr int kWomenCurrent = 16;
constexpr int kMenCurrent = 18;

// True for the fields kept as text in the start data. The computed head counts (14, 15) and the
// pictures (21, 22) are left out, which also makes them read-only in SetCompanyField.
bool IsStartDataField(int index)
{
    return (index >= 0 && index <= 13) || (index >= 16 && index <= 20);
}

// A number text as the start data keep it ('.' decimals), or as typed with the
// locale's decimal sign.
CNum6 ParseCount(const std::string& text)
{
    CNum6 number;
    if (text.empty())
        return number;
    // The stored form is tried first, so a text that is valid both ways is read with '.' as its
    // decimal sign.
    if (!number.Parse(text, U'.', kNumSepNone))
        number.Parse(text, kNumSepLocale, kNumSepLocale);
    return number;
}

// A tab in a text separates the profit wording from the loss wording, and a carriage return breaks
// the line. The accounts are a comma-separated list of ranges with both ends written out.
struct CAbbreviatedDefault
{
    const char* swedish;
    const char* english;
    const char* accounts;
};

// Copied by position into m_abbreviatedRows, and row 0 gets other tree settings there, so the
// order matters. The ranges of related rows are cut to fit each other: the provisions skip
// 2210-2218, which the pension row takes.
const CAbbreviatedDefault kAbbreviatedDefaults[CBokfData::kAbbreviatedRows] = {
    {"Bruttovinst\tBruttoförlust", "Gross profit\tGross loss",
     "3000-3799,4940-4959,4970-4979,4990-4999,3800-3899,3900-3999,4000-4599,4910-4939,4960-4969,"
     "4980-4989,4600-4799,5000-6999"},
    {"Immateriella anläggningstillgångar", "Intangible assets", "1020-1099"},
    {"Materiella anläggningstillgångar", "Tangible assets", "1100-1299"},
    {"Finansiella anläggningstillgångar", "Financial assets", "1310-1369,1371-1399"},
    {"Varulager", "Inventories", "1410-1499"},
    {"Kortfristiga fordringar", "Current receivables", "1510-1599,1610-1689,1691-1799"},
    {"Kortfristiga placeringar", "Investment in securities etc.", "1800-1899"},
    {"Kassa och bank", "Cash and bank balances", "1900-1989,1991-1999"},
    {"Obeskattade reserver", "Untaxed reserves", "2100-2199"},
    {"Avsättningar", "Provisions", "2200-2209,2219-2250,2252-2299"},
    {"Avsättningar för pensioner och liknande förpliktelser enligt\rlagen (1967:531) om tryggande av "
     "pensionsutfästelse m.m.",
     "Provisions for pensions and similar obligations\raccording to regulation of pension commitment etc.",
     "2210-2218"},
    {"Långfristiga skulder", "Non-current liabilities", "2300-2339,2341-2399"},
    {"Kortfristiga skulder", "Current liabilities", "2410-2999"},
};

// Returns the pointer by reference so that the getter and the setter share one slot. Null means
// that no object has been chosen yet.
CBokfData*& ClosingSlot()
{
    static CBokfData* closing = nullptr;
    return closing;
}
}

CBokfData::CBokfData()
{
    // The hooks point at this object's own members and must be set before Clear, which resets the
    // submissions through them.
    m_hooks.signing[0] = &m_signingSubmissions[0];
    m_hooks.signing[1] = &m_signingSubmissions[1];
    Clear();
}

CBokfData::~CBokfData()
{
    UnlockFolder();
}

CBokfData& GetClosing()
{
    CBokfData*& slot = ClosingSlot();
    if (!slot)
    {
        // Built on the first call that finds the slot empty, and kept until the program ends.
        // After SetClosing(nullptr) the next call returns this same object with the state it had.
        static CBokfData programClosing;
        slot = &programClosing;
    }
    return *slot;
}

CBokfData* SetClosing(CBokfData* closing)
{
    // The slot does not own what it points to: the caller keeps both objects alive as needed. The
    // result may be null, and passing it back later restores the earlier state.
    CBokfData* previous = ClosingSlot();
    ClosingSlot() = closing;
    return previous;
}

// ---- Company fields ----------------------------------------------------------

int CBokfData::GetCompanyField(int index, std::string& name, std::string& value,
                               bool fromParameterRecord) const
{
    name.clear();
    value.clear();
    if (index < 0)
        return 0;
    const IStartDataSection* startData = m_hooks.startData;
    if (index < kFixedCompanyFields)
    {
        name = kCompanyFieldNames[index];
        // Without start data a fixed field still counts as found: the name is filled in and the
        // value stays empty. The pictures (21, 22) end the same way even with start data.
        if (!startData)
            return 1;
        if (IsStartDataField(index))
            value = startData->GetFieldText(index, fromParameterRecord);
        else if (index == 14 || index == 15)
        {
            // Index 15 gives offset 1 and adds fields 17 and 19: 12 women and 8 men last year make
            // 20.
            const int offset = index - 14; // 0 current year, 1 previous year
            CNum6 sum;
            ParseCount(startData->GetFieldText(kWomenCurrent + offset, fromParameterRecord))
                .Add(ParseCount(startData->GetFieldText(kMenCurrent + offset, fromParameterRecord)), sum);
            value = sum.FormatText(2, kNumSepLocale, kNumSepNone);
        }
        return 1;
    }
    if (!startData || !startData->GetOtherField(index - kFixedCompanyFields, fromParameterRecord, name, value))
    {
        // A failed lookup may have filled in one of the texts, so both are emptied again before 0
        // is returned.
        name.clear();
        value.clear();
        return 0;
    }
    return 1;
}

void CBokfData::SetCompanyField(int index, const std::string& value)
{
    // Writes to a computed field, a picture or an index from 23 up are dropped without a sign to
    // the caller.
    if (IsStartDataField(index) && m_hooks.startData)
        m_hooks.startData->SetFieldText(index, value);
}

int CBokfData::FindCompanyField(const std::string& name) const
{
    for (int index = 0; index < kFixedCompanyFields; ++index)
    {
        // The computed fields are skipped, so "Antal anst" gives -1 although GetCompanyField knows
        // its name. Pictures are found.
        if ((IsStartDataField(index) || index == 21 || index == 22) && NameEquals(kCompanyFieldNames[index], name))
            return index;
    }
    return -1;
}

std::string CBokfData::GetCustomerNumber() const
{
    return m_hooks.startData ? m_hooks.startData->GetCustomerNumber() : std::string();
}

std::string CBokfData::GetOrganisationNumber() const
{
    return m_hooks.startData ? m_hooks.startData->GetOrganisationNumber() : std::string();
}

std::string CBokfData::GetCompanyName() const
{
    return m_hooks.startData ? m_hooks.startData->GetCompanyName() : std::string();
}

std::string CBokfData::GetReportCompanyName(bool whole) const
{
    return m_hooks.startData ? m_hooks.startData->GetReportCompanyName(whole) : std::string();
}

std::string CBokfData::GetAmountUnitText(int unitCode, bool english) const
{
    return m_hooks.report ? m_hooks.report->GetAmountUnitText(unitCode, english) : std::string();
}

bool CBokfData::HasReportData() const
{
    return m_hooks.report && m_hooks.report->HasReportData();
}

std::string CBokfData::GetMaskedOrganisationNumber() const
{
    // The last four digits are hidden whatever form the number has
    // (NNNNNN-NNNN, twelve digits, with or without a separator).
    std::string text = GetOrganisationNumber();
    int hidden = 0;
    // Walks from the end and counts digits only, so separators stay where they are: 123456-7890
    // becomes 123456-XXXX. With fewer than four digits all of them are hidden.
    for (size_t i = text.size(); i > 0 && hidden < 4; --i)
    {
        // The cast matters because isdigit is undefined for negative values, which a plain char
        // can hold for non-ASCII bytes.
        if (std::isdigit(static_cast<unsigned char>(text[i - 1])))
        {
            text[i - 1] = 'X';
            ++hidden;
        }
    }
    return text;
}

void CBokfData::ClearLocks()
{
    m_closingLocked = 0;
    m_reportLocked = 0;
    // Stamp 14, the start page's note, is skipped on purpose of the index ranges: it is the user's
    // text and survives unlocking. Stamps 17 and 18 are left as they are too.
    for (int i = 0; i < 14; ++i) // F76-F89
        m_stamps[i] = "";
    m_stamps[15] = ""; // F93
    m_stamps[16] = ""; // F94
    RefreshStatus();
}

void CBokfData::RefreshStatus()
{
    if (m_hooks.statusChanged)
        m_hooks.statusChanged(*this);
}

void CBokfData::SetKFrameworkReport(bool on)
{
    m_kFrameworkReport = on;
    // Switching the flag off leaves the digital flag and both forms as they were; nothing is
    // restored.
    if (on)
    {
        m_digitalReport = true;
        m_incomeStatementForm = 0;
        m_balanceSheetForm = 0;
    }
}

// ---- Activation history ----------------------------------------------------

void CBokfData::RemoveIdPair(int blockType, int blockIndex)
{
    // Types and indexes are parallel lists, so both lose the same position. Going backwards keeps
    // the positions still to be visited valid after an erase.
    for (size_t i = m_historyTypes.size(); i > 0; --i)
    {
        if (m_historyTypes[i - 1] == blockType && m_historyIndexes[i - 1] == blockIndex)
        {
            m_historyTypes.erase(m_historyTypes.begin() + static_cast<long>(i - 1));
            m_historyIndexes.erase(m_historyIndexes.begin() + static_cast<long>(i - 1));
        }
    }
}

void CBokfData::AddToActivationHistory(int blockType, int blockIndex)
{
    if (blockType == -1 || blockIndex == -1)
        return;
    // Removing the pair first keeps it unique and moves it to the front: with (2,1), (3,1) stored,
    // activating (3,1) gives (3,1), (2,1).
    RemoveIdPair(blockType, blockIndex);
    m_historyTypes.insert(m_historyTypes.begin(), blockType);
    m_historyIndexes.insert(m_historyIndexes.begin(), blockIndex);
}

void CBokfData::GetActivationHistoryEntry(int position, int& blockType, int& blockIndex) const
{
    if (position < 0 || position >= GetActivationHistoryLength())
    {
        // The pair -1, -1 stands for no block, and AddToActivationHistory ignores it.
        blockType = -1;
        blockIndex = -1;
        return;
    }
    blockType = m_historyTypes[static_cast<size_t>(position)];
    blockIndex = m_historyIndexes[static_cast<size_t>(position)];
}

// ---- Reset --------------------------------------------------------------------

void CBokfData::SetDefaultAbbreviatedRows()
{
    for (int i = 0; i < kAbbreviatedRows; ++i)
    {
        CAbbreviatedRow& row = m_abbreviatedRows[i];
        row.swedish = kAbbreviatedDefaults[i].swedish;
        row.english = kAbbreviatedDefaults[i].english;
        row.accounts = kAbbreviatedDefaults[i].accounts;
        row.level = 1;
        row.treeKind = i == 0 ? 1 : 2;
        row.attribute = i == 0 ? 1 : 0;
    }
}

// Leaves the hooks, the environment and the lock descriptor alone. The signing submissions are not
// reset here either, since Clear reaches them through the hooks.
void CBokfData::ResetFields()
{
    m_open = 0;
    m_closingName = "";
    m_meetingDate.SetEmpty();
    m_auditReportDate.SetEmpty();
    for (int i = 0; i < kYears; ++i)
    {
        m_yearStart[i].SetEmpty();
        m_periodEnd[i].SetEmpty();
        m_yearEnd[i].SetEmpty();
    }
    m_deviationText.clear();
    m_columnAddition[0] = "";
    m_columnAddition[1] = "";
    m_closingType = 0;
    m_templateGeneration = 0;
    m_baseChartOfAccounts = 0;
    m_sieFileRead.clear();
    m_numberSeries = "A";
    m_startNumber = 1;
    m_separateSeries = 1;
    m_notPostedSeries = "BE";
    m_notPostedStartNumber = 1;
    m_referenceMappingFile.clear();
    m_referenceMappingFlag = false;
    m_historyTypes.clear();
    m_historyIndexes.clear();
    m_costCentres = 0;
    m_projects = 0;
    m_transactionOption = 0;
    m_subAccounts = 0;
    m_mainAppendicesNumbered = 1;
    m_workingInts[0] = 0;
    m_workingInts[1] = 3;
    m_workingInts[2] = 0;
    m_workingInts[3] = 0;
    std::fill(std::begin(m_roundingRows), std::end(m_roundingRows), -1);
    m_storedInt1 = 0;
    m_storedInt2 = 2;
    m_units[0] = m_units[1] = m_units[2] = 0;
    m_overviewPlacement = 1;
    m_classification = CClassification();
    m_reportKind = -1;
    m_auditorChoice = 0;
    m_hasAuditor = 0;
    m_auditFirm = "";
    m_actionNotes[0] = "";
    m_actionNotes[1] = "";
    m_closingLocked = 0;
    m_reportLocked = 0;
    m_oldLockUser = "";
    m_oldLockTime = "";
    SetDefaultAbbreviatedRows();
    m_kFrameworkReport = false;
    m_appendixListFlags[0] = m_appendixListFlags[1] = m_appendixListFlags[2] = false;
    m_appendixListFlags[3] = true;
    // Takes the current day, unlike the other dates here, which become empty.
    m_mappingSaveDate.SetToday();
    m_incomeStatementForm = 0;
    m_balanceSheetForm = 0;
    m_integrationChoice = 0;
    m_declarationCheckOption = 0;
    for (CDString& stamp : m_stamps)
        stamp = "";
    m_mainAppendixFlag = false;
    m_programLinkCompany.clear();
    m_shareText = "xx aktier";
    m_framework = 2;
    m_eFiling = 0;
    m_startGuideA = 0;
    m_startGuideB = 0;
    m_englishReport = 0;
    m_reportFlag = 0;
    m_confirmedYearStart.SetEmpty();
    m_confirmedYearEnd.SetEmpty();
    m_digitalWorkText = "";
    m_digitalText = "";
    for (std::string& id : m_digitalIds)
        id.clear();
    // Repeats the defaults of CSigningSettings, so a change of one must be made in both places.
    for (CSigningSettings& settings : m_signingSettings)
    {
        settings.daysValid = 14;
        settings.option1 = 1;
        settings.option2 = 1;
        settings.text = "";
    }
    m_digitalReport = false;
    m_deriveIncomeStatementForm = false;
    m_usesOldElectronicFiling = false;
}

void CBokfData::ClearKeepingLock()
{
    const int lockFd = m_lockFd;
    // Clear releases the folder lock, so the descriptor is set aside and the object looks unlocked
    // meanwhile. The status listener called by Clear therefore sees IsLockHeld() as false.
    m_lockFd = -1;
    Clear();
    m_lockFd = lockFd;
}

void CBokfData::Clear()
{
    m_modified = 0;
    CBaseBokfData::Clear();
    // Everything the other subsystems keep for the closing goes back to new.
    for (IClosingSection* section : {m_hooks.accounts, m_hooks.actions, m_hooks.appendixTree, m_hooks.blocks,
                                     m_hooks.checkList})
    {
        if (section)
            section->Clear();
    }
    if (m_hooks.transactions)
        m_hooks.transactions->Clear();
    // The constructor registers this object's two submissions here, so this loop is what empties
    // them.
    for (IClosingRecord* record : m_hooks.signing)
    {
        if (record)
            record->Clear();
    }
    for (IClosingSideFile* sideFile : m_hooks.sideFiles)
    {
        if (sideFile)
            sideFile->Clear();
    }
    if (m_hooks.report)
        m_hooks.report->Reset();
    UnlockFolder();
    if (m_hooks.startData)
        m_hooks.startData->ResetFromParameterRecord();
    ResetFields();
    // Comes last so that the listener sees the closing fully reset.
    RefreshStatus();
}
