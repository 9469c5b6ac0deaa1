/*
 * Moves the company record and the board list between memory and the record file, and answers
 * questions about the company from the current record. Save and Load walk the same table of texts,
 * then the board, the report name, the logo extension and the name-value pairs, so the order in
 * one must match the other. Load works on copies and hands them over at the end; a reset copies
 * the parameter record and its board instead. The board list is the closing's and is only referred
 * to.
 */
#include "company/start_data_section.h"

#include <array>
#include <memory>

#include "closing/bokf_data.h"
#include "closing/company_file.h"
#include "closing/record_io.h"
#include "closing/settings/start_data.h"
#include "company/start_board.h"
#include "company/styrelse_kontakt.h"
#include "util/file/cache_file.h"
#include "util/file/message_box.h"
#include "util/value/str_util.h"

namespace
{
// The company fields the closing object serves (its field index) in the
// record.
std::string* FieldOf(CKHAppData& data, int index)
{
    // Indexes 14 and 15 have no field here; like a number outside the list they give null, which
    // GetFieldText turns into an empty text and SetFieldText ignores.
    switch (index)
    {
    case 0: return &data.m_streetAddress;
    case 1: return &data.m_town;
    case 2: return &data.m_postCode;
    case 3: return &data.m_telephone;
    case 4: return &data.m_fax;
    case 5: return &data.m_email;
    case 6: return &data.m_visitingAddress;
    case 7: return &data.m_contact;
    case 8: return &data.m_sharesA;
    case 9: return &data.m_sharesB;
    case 10: return &data.m_nominalA;
    case 11: return &data.m_nominalB;
    case 12: return &data.m_votesA;
    case 13: return &data.m_votesB;
    case 16: return &data.m_womenNow;
    case 17: return &data.m_womenPrevious;
    case 18: return &data.m_menNow;
    case 19: return &data.m_menPrevious;
    case 20: return &data.m_boardTown;
    default: return nullptr;
    }
}

// Number texts are stored with "." whatever the decimal sign was typed.
std::string StoredNumber(std::string text)
{
    // Every comma changes, not just the first: "12,50" becomes "12.50". Load does not turn the
    // point back.
    for (char& c : text)
        if (c == ',')
            c = '.';
    return text;
}

// The texts T1-T31 in their stored order; the number texts marked.
struct CStoredText
{
    std::string CKHAppData::*field;
    bool number;
    int fromVersion; // the first version that stores it
};

// The row order is the file format, so a moved row would put texts in the wrong fields.
// fromVersion matters only to Load; Save writes all rows. A new row needs the version that
// introduces it, or older files would be read one text out of step.
const std::array<CStoredText, 30> kTexts = {{
    {&CKHAppData::m_customerNumber, false, 0},
    {nullptr, false, 0}, // the organisation number, as text
    {&CKHAppData::m_fiscalYear, false, 0},
    {&CKHAppData::m_companyName, false, 0},
    {&CKHAppData::m_streetAddress, false, 0},
    {&CKHAppData::m_postalAddress, false, 0},
    {&CKHAppData::m_postCode, false, 82},
    {&CKHAppData::m_town, false, 82},
    {&CKHAppData::m_signature, false, 0},
    {&CKHAppData::m_userName, false, 0},
    {&CKHAppData::m_companyFormText, false, 0},
    {&CKHAppData::m_secondOrgNo, false, 0},
    {&CKHAppData::m_contact, false, 0},
    {&CKHAppData::m_visitingAddress, false, 0},
    {&CKHAppData::m_telephone, false, 0},
    {&CKHAppData::m_fax, false, 0},
    {&CKHAppData::m_email, false, 0},
    {&CKHAppData::m_category, false, 0},
    {&CKHAppData::m_responsible, false, 0},
    {&CKHAppData::m_sharesA, false, 0},
    {&CKHAppData::m_sharesB, false, 0},
    {&CKHAppData::m_nominalA, true, 0},
    {&CKHAppData::m_nominalB, true, 0},
    {&CKHAppData::m_votesA, false, 0},
    {&CKHAppData::m_votesB, false, 0},
    {&CKHAppData::m_womenNow, true, 0},
    {&CKHAppData::m_womenPrevious, true, 0},
    {&CKHAppData::m_menNow, true, 0},
    {&CKHAppData::m_menPrevious, true, 0},
    {&CKHAppData::m_boardTown, false, 72},
}};

// The old board texts of files 43-113: four, a fifth from 72, a sixth from
// 73, a seventh and eighth from 90.
int OldBoardTextCount(int version)
{
    // Versions 43-71 give 4, 72 gives 5, 73-89 give 6 and 90-113 give 8. A wrong count would shift
    // everything read after these texts.
    if (version < 43 || version > 113)
        return 0;
    return 4 + (version > 71 ? 1 : 0) + (version > 72 ? 1 : 0) + (version > 89 ? 2 : 0);
}

constexpr int kMaxUserValues = 10000;

// A person of an old board text: with a blank the first word is the first
// name and the second the last name, without one the text is the last name.
std::unique_ptr<CStyrelseKontakt> PersonOfText(const std::string& text)
{
    auto person = std::make_unique<CStyrelseKontakt>();
    const size_t blank = text.find(' ');
    if (blank == std::string::npos)
        person->SetLastName(text);
    else
    {
        person->SetFirstName(text.substr(0, blank));
        const size_t second = text.find_first_not_of(' ', blank);
        // Further words are dropped: "A B C" gives "A" and "B". With only blanks after the first
        // word the last name is empty.
        const size_t end = second == std::string::npos ? std::string::npos : text.find(' ', second);
        person->SetLastName(second == std::string::npos ? std::string() : text.substr(second, end - second));
    }
    return person;
}

// Files before 111 kept the board as texts: the managing director, the
// annual-report roles 1, 5, 6, 4 and 7 (texts 1-4, 7, 8), and members and
// deputies among the further fields.
void BoardOfOldTexts(const CKHAppData& data, CStyrelseKontaktLista& board)
{
    // Indexed like m_oldBoardTexts. The 0 is not used as a role, since the first text sets the
    // managing director marker instead; the texts at -1 give no person.
    const int roles[8] = {0, 1, 5, 6, -1, -1, 4, 7};
    for (size_t i = 0; i < data.m_oldBoardTexts.size() && i < 8; ++i)
    {
        const std::string& text = data.m_oldBoardTexts[i];
        if (text.empty() || roles[i] < 0)
            continue;
        std::unique_ptr<CStyrelseKontakt> person = PersonOfText(text);
        if (i == 0)
            person->SetRoll(kRollManagingDirector, 1);
        else
            person->SetArRoll(roles[i]);
        board.Add(std::move(person), false);
    }
    for (const auto& [name, value] : data.m_userValues)
    {
        // The name only has to contain the word, so a field name with a number added matches too.
        // The person's name is in the value.
        const int role = name.find("Styrelseledamot") != std::string::npos     ? 2
                         : name.find("Styrelsesuppleant") != std::string::npos ? 3
                                                                               : 0;
        if (role == 0 || value.empty())
            continue;
        std::unique_ptr<CStyrelseKontakt> person = PersonOfText(value);
        person->SetArRoll(role);
        board.Add(std::move(person), false);
    }
}
} // namespace

