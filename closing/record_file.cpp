// The closing record file: the header, the closing fields in their fixed
// order and the sections of the other subsystems. Every field is read only
// from the file version that brought it; older files get the defaults below.

#include "closing/bokf_data.h"
#include "closing/closing_rules.h"
#include "closing/closing_texts.h"
#include "closing/lock_stamps.h"
#include "closing/record_io.h"
#include "util/file/cache_file.h"
#include "util/file/message_box.h"
#include "util/value/codepage.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

using namespace record_io;

namespace
{
// First string of the file, ahead of the version number; neither can move, since everything after
// them depends on the version.
constexpr char kSignature[] = "SBD";
// Text of the warning ReadFields shows when a lock flag held a value that had to be normalised.
constexpr int kStrBadLockFlag = 23301;

// File versions that brought a field (or changed its layout).
namespace since
{
// ReadFields compares the file's version with these numbers: a file of version 7 holds the
// previous year's dates, while for version 6 they are computed. A number must stay as it is once
// files have been written with it, or those files are read out of step.
constexpr int previousYear = 7;
constexpr int mainAppendicesNumbered = 5;
constexpr int functionStatement = 6;
constexpr int incomeRoundingRow = 8;
constexpr int classification = 10;
constexpr int classificationKind = 11;
constexpr int locks = 19;
constexpr int yearEnds = 20;
constexpr int actionNote = 29;
constexpr int previousRoundingRows = 35;
constexpr int abbreviatedTexts = 42;
constexpr int amountUnit = 49;
constexpr int liabilityRoundingRows = 50;
constexpr int reportKind = 53;
constexpr int columnAdditions = 54;
constexpr int referenceMapping = 56;
constexpr int separateSeries = 59;
constexpr int appendixListFlag1 = 65;
constexpr int appendixListFlag2 = 66;
constexpr int appendixListFlag3 = 71;
constexpr int mappingSaveDate = 73;
constexpr int incomeStatementForm = 76;
constexpr int activationHistory = 78;
constexpr int appropriationUnit = 81;
constexpr int declarationCheck = 84;
constexpr int stamps = 86;
constexpr int startPageStamp = 87;
constexpr int programLinkCompany = 88;
constexpr int shareText = 91;
constexpr int eFiling = 92;
constexpr int startGuideA = 94;
constexpr int exportStamp1 = 95;
constexpr int exportStamp2 = 96;
constexpr int framework = 99;
constexpr int integrationChoice = 102;
constexpr int secondActionNote = 109;
constexpr int transactionOption = 115;
constexpr int balanceSheetForm = 119;
// From this version on a stored framework value 1 is kept; files 99-129 have it turned into 2 on
// reading.
constexpr int frameworkK1Kept = 130;
constexpr int englishReport = 132;
constexpr int mainAppendixFlag = 136;
constexpr int overviewUnit = 137;
constexpr int overviewPlacement = 141;
constexpr int reportFlag = 144;
constexpr int kFrameworkReport = 156;
constexpr int olderYears = 161;
constexpr int meetingDate = 162;
constexpr int digitalReport = 164;
constexpr int digitalIds = 165;
constexpr int auditReportDate = 176;
constexpr int auditor = 177;
constexpr int deviationText = 178;
constexpr int functionTemplateVersion = 192;
constexpr int digitalText = 212;
constexpr int signingRecords = 218;
// Version 280 as this program wrote it has no signing records: it kept the
// ids of the documents sent for signing in F100 and F101 instead.
constexpr int signingRecordsMissing = 280;
constexpr int signingSettings = 219;
}
// Record files 111-113 keep a board contact list between F59 and F60.
constexpr int kBoardListFirst = 111;
constexpr int kBoardListLast = 113;
// Files 107-110 filed through the old electronic filing cannot be opened.
constexpr int kEFilingStopFirst = 107;
constexpr int kEFilingStopLast = 110;
constexpr int kEFilingRememberFirst = 92;
// Together with the range 107-110 above this splits the old filing versions: 92-106 open with a
// mark, 107-110 are refused, and from 111 on neither rule applies.
constexpr int kEFilingRememberLast = 106;

// Positions of the stamps in CBokfData::m_stamps.
constexpr int kStampClosingUser = lockstamps::kStampClosing;     // F76
constexpr int kStampClosingTime = lockstamps::kStampClosing + 1; // F77
constexpr int kStampReportUser = lockstamps::kStampReport;       // F78
constexpr int kStampReportTime = lockstamps::kStampReport + 1;   // F79
constexpr int kStampStartPage = CBokfData::kStampStartPageNote; // F90
// Positions run on from the start page note although the field numbers do not: F91 and F92 are not
// stamps, so position 14 is F90 and position 15 is F93.
constexpr int kStampExport1 = 15;     // F93, F94
constexpr int kStampExport2 = 17;     // F95, F96

// Values outside the pair fall back to 0, so both 2 and -1 give 0.
int ZeroOrOne(int value)
{
    return value == 0 || value == 1 ? value : 0;
}

// A hook that is not set counts as success and writes nothing, not even a marker. A file saved
// without a section can therefore only be read in step when that section's hook is unset as well.
bool SaveSection(IClosingSection* section, CPCacheFile& file)
{
    return !section || section->Save(file);
}

// An unset hook reads nothing and leaves the file position where it was, matching SaveSection.
bool LoadSection(IClosingSection* section, CPCacheFile& file)
{
    return !section || section->Load(file);
}
}

