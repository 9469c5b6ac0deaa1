/*
 * Keeps each person's names, contact data, markers, report and meeting roles and signing state,
 * and the list that owns such persons. The list reads and writes them as a counted group, finds
 * them by id, e-mail, personal number or role, and collects the ids of those who sign the report
 * or the minutes. Pointers it hands out stay owned by the list. Removing, clearing, copying and
 * loading make the host, when there is one, rebuild its signer lists; Add does so only on request.
 */
#include "company/styrelse_kontakt.h"

#include <algorithm>

#include "closing/record_io.h"
#include "company/company_texts.h"
#include "util/file/cache_file.h"
#include "util/value/char_case.h"
#include "util/value/format.h"
#include "util/value/res_string.h"
#include "util/value/str_util.h"

namespace
{
std::string Trim(const std::string& text)
{
    const size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos)
        return std::string();
    const size_t end = text.find_last_not_of(" \t");
    return text.substr(begin, end - begin + 1);
}

// YYYY-MM-DD, the year always in four digits so that it reads back.
std::string DateText(const CPDate& date)
{
    // An unset date becomes an empty text, which SetDate turns back into an unset date.
    if (!date.HasValue())
        return std::string();
    return FormatArgs("%04d-%02d-%02d", date.GetYear(), date.GetMonth(), date.GetDay());
}

bool IsTwelveDigitPerson(const CPOrgNo& number)
{
    // The relaxed kind (free text kept by the extended type) is not a
    // number at all.
    return number.GetState() == ORGNO_VALID && number.IsTwelveDigits();
}
} // namespace

std::string GetArRollText(int value, bool swedish)
{
    // The strings lie one after the other, value 1 at the base number plus 1; a value outside 1-10
    // would fetch an unrelated string.
    if (value < 1 || value > 10)
        return std::string();
    return LoadResString((swedish ? kStrArRollSv : kStrArRollEn) + value);
}

std::string GetMarkerText(int roll, bool swedish)
{
    if (roll < kRollManagingDirector || roll > kRollReviewsDigitalReport)
        return std::string();
    return LoadResString((swedish ? kStrMarkerSv : kStrMarkerEn) + roll - kRollManagingDirector);
}

CStyrelseKontakt::CStyrelseKontakt() : m_reportSigned(EDateInit::Unset), m_minutesSigned(EDateInit::Unset) {}

// The one place that ties a marker number to its member. GetRollValue and SetRoll go through it,
// so a new marker needs a case here. An unknown number gives null, which they treat as 0 and as
// nothing to set.
int* CStyrelseKontakt::Marker(int roll)
{
    switch (roll)
    {
    case kRollManagingDirector:
        return &m_managingDirector;
    case kRollAuthorisedSignatory:
        return &m_authorisedSignatory;
    case kRollDeputyManagingDirector:
        return &m_deputyManagingDirector;
    case kRollFinanceManager:
        return &m_financeManager;
    case kRollPrincipalAuditor:
        return &m_principalAuditor;
    case kRollSignsCertificate:
        return &m_signsCertificate;
    case kRollReviewsDigitalReport:
        return &m_reviewsDigitalReport;
    default:
        return nullptr;
    }
}

int CStyrelseKontakt::GetRollValue(int roll) const
{
    const int* marker = const_cast<CStyrelseKontakt*>(this)->Marker(roll);
    return marker ? *marker : 0;
}

void CStyrelseKontakt::SetRoll(int roll, int value)
{
    if (int* marker = Marker(roll))
        *marker = value ? 1 : 0;
}

bool CStyrelseKontakt::HasRoll(int roll) const
{
    return GetRollValue(roll) == 1;
}

bool CStyrelseKontakt::HasAnyRoll() const
{
    // A marker numbered outside this range would be missed. Every value but 0 counts here, while
    // HasRoll asks for exactly 1.
    for (int roll = kRollManagingDirector; roll <= kRollReviewsDigitalReport; ++roll)
        if (GetRollValue(roll) != 0)
            return true;
    return false;
}

bool CStyrelseKontakt::HasStammaRoll(int roll) const
{
    if (m_meetingRole == kStammaNone)
        return false;
    if (m_meetingRole == roll)
        return true;
    // The combined role answers for each of its two parts, but a person with only one part does
    // not hold the combined role.
    return m_meetingRole == kStammaChairmanAndSecretary && (roll == kStammaChairman || roll == kStammaSecretary);
}