// Keeps the addresses of the records and a reference to the board, so all of them must outlive the
// section. SetRecords can point it at other records, but the board stays the same for its whole
// life.
CCompanyStartData::CCompanyStartData(CKHAppData& current, CStyrelseKontaktLista& board, const CKHAppData* parameter)
    : m_current(&current), m_board(board), m_parameter(parameter)
{
}

void CCompanyStartData::SetRecords(CKHAppData& current, const CKHAppData* parameter)
{
    m_current = &current;
    m_parameter = parameter;
}

const CKHAppData& CCompanyStartData::Source(bool fromParameterRecord) const
{
    return fromParameterRecord && m_parameter ? *m_parameter : *m_current;
}

void CCompanyStartData::Clear()
{
    // Clearing means going back to the start's values: with a separate parameter record the fields
    // are refilled, not emptied.
    ResetFromParameterRecord();
}

bool CCompanyStartData::Save(CPCacheFile& file)
{
    const CKHAppData& data = *m_current;
    for (const CStoredText& text : kTexts)
    {
        const std::string value = text.field ? data.*text.field : data.m_orgNo.ToText(0);
        if (!file.WriteString(text.number ? StoredNumber(value) : value))
            return false;
    }
    // These parts must stay in the order Load reads them for the newest layout. The chain stops at
    // the first failure, which leaves the file partly written.
    if (!file.WriteString(data.m_boardCount) || !m_board.WriteToStream(file) ||
        !file.WriteString(data.m_reportCompanyName) || !file.WriteString(data.m_logoExtension) ||
        !file.WriteInt(static_cast<int>(data.m_userValues.size())))
        return false;
    for (const auto& [name, value] : data.m_userValues)
        if (!file.WriteString(name) || !file.WriteString(value))
            return false;
    return file.IsOk();
}

