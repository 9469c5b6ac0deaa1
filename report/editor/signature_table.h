#pragma once

#include <functional>
#include <string>
#include <vector>

// The closing's values that the signatures page shows; the company layer
// implements it over the board and auditor lists.
class ISignatureData
{
public:
    virtual ~ISignatureData() = default;
    struct CPerson
    {
        std::string name;    // "first last"
        std::string title;   // in the language asked for
        std::string signing; // signing date as "YYYY-MM-DD", empty when none
    };
    virtual std::vector<CPerson> GetSigners(bool english) const = 0;
    // Who signs the general meeting's minutes, with the meeting role as
    // the title: the chairman, then the secretary, then the adjusters.
    virtual std::vector<CPerson> GetMeetingSigners(bool /*english*/) const { return {}; }
    // The board member who signs the adoption certificate (the first one
    // marked so); empty names when none is marked.
    struct CCertificateSigner
    {
        std::string firstName;
        std::string lastName;
        std::string role; // in the language asked for
    };
    virtual CCertificateSigner GetCertificateSigner(bool /*english*/) const { return {}; }
    // The date the certificate is signed: the locked annual report's lock
    // date, empty while the report is open (the printout then takes today).
    virtual std::string GetCertificateDate() const { return {}; }
    // Empty unless the company has an auditor.
    virtual std::vector<CPerson> GetAuditors(bool english) const = 0;
    virtual int GetAuditorSetting() const = 0; // 1: the company has an auditor
    virtual bool IsAuditFirm() const = 0;
    virtual std::string GetAuditFirmName() const = 0;
    virtual std::string GetAuditReportDate() const = 0; // "YYYY-MM-DD" or empty
    virtual std::string GetDeviationText() const = 0;
    // Whether the closing is dated on or after 2024-07-01.
    virtual bool IsDatedFromJuly2024() const = 0;
    virtual void SetDeviationText(const std::string& text) = 0;
    // False when the date is refused (only valid dates are passed).
    virtual bool SetSignerDate(int index, const std::string& date) = 0;
    virtual bool SetAuditReportDate(const std::string& date) = 0;
    // Whether the closing's period dates let paid-in equity be entered
    // (period_dates.h); true when there is nothing to refuse it.
    virtual bool IsPaidInEquityOpen() const { return true; }
};

// Whether a heading's document id is the signature table's id.
bool IsSignatureDocId(const std::string& docId, int regime, bool digital, int templateVersion);

// The generated layout of the signatures table. Rows that are not generated
// come from the table's own row r - 1 (`ownCell`).
class CSignatureTable
{
public:
    using COwnCell = std::function<std::string(int row, int column)>;
    using COwnStore = std::function<bool(int row, int column, const std::string& text)>;
    using COwnReadOnly = std::function<bool(int row, int column)>;

    CSignatureTable(const ISignatureData& data, int columns, std::string alternativeName);

    int GetRowCount() const { return m_g + 1; }
    bool IsFourColumn() const { return m_columns == 4; }
    int StatementRow() const { return m_f; }
    int FirmRow() const { return m_firm; } // -1 when there is none
    int AuditorBlockRow() const { return m_e; }
    int LastRow() const { return m_g; }

    std::string GetCellText(int row, int column, bool english, const COwnCell& ownCell) const;
    bool IsDeviationCell(int row, int column) const;
    bool IsCellReadOnly(int row, int column, const COwnCell& ownCell, const COwnReadOnly& ownReadOnly) const;
    // Stores a typed text; a date that does not parse is refused (false)
    // with a warning that names the typed text.
    bool StoreCellText(ISignatureData& data, int row, int column, const std::string& text,
                       const COwnStore& ownStore) const;

private:
    std::string PersonCell(const std::vector<ISignatureData::CPerson>& people, bool withDates, int index,
                           int column) const;

    const ISignatureData& m_data;
    int m_columns;
    std::string m_alternative;
    int m_f = 0;
    int m_firm = -1;
    int m_e = 0;
    int m_g = 0;
    int m_signers = 0;
};

// The phrases of a deviating auditor's certificate (value = index).
std::vector<std::pair<int, std::string>> DeviationTexts(bool singleAuditor, bool latestDigitalTemplate);

// "YYYY-MM-DD" (also "YYYYMMDD"/"YY-MM-DD" as dates are typed) to the
// normal form; empty when it is no date.
std::string NormaliseTypedDate(const std::string& text);