bool CStyrelseKontakt::IsCompleteForSigning() const
{
    return !m_firstName.empty() && !m_lastName.empty() && HasValidEmail() && IsTwelveDigitPerson(m_personalId);
}

std::string CStyrelseKontakt::GetPersonalIdNumberText() const
{
    std::string text;
    if (m_personalId.GetState() == ORGNO_VALID)
        return m_personalId.FormatText(text, 1);
    // A number that does not parse keeps the text it came as.
    return m_personalIdText;
}

void CStyrelseKontakt::SetPersonalIdNumber(const std::string& text)
{
    // Starts from a fresh number so that nothing of the old one remains if the text is empty or
    // fails to parse; the raw text is kept for GetPersonalIdNumberText.
    m_personalId = CPOrgNoEx();
    m_personalIdText = text;
    if (!text.empty())
        m_personalId.Parse(text, true);
}

std::string CStyrelseKontakt::GetRoleText(bool arRoleOnly, bool swedish) const
{
    std::vector<std::string> parts;
    if (!arRoleOnly)
    {
        static const int kOrder[7] = {kRollManagingDirector,    kRollDeputyManagingDirector, kRollFinanceManager,
                                      kRollAuthorisedSignatory, kRollPrincipalAuditor,       kRollSignsCertificate,
                                      kRollReviewsDigitalReport};
        for (int roll : kOrder)
            if (GetRollValue(roll) != 0)
                parts.push_back(GetMarkerText(roll, swedish));
    }
    const std::string ar = GetArRollText(m_arRole, swedish);
    if (!ar.empty())
        parts.push_back(ar);
    std::string text;
    for (const std::string& part : parts)
    {
        if (!text.empty())
            text += ", ";
        text += part;
    }
    return text;
}

std::string CStyrelseKontakt::GetStammaRollText(bool swedish) const
{
    if (m_meetingRole < kStammaChairman || m_meetingRole > kStammaAdjuster)
        return std::string();
    return LoadResString((swedish ? kStrStammaRollSv : kStrStammaRollEn) + m_meetingRole - kStammaNone);
}

std::string CStyrelseKontakt::GetSignStatusText(bool forReport, bool requestSent) const
{
    if (!requestSent)
        return std::string();
    const int status = forReport ? m_reportSignStatus : m_minutesSignStatus;
    if (status < 2 || status > 5)
        return std::string();
    // Statuses 2-5 use four strings in a row: 2 the first, 3 the second, 5 the fourth. Status 4
    // takes the third, which is filled with the signing date.
    if (status == 4)
        return FormatResArgs(kStrSignStatusFirst + 2, DateText(forReport ? m_reportSigned : m_minutesSigned));
    return LoadResString(kStrSignStatusFirst + status - 2);
}

void CStyrelseKontakt::SetDate(CPDate& date, const std::string& text)
{
    date = CPDate(EDateInit::Unset);
    if (!text.empty() && !date.Parse(text, kDateRangeFull))
        date = CPDate(EDateInit::Unset);
}

void CStyrelseKontakt::ResetReportSigning()
{
    // Date and status are reset together; 2 is the lowest status GetSignStatusText has a text for.
    m_reportSigned = CPDate(EDateInit::Unset);
    m_reportSignStatus = 2;
}

void CStyrelseKontakt::ResetMinutesSigning()
{
    m_minutesSigned = CPDate(EDateInit::Unset);
    m_minutesSignStatus = 2;
}

// Reads the fields in the order WriteToStream writes them. Fields newer than the file are not read
// and keep what the person had, except m_signsAnnualReport. A failed read is not noticed here; the
// list asks the file after each person.
void CStyrelseKontakt::LoadFromStream(CPCacheFile& file, int version)
{
    m_firstName = file.ReadString();
    m_lastName = file.ReadString();
    SetPersonalIdNumber(file.ReadString());
    m_email = Trim(file.ReadString());
    m_roleNote = file.ReadString();
    m_reviewsDigitalReport = file.ReadInt();
    m_managingDirector = file.ReadInt();
    if (version >= 113)
    {
        m_deputyManagingDirector = file.ReadInt();
        m_financeManager = file.ReadInt();
    }
    m_authorisedSignatory = file.ReadInt();
    m_principalAuditor = file.ReadInt();
    m_signsCertificate = file.ReadInt();
    m_arRole = file.ReadInt();
    // Older files lack the flag, so it is worked out from the fields just read: the managing
    // director and report roles 1 and 2 sign. Role 3 without that marker gives 0.
    if (version >= 163)
        m_signsAnnualReport = file.ReadInt();
    else
        m_signsAnnualReport = (m_managingDirector != 0 || m_arRole == 1 || m_arRole == 2) ? 1 : 0;
    if (version >= 211)
        SetReportSignedDate(file.ReadString());
    if (version >= 220)
        SetMinutesSignedDate(file.ReadString());
    // File order, not version order: a version 217 file has the report date and then this role,
    // with no minutes date between them.
    if (version >= 216)
        m_meetingRole = file.ReadInt();
}