bool CCompanyStartData::Load(CPCacheFile& file)
{
    m_problem.clear();
    // Without a version being read, 280 is assumed; it lies above every version limit below, so
    // the layout Save writes is expected.
    const int version = ReadingFileVersion >= 0 ? ReadingFileVersion : 280;
    // Read aside: the closing's record and board change only when the whole
    // section was read.
    CKHAppData data = *m_current;
    CStyrelseKontaktLista board;
    for (const CStoredText& text : kTexts)
    {
        // Nothing is read for a text the file does not hold; its field keeps the value copied from
        // the current record.
        if (version < text.fromVersion)
            continue;
        const std::string value = file.ReadString();
        if (text.field)
            data.*text.field = value;
        else
            data.m_orgNo.Parse(value, true);
    }
    // Such files hold no separate post code and town, so the postal address just read is split to
    // fill them.
    if (version < 82)
        SplitPostalAddress(data.m_postalAddress, data.m_postCode, data.m_town);
    data.m_boardCount = file.ReadString();
    const int oldTexts = OldBoardTextCount(version);
    // All eight places exist even when fewer texts are read, and nothing remains from the record
    // copied above.
    data.m_oldBoardTexts.assign(8, std::string());
    for (int i = 0; i < oldTexts; ++i)
        data.m_oldBoardTexts[static_cast<size_t>(i)] = file.ReadString();
    if (!file.IsOk())
    {
        m_problem = file.GetFilePath();
        return false;
    }
    if (version >= 114 && !board.LoadFromStream(file, version, &m_problem))
        return false;
    data.m_reportCompanyName = version >= 41 ? file.ReadString() : data.m_companyName;
    data.m_logoExtension = version >= 126 ? file.ReadString() : std::string();
    // The copy still holds the current record's pairs; without this the ones read would be added
    // behind them.
    data.m_userValues.clear();
    if (version >= 85)
    {
        const int count = file.ReadInt();
        // A broken count is refused before the loop starts: 10000 is accepted, 10001 and -1 are
        // not.
        if (!file.IsOk() || count < 0 || count > kMaxUserValues)
        {
            m_problem = file.GetFilePath();
            return false;
        }
        for (int i = 0; i < count && file.IsOk(); ++i)
        {
            std::string name = file.ReadString();
            std::string value = file.ReadString();
            data.m_userValues.emplace_back(std::move(name), std::move(value));
        }
    }
    // A read that failed inside the loop ends here, so a half-read last pair does not reach the
    // closing.
    if (!file.IsOk())
    {
        m_problem = file.GetFilePath();
        return false;
    }
    // Only now, because members and deputies are found among the pairs just read.
    if (version < 111)
        BoardOfOldTexts(data, board);
    // A closing that stores no customer number keeps the one handed over at
    // start (the client-manager program's); a stored one wins.
    if (data.m_customerNumber.empty() && m_parameter)
        data.m_customerNumber = m_parameter->m_customerNumber;
    *m_current = data;
    // Last, since CopyFrom has the list's host rebuild its signer lists; the new record is already
    // in place then.
    m_board.CopyFrom(board);
    return true;
}