// ---- Writing ------------------------------------------------------------------

bool CBokfData::WriteBlkData(CPCacheFile& file)
{
    // Refused before the first byte is written when no closing is open.
    if (!IsOpen())
        return false;
    file.SetCacheMode(CPCacheFile::kCacheWrite);
    file.WriteString(kSignature);
    file.WriteInt(kRecordFileVersion);
    file.SetVersion(kRecordFileVersion);
    // The flag stands between the version number and F1. ReadFields begins at F1, so signature,
    // version and this flag must have been read before it is called.
    WriteFlag(file, m_environment.standAlone);
    // The single writes return nothing that is looked at; a failed one shows up in IsOk, which is
    // why it is asked before the sections are started.
    if (!WriteFields(file) || !file.IsOk())
        return false;
    return WriteSections(file) && file.IsOk();
}

// Fields carry no tag or length, so their order is the format. Everything is written
// unconditionally because a file is always saved in the newest version. A field added here needs a
// higher kRecordFileVersion, a number in `since` and a guarded read at the same place in
// ReadFields. Not const: F99 can change a member.
bool CBokfData::WriteFields(CPCacheFile& file)
{
    file.WriteString(m_closingName);                 // F1
    WriteDate(file, m_meetingDate);                  // F2
    WriteDate(file, m_auditReportDate);              // F3
    file.WriteString(m_deviationText);               // F4
    // Start and end alternate year by year, the current year first: F5 and F6 are year 0, F7 and
    // F8 year 1, up to F11 and F12 for year 3.
    for (int i = 0; i < kYears; ++i)                 // F5-F12
    {
        WriteDate(file, m_yearStart[i]);
        WriteDate(file, m_periodEnd[i]);
    }
    WriteValue(file, m_eFiling);                     // F13
    WriteValue(file, m_startGuideA);                 // F14
    file.WriteString(m_columnAddition[0]);           // F15
    file.WriteString(m_columnAddition[1]);           // F16
    file.WriteInt(m_framework);                      // F17
    WriteValue(file, m_startGuideB);                 // F18
    WriteValue(file, m_englishReport);               // F19
    WriteValue(file, m_reportFlag);                  // F20
    for (const CDDate& end : m_yearEnd)              // F21-F24
        WriteDate(file, end);
    file.WriteInt(m_closingType);                    // F25
    file.WriteInt(m_templateGeneration);             // F26
    file.WriteInt(m_baseChartOfAccounts);            // F27
    file.WriteString(m_sieFileRead);                 // F28
    file.WriteString(m_numberSeries);                // F29
    WriteValue(file, m_startNumber);                 // F30
    WriteValue(file, m_separateSeries);              // F31
    file.WriteString(m_notPostedSeries);             // F32
    WriteValue(file, m_notPostedStartNumber);        // F33
    WriteValue(file, m_costCentres);                 // F34
    WriteValue(file, m_projects);                    // F35
    WriteValue(file, m_transactionOption);           // F36
    WriteValue(file, m_subAccounts);                 // F37
    WriteValue(file, m_mainAppendicesNumbered);      // F38
    // Written in index order 0 to 5. ReadFields cannot use a loop here, since the rows came in
    // different versions.
    for (int row : m_roundingRows)                   // F39-F44
        file.WriteInt(row);
    file.WriteInt(m_storedInt1);                     // F45
    file.WriteInt(m_storedInt2);                     // F46
    for (int unit : m_units)                         // F47-F49
        file.WriteInt(unit);
    file.WriteInt(m_overviewPlacement);              // F50
    file.WriteInt(m_functionTemplateVersion);        // F51
    m_functionStatement.Save(file);                  // F52
    file.WriteString(m_referenceMappingFile);        // F53
    WriteFlag(file, m_referenceMappingFlag);         // F54
    // The kind is written to keep the place of the field; ReadFields steps over it and sets 1.
    file.WriteInt(m_classification.kind);            // F55
    file.WriteInt(m_classification.size);
    file.WriteInt(m_classification.parent);
    file.WriteInt(m_classification.subsidiary);
    file.WriteInt(m_reportKind);                     // F56
    WriteValue(file, m_auditorChoice);               // F57
    WriteValue(file, m_hasAuditor);                  // F58
    file.WriteString(m_auditFirm);                   // F59
    WriteValue(file, m_closingLocked);               // F60
    WriteValue(file, m_reportLocked);                // F61
    file.WriteString(m_oldLockUser);                 // F62
    file.WriteString(m_oldLockTime);                 // F63
    file.WriteString(m_actionNotes[0]);              // F64
    file.WriteString(m_actionNotes[1]);              // F65
    file.WriteString(m_abbreviatedRows[0].swedish);  // F66
    file.WriteString(m_abbreviatedRows[0].english);  // F67
    WriteFlag(file, m_appendixListFlags[0]);         // F68
    WriteFlag(file, m_appendixListFlags[1]);         // F69
    // F70 is index 3, not 2. Index 2 is not stored, and ReadFields skips it in the same way.
    WriteFlag(file, m_appendixListFlags[3]);         // F70
    WriteDate(file, m_mappingSaveDate);              // F71
    WriteValue(file, m_incomeStatementForm);         // F72
    WriteValue(file, m_integrationChoice);           // F73
    WriteValue(file, m_balanceSheetForm);            // F74
    file.WriteInt(m_declarationCheckOption);         // F75
    // The bound is inclusive, so the start page note goes out as the last of these fifteen stamps.
    // The remaining stamps follow only after F91 and F92.
    for (int i = 0; i <= kStampStartPage; ++i)       // F76-F90
        file.WriteString(m_stamps[i]);
    file.WriteString(m_programLinkCompany);          // F91
    file.WriteString(m_shareText);                   // F92
    for (int i = kStampExport1; i < kStampCount; ++i) // F93-F96
        file.WriteString(m_stamps[i]);
    WriteFlag(file, m_mainAppendixFlag);             // F97
    WriteFlag(file, m_kFrameworkReport);             // F98
    // Changes the member and not just the written value, so that the open closing agrees with its
    // file after saving.
    if (m_framework == 0)                            // F99: no digital report without a framework
        m_digitalReport = false;
    WriteFlag(file, m_digitalReport);
    for (const std::string& id : m_digitalIds)       // F100-F102
        file.WriteString(id);
    file.WriteString(m_digitalText);                 // F103
    // A record whose hook is unset leaves no trace in the file, so the same hooks must be set when
    // it is read back.
    for (IClosingRecord* record : m_hooks.signing)   // F104, F105
    {
        if (record && !record->Save(file))
            return false;
    }
    // Four values for each of two documents: F106-F109 belong to the first, F110-F113 to the
    // second.
    for (const CSigningSettings& settings : m_signingSettings) // F106-F113
    {
        file.WriteInt(settings.daysValid);
        WriteValue(file, settings.option1);
        WriteValue(file, settings.option2);
        file.WriteString(settings.text);
    }
    // The oldest position goes first. With entries a, b, c, d, e at positions 0 to 4 the file gets
    // e, d, c, b, a; the reader puts each in front of the last and ends with a at position 0
    // again.
    for (int position = kSavedHistory - 1; position >= 0; --position) // F114-F118
    {
        // Set to -1 beforehand so that a defined pair is written even if the lookup leaves them
        // untouched. All five pairs must be written, as the reader expects a fixed number.
        int type = -1;
        int index = -1;
        GetActivationHistoryEntry(position, type, index);
        file.WriteInt(type);
        file.WriteInt(index);
    }
    return file.IsOk();
}