bool CStyrelseKontakt::WriteToStream(CPCacheFile& file) const
{
    // A number that did not parse is written as it came, so its text is kept on reading back. The
    // list id and the two signing statuses are not stored.
    const std::string id = GetPersonalIdNumberText();
    return file.WriteString(m_firstName) && file.WriteString(m_lastName) && file.WriteString(id) &&
           file.WriteString(m_email) && file.WriteString(m_roleNote) && file.WriteInt(m_reviewsDigitalReport) &&
           file.WriteInt(m_managingDirector) && file.WriteInt(m_deputyManagingDirector) &&
           file.WriteInt(m_financeManager) && file.WriteInt(m_authorisedSignatory) &&
           file.WriteInt(m_principalAuditor) && file.WriteInt(m_signsCertificate) && file.WriteInt(m_arRole) &&
           file.WriteInt(m_signsAnnualReport) && file.WriteString(DateText(m_reportSigned)) &&
           file.WriteString(DateText(m_minutesSigned)) && file.WriteInt(m_meetingRole);
}

// ---- CStyrelseKontaktLista -----------------------------------------------------

void CStyrelseKontaktLista::Rebuild() const
{
    if (m_host)
        m_host->RebuildSignerLists();
}

int CStyrelseKontaktLista::NextId() const
{
    // Ids start at 1. After 1, 2 and 3, removing 2 makes the next id 4, but removing 3 gives 3
    // again, so an id may be reused once its person is gone.
    int largest = 0;
    for (const auto& person : m_persons)
        largest = std::max(largest, person->GetId());
    return largest + 1;
}

// Takes ownership; a null person is ignored. An id of -1 means none yet, another id is kept. Code
// that adds several persons passes false and notifies once afterwards.
void CStyrelseKontaktLista::Add(std::unique_ptr<CStyrelseKontakt> person, bool refresh)
{
    if (!person)
        return;
    if (person->GetId() == -1)
        person->SetId(NextId());
    m_persons.push_back(std::move(person));
    if (refresh)
        Rebuild();
}

bool CStyrelseKontaktLista::RemoveAt(int index)
{
    if (index < 0 || index >= GetCount())
        return false;
    // Destroys the person and moves the later ones up one index; their ids do not change, so an id
    // outlasts an index.
    m_persons.erase(m_persons.begin() + index);
    Rebuild();
    return true;
}

void CStyrelseKontaktLista::Clear()
{
    m_persons.clear();
    Rebuild();
}

void CStyrelseKontaktLista::CopyFrom(const CStyrelseKontaktLista& other)
{
    // Without this the clear below would empty the source as well.
    if (this == &other)
        return;
    m_persons.clear();
    for (const auto& person : other.m_persons)
        m_persons.push_back(std::make_unique<CStyrelseKontakt>(*person));
    Rebuild();
}

namespace
{
// The fewest bytes one person of `version` takes: texts of a length word and
// their NUL, and the integer fields.
uint64_t MinPersonBytes(int version)
{
    // Five texts of at least 3 bytes and six integers of 4 give 39; from version 220 the sum is
    // 61. A field added to the person's stream adds its bytes here under its version. Too high a
    // figure would refuse good files.
    uint64_t bytes = 5 * 3 + 6 * 4;
    if (version >= 113)
        bytes += 8;
    if (version >= 163)
        bytes += 4;
    if (version >= 211)
        bytes += 3;
    if (version >= 216)
        bytes += 4;
    if (version >= 220)
        bytes += 3;
    return bytes;
}
} // namespace