std::string CCompanyStartData::GetFieldText(int index, bool fromParameterRecord) const
{
    const std::string* field = FieldOf(const_cast<CKHAppData&>(Source(fromParameterRecord)), index);
    return field ? *field : std::string();
}

void CCompanyStartData::SetFieldText(int index, const std::string& value)
{
    if (std::string* field = FieldOf(*m_current, index))
        *field = value;
}

bool CCompanyStartData::GetOtherField(int position, bool fromParameterRecord, std::string& name,
                                      std::string& value) const
{
    const auto& values = Source(fromParameterRecord).m_userValues;
    if (position < 0 || position >= static_cast<int>(values.size()))
        return false;
    name = values[static_cast<size_t>(position)].first;
    value = values[static_cast<size_t>(position)].second;
    return true;
}

std::string CCompanyStartData::GetCustomerNumber() const
{
    return m_current->m_customerNumber;
}

std::string CCompanyStartData::GetOrganisationNumber() const
{
    return m_current->m_orgNo.ToText(0);
}

std::string CCompanyStartData::GetCompanyName() const
{
    return m_current->m_companyName;
}

std::string CCompanyStartData::GetPostalAddress() const
{
    return m_current->m_postalAddress;
}

std::string CCompanyStartData::GetReportCompanyName(bool whole) const
{
    const std::string& name = m_current->m_reportCompanyName.empty() ? m_current->m_companyName
                                                                     : m_current->m_reportCompanyName;
    if (whole)
        return name;
    // Only the first line is wanted: "A\r\nB" gives "A".
    const size_t end = name.find_first_of("\r\n");
    return end == std::string::npos ? name : name.substr(0, end);
}

int CCompanyStartData::GetCompanyForm() const
{
    // A form in the record wins; 0 or less asks the fallback, and without a fallback it is
    // returned as it stands.
    if (m_current->m_companyForm <= 0 && m_formFallback)
        return m_formFallback();
    return m_current->m_companyForm;
}

int CompanyFileForm(const CBokfData& closing)
{
    return ReadCompanyFormCached(closing.Environment().companyFolder);
}

int CompanyFormOf(const CKHAppData& record, const CBokfData& closing)
{
    // The section looks at its own current record first, which need not be the record passed in,
    // and only then at its fallback.
    const IStartDataSection* startData = closing.Hooks().startData;
    return record.m_companyForm > 0 || !startData ? record.m_companyForm : startData->GetCompanyForm();
}

void CCompanyStartData::SetCompanyForm(int form)
{
    m_current->m_companyForm = form;
}

std::string CCompanyStartData::GetClientManagerName() const
{
    return m_current->m_productName;
}

void CCompanyStartData::ResetFromParameterRecord()
{
    if (!m_parameter || m_parameter == m_current)
    {
        m_board.Clear();
        return;
    }
    // Saved first because the assignment replaces the whole record, signature included.
    const std::string signature = m_current->m_signature;
    *m_current = *m_parameter;
    m_current->m_signature = signature;
    // The board the client-manager program handed over comes with the rest.
    CopyStartBoard(m_parameter->m_board, m_board);
}

void CCompanyStartData::SetOldHeaderTexts(const std::string& customerNumber, const std::string& orgNo,
                                          const std::string& companyName)
{
    // As a stored start-data section: an empty number keeps the start's.
    if (!customerNumber.empty() || !m_parameter)
        m_current->m_customerNumber = customerNumber;
    else
        m_current->m_customerNumber = m_parameter->m_customerNumber;
    m_current->m_orgNo.Parse(orgNo, true);
    m_current->m_companyName = companyName;
}
