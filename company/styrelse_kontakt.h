#pragma once

#include <memory>
#include <string>
#include <vector>

#include "closing/closing_hooks.h"
#include "util/value/date.h"
#include "util/value/orgno.h"

class CPCacheFile;

// Role markers asked for by number.
enum EStyrelseRoll : int
{
    kRollManagingDirector = 9,
    kRollAuthorisedSignatory = 10,
    kRollDeputyManagingDirector = 11,
    kRollFinanceManager = 12,
    kRollPrincipalAuditor = 13,
    kRollSignsCertificate = 14,
    kRollReviewsDigitalReport = 15,
};

// Roles at the annual general meeting; 102 holds the places of 101 and 103.
enum EStammaRoll : int
{
    kStammaNone = 100,
    kStammaChairman = 101,
    kStammaChairmanAndSecretary = 102,
    kStammaSecretary = 103,
    kStammaAdjuster = 104,
};

// One person of the company's board list: names, identity number, e-mail,
// role markers (0/1), the annual-report role (0-10) and the meeting role
// (100-104), and the e-signing state of the report and the minutes.
class CStyrelseKontakt
{
public:
    CStyrelseKontakt();

    void CopyFrom(const CStyrelseKontakt& other) { *this = other; }
    // One person of the board group of a record file of `version`.
    void LoadFromStream(CPCacheFile& file, int version);
    // All seventeen fields.
    bool WriteToStream(CPCacheFile& file) const;

    std::string GetFullName() const { return m_firstName + " " + m_lastName; }
    // Marker 9-15 exactly 1; other numbers answer false.
    bool HasRoll(int roll) const;
    bool HasAnyRoll() const;
    bool IsArRoll(int value) const { return m_arRole == value; }
    bool HasMeetingRole() const { return m_meetingRole != kStammaNone; }
    bool HasStammaRoll(int roll) const;
    // Names, an e-mail with "@" and a valid twelve-digit identity number.
    bool IsCompleteForSigning() const;
    bool HasValidEmail() const { return m_email.find('@') != std::string::npos; }
    // The held markers (unless arRoleOnly) and then the report role, joined
    // by ", ".
    std::string GetRoleText(bool arRoleOnly, bool swedish) const;
    std::string GetStammaRollText(bool swedish) const;
    // Empty unless a signing request of the kind was sent.
    std::string GetSignStatusText(bool forReport, bool requestSent) const;
    void SetReportSignedDate(const std::string& text) { SetDate(m_reportSigned, text); }
    void SetMinutesSignedDate(const std::string& text) { SetDate(m_minutesSigned, text); }
    void ResetReportSigning();
    void ResetMinutesSigning();
    void ResetSigning()
    {
        ResetReportSigning();
        ResetMinutesSigning();
    }

    int GetId() const { return m_id; }
    void SetId(int id) { m_id = id; }
    const std::string& GetFirstName() const { return m_firstName; }
    void SetFirstName(const std::string& text) { m_firstName = text; }
    const std::string& GetLastName() const { return m_lastName; }
    void SetLastName(const std::string& text) { m_lastName = text; }
    const std::string& GetEmail() const { return m_email; }
    void SetEmail(const std::string& text) { m_email = text; }
    const std::string& GetRoleNote() const { return m_roleNote; }
    void SetRoleNote(const std::string& text) { m_roleNote = text; }
    const CPOrgNoEx& GetPersonalIdNumber() const { return m_personalId; }
    // The identity number in its stored text form (with the century).
    std::string GetPersonalIdNumberText() const;
    void SetPersonalIdNumber(const std::string& text);
    // Marker 9-15 to 0/1; other numbers change nothing.
    void SetRoll(int roll, int value);
    int GetRollValue(int roll) const;
    int GetSignsAnnualReport() const { return m_signsAnnualReport; }
    void SetSignsAnnualReport(int value) { m_signsAnnualReport = value; }
    int GetArRoll() const { return m_arRole; }
    void SetArRoll(int value) { m_arRole = value; }
    int GetStammaRoll() const { return m_meetingRole; }
    void SetStammaRoll(int value) { m_meetingRole = value; }
    int GetReportSignStatus() const { return m_reportSignStatus; }
    void SetReportSignStatus(int value) { m_reportSignStatus = value; }
    int GetMinutesSignStatus() const { return m_minutesSignStatus; }
    void SetMinutesSignStatus(int value) { m_minutesSignStatus = value; }
    const CPDate& GetReportSignedDate() const { return m_reportSigned; }
    const CPDate& GetMinutesSignedDate() const { return m_minutesSigned; }

private:
    static void SetDate(CPDate& date, const std::string& text);
    int* Marker(int roll);