bool CStyrelseKontaktLista::LoadFromStream(CPCacheFile& file, int version, std::string* error)
{
    m_persons.clear();
    bool ok = true;
    std::string problem;
    // Older versions have no such group: nothing is read, and the list ends empty with success.
    if (version > 111)
    {
        const int count = file.ReadInt();
        const uint64_t position = file.GetPosition();
        const uint64_t length = file.GetLength();
        // Guards the unsigned subtraction. The count is then compared by division, which cannot
        // overflow: with 610 bytes left and 61 per person, 10 persons pass and 11 fail before a
        // single one is created.
        const uint64_t left = length >= position ? length - position : 0;
        if (!file.IsOk())
        {
            ok = false;
            problem = "antalet personer saknas";
        }
        else if (count < 0 || static_cast<uint64_t>(count) > left / MinPersonBytes(version))
        {
            ok = false;
            problem = FormatArgs("%d personer ryms inte i filen", count);
        }
        for (int i = 0; ok && i < count; ++i)
        {
            auto person = std::make_unique<CStyrelseKontakt>();
            person->LoadFromStream(file, version);
            if (!file.IsOk())
            {
                ok = false;
                problem = FormatArgs("filen tar slut i person %d", i + 1);
                break;
            }
            // Ids are not in the file; they follow the position, so persons 1 and 3 saved together
            // come back as 1 and 2.
            person->SetId(i + 1);
            m_persons.push_back(std::move(person));
        }
    }
    if (!ok)
    {
        // All or nothing: the persons read before the break go as well.
        m_persons.clear();
        if (error)
            *error = FormatResArgs(kStrBoardGroupDamaged, file.GetFilePath(), problem);
    }
    Rebuild();
    return ok;
}

bool CStyrelseKontaktLista::WriteToStream(CPCacheFile& file) const
{
    if (!file.WriteInt(GetCount()))
        return false;
    for (const auto& person : m_persons)
        if (!person->WriteToStream(file))
            return false;
    return true;
}

// The list keeps ownership: the pointer dies when the person is removed or the list is cleared,
// loaded or copied into. Adding does not move the persons.
CStyrelseKontakt* CStyrelseKontaktLista::GetAt(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_persons[index].get();
}

CStyrelseKontakt* CStyrelseKontaktLista::FindById(int id) const
{
    for (const auto& person : m_persons)
        if (person->GetId() == id)
            return person.get();
    return nullptr;
}

CStyrelseKontakt* CStyrelseKontaktLista::FindByEmail(const std::string& email) const
{
    // Persons without an address would otherwise match an empty search text.
    if (email.empty())
        return nullptr;
    for (const auto& person : m_persons)
        if (TextEqualsNoCase(person->GetEmail(), email))
            return person.get();
    return nullptr;
}

CStyrelseKontakt* CStyrelseKontaktLista::FindByPersonalIdNumber(const CPOrgNo& number) const
{
    if (!IsTwelveDigitPerson(number))
        return nullptr;
    for (const auto& person : m_persons)
    {
        const CPOrgNoEx& own = person->GetPersonalIdNumber();
        if (own.GetState() == ORGNO_VALID && own.GetStoredText() == number.GetStoredText())
            return person.get();
    }
    return nullptr;
}

CStyrelseKontakt* CStyrelseKontaktLista::FindNthByRoll(int roll, int k) const
{
    // k counts from 0, so the first holder is k = 0. It goes down only on holders, because the
    // marker is tested first.
    for (const auto& person : m_persons)
        if (person->HasRoll(roll) && k-- == 0)
            return person.get();
    return nullptr;
}

CStyrelseKontakt* CStyrelseKontaktLista::FindNthByArRoll(int value, int k) const
{
    // Here k counts from 1, unlike FindNthByRoll: 1 gives the first match, and 0 finds nobody.
    for (const auto& person : m_persons)
        if (person->IsArRoll(value) && --k == 0)
            return person.get();
    return nullptr;
}

int CStyrelseKontaktLista::CountByRoll(int roll) const
{
    return static_cast<int>(std::count_if(m_persons.begin(), m_persons.end(),
                                          [roll](const auto& p) { return p->HasRoll(roll); }));
}

int CStyrelseKontaktLista::CountByArRoll(int value) const
{
    return static_cast<int>(std::count_if(m_persons.begin(), m_persons.end(),
                                          [value](const auto& p) { return p->IsArRoll(value); }));
}

CStyrelseKontakt* CStyrelseKontaktLista::FindOtherByStammaRoll(int roll, int exceptId) const
{
    for (const auto& person : m_persons)
    {
        if (person->GetId() == exceptId)
            continue;
        const int own = person->GetStammaRoll();
        if (own == roll ||
            (own == kStammaChairmanAndSecretary && (roll == kStammaChairman || roll == kStammaSecretary)))
            return person.get();
    }
    return nullptr;
}