// Saves the sections in the order ReadSections expects for new files and stops at the first
// failure. Unset hooks are passed over. The last two are not followed by an IsOk test here;
// WriteBlkData makes it.
bool CBokfData::WriteSections(CPCacheFile& file)
{
    if (!SaveSection(m_hooks.accounts, file))                                    // S1
        return false;
    // One object saves two sections, told apart by the number 0 or 1; the second is not tried when
    // the first fails.
    if (m_hooks.transactions && (!m_hooks.transactions->Save(file, 0) || !m_hooks.transactions->Save(file, 1)))
        return false;                                                            // S2, S3
    if (!SaveSection(m_hooks.actions, file))                                     // S4
        return false;
    // The file is asked as well, because a section may report success although a write inside it
    // failed.
    if (!file.IsOk() || !SaveSection(m_hooks.appendixTree, file))                // S5
        return false;
    if (!file.IsOk() || !SaveSection(m_hooks.blocks, file))                      // S6
        return false;
    return SaveSection(m_hooks.startData, file) && SaveSection(m_hooks.checkList, file); // S7, S8
}

// Gives the label of the first text that is too long and its size through `length`, which may be
// null. When everything fits, the result is empty and `length` is left untouched. Nothing is
// changed or shortened.
std::string CBokfData::FindOverlongText(int* length) const
{
    // Exactly 65535 bytes still passes; 65536 is reported.
    constexpr size_t kMaxBytes = 65535;
    // Holds pointers to the members' own strings, so nothing is copied. The order decides which
    // text is named when several are too long. A new free text in the record file has to be added
    // here too, or its length goes unchecked.
    const std::pair<const char*, const std::string*> texts[] = {
        {"Tamrellets namn", &m_closingName.Text()},
        {"Avvikelsetext", &m_deviationText},
        {"Tillägg till kolumnrubrik, räkenskapsår", &m_columnAddition[0].Text()},
        {"Tillägg till kolumnrubrik, föregående år", &m_columnAddition[1].Text()},
        {"SIE2-fil inläst från", &m_sieFileRead},
        {"Byråns namn", &m_auditFirm.Text()},
        {"Notering till åtgärder årsredovisning", &m_actionNotes[0].Text()},
        {"Åtgärder årsredovisning", &m_actionNotes[1].Text()},
        {"Rubrik i förkortad resultaträkning", &m_abbreviatedRows[0].swedish},
        {"Rubrik i förkortad resultaträkning, engelska", &m_abbreviatedRows[0].english},
        {"Företag i ekonomiprogrammet", &m_programLinkCompany},
        {"Aktietext", &m_shareText},
        {"Anteckning på startsidan", &StartPageNote().Text()},
        {"Digital inlämning", &m_digitalText.Text()},
        {"Signering, första dokumentet", &m_signingSettings[0].text.Text()},
        {"Signering, andra dokumentet", &m_signingSettings[1].text.Text()},
    };
    for (const auto& [name, text] : texts)
    {
        // Measured in Windows-1252 and not in UTF-8: 40000 letters å take 80000 bytes in memory
        // but 40000 here, and so pass.
        const size_t bytes = EncodeFromUtf8(*text, ECodePage::Windows1252).size();
        if (bytes > kMaxBytes)
        {
            if (length)
                *length = static_cast<int>(bytes);
            return name;
        }
    }
    for (int i = 0; i < CFunctionStatementTable::kRowCount; ++i)
    {
        // Rows have no label of their own; a long one in any row gives the same shared name,
        // without telling which row it was.
        const size_t bytes = EncodeFromUtf8(m_functionStatement.Row(i).intervals, ECodePage::Windows1252).size();
        if (bytes > kMaxBytes)
        {
            if (length)
                *length = static_cast<int>(bytes);
            return "Kontointervall i funktionsindelad resultaträkning";
        }
    }
    return std::string();
}