    int m_id = -1;
    CPDate m_reportSigned;
    CPDate m_minutesSigned;
    std::string m_firstName;
    std::string m_lastName;
    CPOrgNoEx m_personalId;
    std::string m_personalIdText; // as given, for a number that does not parse
    std::string m_email;
    std::string m_roleNote;
    int m_reviewsDigitalReport = 0;
    int m_managingDirector = 0;
    int m_deputyManagingDirector = 0;
    int m_financeManager = 0;
    int m_authorisedSignatory = 0;
    int m_principalAuditor = 0;
    int m_signsCertificate = 0;
    int m_signsAnnualReport = 0;
    int m_arRole = 0;
    int m_meetingRole = kStammaNone;
    int m_reportSignStatus = 2;
    int m_minutesSignStatus = 2;
};

// The texts of a report role (1-10; empty otherwise) and of a marker (9-15).
std::string GetArRollText(int value, bool swedish);
std::string GetMarkerText(int roll, bool swedish);

// Who keeps the closing's three signer lists; told after the board list
// changed so that it can collect them again.
class ISignerListsHost
{
public:
    virtual ~ISignerListsHost() = default;
    virtual void RebuildSignerLists() = 0;
};

// The closing's board list, in insertion order. Ids are unique and at least
// 1; they are given anew, 1, 2, 3 ..., on every load.
class CStyrelseKontaktLista
{
public:
    CStyrelseKontaktLista() = default;
    CStyrelseKontaktLista(const CStyrelseKontaktLista&) = delete;
    CStyrelseKontaktLista& operator=(const CStyrelseKontaktLista&) = delete;

    void SetSignerListsHost(ISignerListsHost* host) { m_host = host; }

    // Gives the person an id when it has none and appends it.
    void Add(std::unique_ptr<CStyrelseKontakt> person, bool refresh);
    bool RemoveAt(int index);
    void Clear();
    void CopyFrom(const CStyrelseKontaktLista& other);
    // The board group of a record file of `version`: nothing up to 111, the
    // count and the persons from 112 on. False, with the list empty and
    // `error` set, when the count is negative or more than the bytes left
    // can hold, or the file ends inside the group.
    bool LoadFromStream(CPCacheFile& file, int version, std::string* error = nullptr);
    bool WriteToStream(CPCacheFile& file) const;

    int GetCount() const { return static_cast<int>(m_persons.size()); }
    CStyrelseKontakt* GetAt(int index) const;
    int NextId() const;
    CStyrelseKontakt* FindById(int id) const;
    CStyrelseKontakt* FindByEmail(const std::string& email) const;
    // Only a valid twelve-digit number finds anyone.
    CStyrelseKontakt* FindByPersonalIdNumber(const CPOrgNo& number) const;
    CStyrelseKontakt* FindByRoll(int roll) const { return FindNthByRoll(roll, 0); }
    CStyrelseKontakt* FindByArRoll(int value) const { return FindNthByArRoll(value, 1); }
    // k counted from 0.
    CStyrelseKontakt* FindNthByRoll(int roll, int k) const;
    // k counted from 1.
    CStyrelseKontakt* FindNthByArRoll(int value, int k) const;
    int CountByRoll(int roll) const;
    int CountByArRoll(int value) const;
    CStyrelseKontakt* FindSignsCertificate() const { return FindByRoll(kRollSignsCertificate); }
    bool HasReviewer() const { return FindByRoll(kRollReviewsDigitalReport) != nullptr; }
    bool HasPrincipalAuditor() const { return FindByRoll(kRollPrincipalAuditor) != nullptr; }
    bool HasCertificateSigner() const { return FindByRoll(kRollSignsCertificate) != nullptr; }
    bool HasLiquidator() const { return FindByArRoll(9) != nullptr; }
    CStyrelseKontakt* FindOtherByStammaRoll(int roll, int exceptId) const;
    bool AllSignersComplete() const;

    // Signer collections; each appends ids.
    void CollectBoardSignerIds(std::vector<unsigned>& ids) const;
    // Auditors; with an auditor elected as a firm the principal auditor
    // comes first.
    void GetSignerIds(std::vector<unsigned>& ids, bool auditorIsFirm) const;
    void CollectStammaSignerIds(std::vector<unsigned>& ids, int roll) const;
    void CollectMeetingSignerIds(std::vector<unsigned>& ids) const;

    std::string GetFirstNameAt(int index) const;
    std::string GetLastNameAt(int index) const;
    std::string GetPersonalIdNumberAt(int index) const;
    std::string GetEmailAt(int index) const;
    std::string GetRoleTextAt(int index) const;

    // Has the signer lists collected again after a person was changed.
    void NotifyChanged() const { Rebuild(); }

    void ResetAllSigning();
    void ResetAllReportSigning();
    void ResetAllMinutesSigning();

private:
    void Rebuild() const;

    std::vector<std::unique_ptr<CStyrelseKontakt>> m_persons;
    ISignerListsHost* m_host = nullptr;
};

// The board list that record files 111-113 hold at their older place: read
// and dropped.
class COldBoardListReader : public IOldBoardListReader
{
public:
    bool ReadAndDiscard(CPCacheFile& file) override;
};