bool CStyrelseKontaktLista::AllSignersComplete() const
{
    for (const auto& person : m_persons)
    {
        // Only these three markers make a person count; one with none of them may be incomplete,
        // and an empty list passes.
        const bool signs = person->HasRoll(kRollPrincipalAuditor) || person->HasRoll(kRollSignsCertificate) ||
                           person->HasRoll(kRollReviewsDigitalReport);
        if (signs && !person->IsCompleteForSigning())
            return false;
    }
    return true;
}

void CStyrelseKontaktLista::CollectBoardSignerIds(std::vector<unsigned>& ids) const
{
    for (const auto& person : m_persons)
    {
        // Ids are appended to what the caller already has. The flag alone is not enough: the
        // managing director marker or one of the report roles below is needed too. Roles 5, 6 and
        // 7 are collected by GetSignerIds.
        if (person->GetSignsAnnualReport() != 1)
            continue;
        const int ar = person->GetArRoll();
        if (person->HasRoll(kRollManagingDirector) || ar == 1 || ar == 2 || ar == 3 || ar == 4 || ar == 9 ||
            ar == 10)
            ids.push_back(static_cast<unsigned>(person->GetId()));
    }
}

void CStyrelseKontaktLista::GetSignerIds(std::vector<unsigned>& ids, bool auditorIsFirm) const
{
    // Where this call's part begins. With auditorIsFirm the principal auditor goes to that place,
    // not to the very front: with 7 already in ids, persons 2 and 4, and 4 the principal auditor,
    // the result is 7, 4, 2.
    const size_t start = ids.size();
    for (const auto& person : m_persons)
    {
        const int ar = person->GetArRoll();
        if (person->GetSignsAnnualReport() != 1 || (ar != 5 && ar != 6 && ar != 7))
            continue;
        const unsigned id = static_cast<unsigned>(person->GetId());
        if (auditorIsFirm && person->HasRoll(kRollPrincipalAuditor))
            ids.insert(ids.begin() + static_cast<std::ptrdiff_t>(start), id);
        else
            ids.push_back(id);
    }
}

void CStyrelseKontaktLista::CollectStammaSignerIds(std::vector<unsigned>& ids, int roll) const
{
    for (const auto& person : m_persons)
    {
        const int own = person->GetStammaRoll();
        if (own == kStammaNone)
            continue;
        // The combined role counts as chairman only, so CollectMeetingSignerIds lists such a
        // person once although it also asks for the secretary.
        if (own == roll || (roll == kStammaChairman && own == kStammaChairmanAndSecretary))
            ids.push_back(static_cast<unsigned>(person->GetId()));
    }
}

void CStyrelseKontaktLista::CollectMeetingSignerIds(std::vector<unsigned>& ids) const
{
    CollectStammaSignerIds(ids, kStammaChairman);
    CollectStammaSignerIds(ids, kStammaSecretary);
    CollectStammaSignerIds(ids, kStammaAdjuster);
}

std::string CStyrelseKontaktLista::GetFirstNameAt(int index) const
{
    const CStyrelseKontakt* p = GetAt(index);
    return p ? p->GetFirstName() : std::string();
}

std::string CStyrelseKontaktLista::GetLastNameAt(int index) const
{
    const CStyrelseKontakt* p = GetAt(index);
    return p ? p->GetLastName() : std::string();
}

std::string CStyrelseKontaktLista::GetPersonalIdNumberAt(int index) const
{
    const CStyrelseKontakt* p = GetAt(index);
    return p ? p->GetPersonalIdNumberText() : std::string();
}

std::string CStyrelseKontaktLista::GetEmailAt(int index) const
{
    const CStyrelseKontakt* p = GetAt(index);
    return p ? p->GetEmail() : std::string();
}

std::string CStyrelseKontaktLista::GetRoleTextAt(int index) const
{
    const CStyrelseKontakt* p = GetAt(index);
    return p ? p->GetRoleText(false, true) : std::string();
}

void CStyrelseKontaktLista::ResetAllSigning()
{
    for (auto& person : m_persons)
        person->ResetSigning();
}

void CStyrelseKontaktLista::ResetAllReportSigning()
{
    for (auto& person : m_persons)
        person->ResetReportSigning();
}

void CStyrelseKontaktLista::ResetAllMinutesSigning()
{
    for (auto& person : m_persons)
        person->ResetMinutesSigning();
}

bool COldBoardListReader::ReadAndDiscard(CPCacheFile& file)
{
    // The group is read into a list that is thrown away, only to move the file past it. A damaged
    // group still returns false; its message is dropped.
    CStyrelseKontaktLista list;
    std::string error;
    return list.LoadFromStream(file, ReadingFileVersion, &error);
}