// ---- Reading the fields -----------------------------------------------------------

int CBokfData::ReadFields(CPCacheFile& file, int v, const BlkDataOpenParams& params)
{
    // A field that holds what no writer writes; a short read is reported by the caller.
    const auto damaged = [&file, &params]() {
        // Two conditions hold the warning back: a silent opening, and a file that has already
        // failed. The result is kReadFailed either way.
        if (file.IsOk() && !params.silent)
            ShowWarningBox(FormatResArgs(kStrDamagedDataFile, file.GetFilePath()));
        return kReadFailed;
    };
    // The string is dropped but has to be read to reach the next field.
    file.ReadString(); // F1: the name of an opened closing is its folder's
    if (v < 40)
    {
        // Before the start-data section the header texts followed the name.
        const std::string customerNumber = file.ReadString();
        const std::string orgNo = file.ReadString();
        const std::string companyName = file.ReadString();
        // The three texts above are read even without this hook; otherwise the next field would
        // start in the wrong place. From version 40 on the same object is loaded by ReadSections
        // instead.
        if (m_hooks.startData)
        {
            m_hooks.startData->ResetFromParameterRecord();
            m_hooks.startData->SetOldHeaderTexts(customerNumber, orgNo, companyName);
        }
    }
    // Fields read under a bare version test like this one keep whatever the object held when the
    // file is older. Their defaults must therefore be in place before ReadFields runs.
    if (v >= since::meetingDate)
        ReadDate(file, m_meetingDate);                             // F2
    if (v >= since::auditReportDate)
        ReadDate(file, m_auditReportDate);                         // F3
    if (v >= since::deviationText)
        m_deviationText = file.ReadString();                       // F4
    ReadDate(file, m_yearStart[0]);                                // F5
    ReadDate(file, m_periodEnd[0]);                                // F6
    for (int year = 1; year < kYears; ++year)                      // F7-F12
    {
        // Year 1 is stored from version 7, years 2 and 3 from version 161. A version 100 file thus
        // reads year 1 and computes the two older ones.
        const int from = year == 1 ? since::previousYear : since::olderYears;
        if (v >= from)
        {
            ReadDate(file, m_yearStart[year]);
            ReadDate(file, m_periodEnd[year]);
        }
        else
        {
            // Built on the year just handled, so the loop must run upwards: a year 1 starting
            // 2005-07-01 gives 2004-07-01 for year 2, and that gives 2003-07-01 for year 3.
            m_yearStart[year].SetFromDate(YearBefore(m_yearStart[year - 1]));
            m_periodEnd[year].SetFromDate(YearBefore(m_periodEnd[year - 1]));
        }
    }
    if (v >= since::eFiling)
    {
        ReadValue(file, m_eFiling);                                // F13
        if (m_eFiling.GetValue() != 0 && v >= kEFilingStopFirst && v <= kEFilingStopLast)
        {
            ShowWarningBoxRes(kStrOldEFilingStop);
            // A result of its own, so that the caller can tell a refused file from a damaged one.
            // The fields after F13 have not been read at this point.
            return kReadStopped;
        }
        if (m_eFiling.GetValue() != 0 && v >= kEFilingRememberFirst && v <= kEFilingRememberLast)
            m_usesOldElectronicFiling = true;
    }
    if (v >= since::startGuideA)
        ReadValue(file, m_startGuideA);                            // F14
    if (v >= since::columnAdditions)
    {
        m_columnAddition[0] = file.ReadString();                   // F15
        m_columnAddition[1] = file.ReadString();                   // F16
    }
    if (v >= since::framework)
    {
        m_framework = file.ReadInt();                              // F17
        // Applies to versions 99-129 only: a stored 1 becomes 2 there, while a 1 from version 130
        // or later stays 1.
        if (v < since::frameworkK1Kept && m_framework == 1)
            m_framework = 2;
        ReadValue(file, m_startGuideB);                            // F18
    }
    if (v >= since::englishReport)
        ReadValue(file, m_englishReport);                          // F19
    if (v >= since::reportFlag)
        ReadValue(file, m_reportFlag);                             // F20
    for (int year = 0; year < kYears; ++year)                      // F21-F24
    {
        // Years 0 and 1 are stored from version 20, years 2 and 3 from 161. Where a year end is
        // absent the period end is copied, so F5-F12 must be read or computed first.
        const int from = year < 2 ? since::yearEnds : since::olderYears;
        if (v >= from)
            ReadDate(file, m_yearEnd[year]);
        else
            m_yearEnd[year].SetFromDate(m_periodEnd[year]);
    }
    // Dates that do not exist are dropped rather than kept half-valid.
    for (CDDate* date : {&m_yearStart[0], &m_yearStart[1], &m_yearStart[2], &m_yearStart[3], &m_yearEnd[0],
                         &m_yearEnd[1], &m_yearEnd[2], &m_yearEnd[3]})
    {
        // ReadDate marks unreadable text as invalid, and a copied period end can bring that along.
        // The loop therefore has to come after the year ends are filled in. The period ends
        // themselves are not touched.
        if (!date->IsValid())
            date->SetEmpty();
    }
    // Given the whole closing, so it is called only when the dates are read or computed and the
    // impossible ones emptied.
    SelectAccountTablesForClosingDate(*this);
    m_closingType = file.ReadInt();                                // F25
    // Asked before the range test, so that a file that ends here is not reported as one with a bad
    // closing type.
    if (!file.IsOk())
        return kReadFailed;
    // Only 0, 1 and 2 are accepted. Anything else, such as 3, ends the reading before the value
    // can be used.
    if (m_closingType < 0 || m_closingType > 2)
    {
        if (!params.silent)
            ShowWarningBox(TextNamingFile(kStrBadDataFile, file.GetFilePath()));
        return kReadFailed;
    }
    m_templateGeneration = file.ReadInt();                         // F26
    m_baseChartOfAccounts = file.ReadInt();                        // F27
    m_sieFileRead = file.ReadString();                             // F28
    // A text that begins with a parenthesis is treated as no file name and emptied. The test for
    // empty comes first because the first character is looked at.
    if (!m_sieFileRead.empty() && m_sieFileRead[0] == '(')
        m_sieFileRead.clear();
    m_numberSeries = file.ReadString();                            // F29
    ReadValue(file, m_startNumber);                                // F30
    m_separateSeries = 1;                                          // F31: always separate series
    if (v >= since::separateSeries)
    {
        // Steps over the stored value; the 1 set above stands whatever the file says.
        file.ReadInt();
        m_notPostedSeries = file.ReadString();                     // F32
        ReadValue(file, m_notPostedStartNumber);                   // F33
    }
    else
    {
        // Files before version 59 have no series for transactions that are not posted, so they
        // start with series BE from number 1.
        m_notPostedSeries = "BE";
        m_notPostedStartNumber = 1;
    }
    ReadValue(file, m_costCentres);                                // F34
    ReadValue(file, m_projects);                                   // F35
    if (v >= since::transactionOption)
        ReadValue(file, m_transactionOption);                      // F36
    else
        m_transactionOption = 0;
    ReadValue(file, m_subAccounts);                                // F37
    // Files older than version 5 count as having numbered main appendices.
    if (v >= since::mainAppendicesNumbered)
        ReadValue(file, m_mainAppendicesNumbered);                 // F38
    else
        m_mainAppendicesNumbered = 1;
    m_roundingRows[0] = file.ReadInt();                            // F39
    // A row the version lacks becomes -1 and nothing is read for it. A version 40 file reads rows
    // 0, 2, 3 and 4, while rows 1 and 5 become -1.
    m_roundingRows[1] = v >= since::liabilityRoundingRows ? file.ReadInt() : -1;  // F40
    m_roundingRows[2] = v >= since::incomeRoundingRow ? file.ReadInt() : -1;      // F41
    if (v >= since::previousRoundingRows)
    {
        m_roundingRows[3] = file.ReadInt();                        // F42
        m_roundingRows[4] = file.ReadInt();                        // F43
        // A stored -1 takes over row 2: with F41 = 12 and F43 = -1, row 4 becomes 12. Row 2 must
        // already be read for this.
        if (m_roundingRows[4] == -1)
            m_roundingRows[4] = m_roundingRows[2];
    }
    else
    {
        // Before version 35 there was one set of rows, so the previous year's rows repeat rows 0
        // and 2.
        m_roundingRows[3] = m_roundingRows[0];
        m_roundingRows[4] = m_roundingRows[2];
    }
    m_roundingRows[5] = v >= since::liabilityRoundingRows ? file.ReadInt() : -1;  // F44
    m_storedInt1 = file.ReadInt();                                 // F45
    m_storedInt2 = file.ReadInt();                                 // F46
    m_units[0] = v >= since::amountUnit ? file.ReadInt() : 0;      // F47
    m_units[1] = v >= since::appropriationUnit ? file.ReadInt() : 0; // F48
    m_units[2] = v >= since::overviewUnit ? file.ReadInt() : 0;    // F49
    // Missing values fall back to 1 here, unlike the units above and the template version below,
    // which fall back to 0.
    m_overviewPlacement = v >= since::overviewPlacement ? file.ReadInt() : 1; // F50
    m_functionTemplateVersion = v >= since::functionTemplateVersion ? file.ReadInt() : 0; // F51
    // The version test comes first, so the table is not asked to load from files older than
    // version 6. It gets the version too, as it reads its own part of the file.
    if (v >= since::functionStatement && !m_functionStatement.Load(file, v)) // F52
        return damaged();
    if (v >= since::referenceMapping)
    {
        m_referenceMappingFile = file.ReadString();                // F53
        m_referenceMappingFlag = ReadFlag(file);                   // F54
    }
    if (v >= since::classification)                                // F55
    {
        // Version 10 stored three numbers; from 11 the kind stands in front of them. It is read
        // only to get past it, since the kind is always set to 1.
        if (v >= since::classificationKind)
            file.ReadInt();
        m_classification.kind = 1;
        m_classification.size = ZeroOrOne(file.ReadInt());
        m_classification.parent = ZeroOrOne(file.ReadInt());
        m_classification.subsidiary = ZeroOrOne(file.ReadInt());
    }
    m_reportKind = v >= since::reportKind ? file.ReadInt() : 0;    // F56
    if (v >= since::auditor)
    {
        ReadValue(file, m_auditorChoice);                          // F57
        ReadValue(file, m_hasAuditor);                             // F58
        m_auditFirm = file.ReadString();                           // F59
    }
    // These versions are older than F57-F59, so in practice the list follows straight after F56.
    if (v >= kBoardListFirst && v <= kBoardListLast)
    {
        // Without its reader the list cannot be stepped over.
        if (!m_hooks.oldBoardList || !m_hooks.oldBoardList->ReadAndDiscard(file))
            return damaged();
    }
    if (v >= since::locks)
    {
        ReadValue(file, m_closingLocked);                          // F60
        ReadValue(file, m_reportLocked);                           // F61
        // Checked before the locks are normalised, as values from a failed read would otherwise be
        // reported as bad lock flags.
        if (!file.IsOk())
            return damaged();
        // A damaged lock value never unlocks a closing.
        const std::string badLocks = NormaliseLockFlags();
        // The flags have been normalised by now; a silent opening leaves out only the message.
        if (!badLocks.empty() && !params.silent)
            ShowWarningBox(FormatResArgs(kStrBadLockFlag, badLocks));
        m_oldLockUser = file.ReadString();                         // F62
        m_oldLockTime = file.ReadString();                         // F63
    }
    if (v >= since::actionNote)
        m_actionNotes[0] = file.ReadString();                      // F64
    if (v >= since::secondActionNote)
        m_actionNotes[1] = file.ReadString();                      // F65
    if (v >= since::abbreviatedTexts)
    {
        m_abbreviatedRows[0].swedish = file.ReadString();          // F66
        m_abbreviatedRows[0].english = file.ReadString();          // F67
    }
    if (v >= since::appendixListFlag1)
        m_appendixListFlags[0] = ReadFlag(file);                   // F68
    if (v >= since::appendixListFlag2)
        m_appendixListFlags[1] = ReadFlag(file);                   // F69
    if (v >= since::appendixListFlag3)
        m_appendixListFlags[3] = ReadFlag(file);                   // F70
    // Older files have no date of their own for this and get the day they are opened.
    if (v >= since::mappingSaveDate)
        ReadDate(file, m_mappingSaveDate);                         // F71
    else
        m_mappingSaveDate.SetToday();
    if (v >= since::incomeStatementForm)
        ReadValue(file, m_incomeStatementForm);                    // F72
    else
    {
        m_incomeStatementForm = 0;
        // Marks the 0 above as a stand-by value and not a choice found in the file, so that the
        // form can be derived afterwards.
        m_deriveIncomeStatementForm = true;
    }
    // For files before version 102 the value depends on the computer: 0 where the small accounting
    // program is installed, otherwise 1.
    if (v >= since::integrationChoice)
        ReadValue(file, m_integrationChoice);                      // F73
    else
        m_integrationChoice = m_environment.smallAccountingProgramInstalled ? 0 : 1;
    if (v >= since::balanceSheetForm)
        ReadValue(file, m_balanceSheetForm);                       // F74
    else
        m_balanceSheetForm = 0;
    m_declarationCheckOption = v >= since::declarationCheck ? file.ReadInt() : 0; // F75
    if (v >= since::stamps)
    {
        // The bound is exclusive, unlike in WriteFields: version 86 has fourteen stamps, and the
        // start page note came with 87 and is read on its own below.
        for (int i = 0; i < kStampStartPage; ++i)                  // F76-F89
            m_stamps[i] = file.ReadString();
    }
    else
    {
        // The old single lock stamp tells who locked what.
        if (m_closingLocked.GetValue() != 0)
        {
            // Relies on the lock flags and the old user and time read above. In a version 50 file
            // with only the closing locked, just this pair is filled; with both locked, both pairs
            // get the same user and time.
            m_stamps[kStampClosingUser] = m_oldLockUser;
            m_stamps[kStampClosingTime] = m_oldLockTime;
        }
        if (m_reportLocked.GetValue() != 0)
        {
            m_stamps[kStampReportUser] = m_oldLockUser;
            m_stamps[kStampReportTime] = m_oldLockTime;
        }
    }
    if (v >= since::startPageStamp)
        m_stamps[kStampStartPage] = file.ReadString();             // F90
    if (v >= since::programLinkCompany)
        m_programLinkCompany = file.ReadString();                  // F91
    if (v >= since::shareText)
        m_shareText = file.ReadString();                           // F92
    // The two export pairs came one version apart, so a version 95 file has F93 and F94 but not
    // F95 and F96.
    if (v >= since::exportStamp1)
    {
        m_stamps[kStampExport1] = file.ReadString();               // F93
        m_stamps[kStampExport1 + 1] = file.ReadString();           // F94
    }
    if (v >= since::exportStamp2)
    {
        m_stamps[kStampExport2] = file.ReadString();               // F95
        m_stamps[kStampExport2 + 1] = file.ReadString();           // F96
    }
    if (v >= since::mainAppendixFlag)
        m_mainAppendixFlag = ReadFlag(file);                       // F97
    // Set through the method also when the file has no F98. F99 is read after it, so a stored
    // digital report flag has the last word.
    SetKFrameworkReport(v >= since::kFrameworkReport ? ReadFlag(file) : false); // F98
    if (v >= since::digitalReport)
        m_digitalReport = ReadFlag(file);                          // F99
    else
        SetKFrameworkReport(m_kFrameworkReport);
    if (v >= since::digitalIds)
    {
        for (std::string& id : m_digitalIds)                       // F100-F102
            id = file.ReadString();
    }
    if (v >= since::digitalText)
        m_digitalText = file.ReadString();                         // F103
    // Version 280 is above 218 but lacks these records, so it has to be left out explicitly;
    // reading them there would swallow the signing settings that follow.
    if (v >= since::signingRecords && v != since::signingRecordsMissing)
    {
        for (IClosingRecord* record : m_hooks.signing)             // F104, F105
        {
            // An unset hook reads nothing, which matches how WriteFields skips it.
            if (record && !record->Load(file))
                return damaged();
        }
    }
    else if (v == since::signingRecordsMissing)
        TakeSigningIdsFromOldFields();
    if (v >= since::signingSettings)
    {
        for (CSigningSettings& settings : m_signingSettings)       // F106-F113
        {
            settings.daysValid = file.ReadInt();
            ReadValue(file, settings.option1);
            ReadValue(file, settings.option2);
            settings.text = file.ReadString();
        }
    }
    if (v >= since::activationHistory)                             // F114-F118
    {
        // Written from position 4 down to 0: inserting each at the front
        // restores the order.
        for (int i = 0; i < kSavedHistory; ++i)
        {
            // Read into variables first: as arguments of one call, the two reads could be
            // evaluated in either order and swap type and index.
            const int type = file.ReadInt();
            const int index = file.ReadInt();
            AddToActivationHistory(type, index);
        }
    }
    // Most reads above are not checked one by one, so this test catches a file that ended early.
    // No warning is given here.
    return file.IsOk() ? kReadOk : kReadFailed;
}

// Moves the ids of version 280 from F100 and F101 into the signing records, so it must run after
// the ids are read. F102, the third id, stays where it is.
void CBokfData::TakeSigningIdsFromOldFields()
{
    for (int document = 0; document < 2; ++document)
    {
        std::string& id = m_digitalIds[document];
        // An id is moved only when the hook is this object's own submission record. With another
        // record or none, the id stays in m_digitalIds and is not lost.
        if (!id.empty() && m_hooks.signing[document] == &m_signingSubmissions[document])
        {
            // Only the id was kept in the old fields, so the other two texts are empty. `id`
            // refers to the member itself and is therefore cleared after it has been handed over.
            m_signingSubmissions[document].SetSent(id, std::string(), std::string());
            id.clear();
        }
    }
}

// Which sections exist, and where the accounts stand, depends on the version. Version 80 reads S1,
// S2, S5, S6, S7; version 50 reads S5, S6, S1, S7. The fields must have been read to their end
// first, as the sections have no markers to search for.
int CBokfData::ReadSections(CPCacheFile& file, int v)
{
    // Each section only while everything before it was read.
    const auto good = [&file](bool ok) { return ok && file.IsOk(); };
    // The version test stands before the load, so a section the file lacks is not tried.
    // Afterwards both the section's answer and the file's state must be good.
    if (v >= 77 && !good(LoadSection(m_hooks.accounts, file)))                      // S1
        return kReadFailed;
    if (m_hooks.transactions)
    {
        // The two halves came at different times: versions 79-120 have only the first.
        if (v >= 79 && !good(m_hooks.transactions->Load(file, 0)))                  // S2
            return kReadFailed;
        if (v >= 121 && !good(m_hooks.transactions->Load(file, 1)))                 // S3
            return kReadFailed;
    }
    if (v >= 83 && !good(LoadSection(m_hooks.actions, file)))                       // S4
        return kReadFailed;
    // S5 and S6 are read for every version, without a test.
    if (!good(LoadSection(m_hooks.appendixTree, file)))                             // S5
        return kReadFailed;
    if (!good(LoadSection(m_hooks.blocks, file)))                                   // S6
        return kReadFailed;
    // The accounts stood after the blocks in these versions. The upper limit keeps them from being
    // loaded twice, since from 77 on they were read at the top.
    if (v >= 26 && v < 77 && !good(LoadSection(m_hooks.accounts, file)))            // S1 of 26-76
        return kReadFailed;
    // Below version 40 the start data got its texts from the header strings in ReadFields instead.
    if (v >= 40 && !good(LoadSection(m_hooks.startData, file)))                     // S7
        return kReadFailed;
    if (v >= 84 && !good(LoadSection(m_hooks.checkList, file)))                     // S8
        return kReadFailed;
    return kReadOk;
}
