#pragma once

#include <functional>

#include "report/editor/signature_table.h"

class CBaseBokfData;
class CStyrelseKontakt;
class CStyrelseKontaktLista;

// The signatures page's values over a closing's board list and its auditor
// fields: the board signers and the auditors (the principal auditor first
// when the auditor is a firm), the auditor setting, the firm, the audit
// report's date and the deviation text. Every change marks the closing
// changed. `closing` answers the open closing; null: nothing is shown and
// nothing is stored.
class CCompanySignatureData : public ISignatureData
{
public:
    CCompanySignatureData(const CStyrelseKontaktLista& board, std::function<CBaseBokfData*()> closing);

    std::vector<CPerson> GetSigners(bool english) const override;
    std::vector<CPerson> GetMeetingSigners(bool english) const override;
    CCertificateSigner GetCertificateSigner(bool english) const override;
    std::string GetCertificateDate() const override;
    std::vector<CPerson> GetAuditors(bool english) const override;
    int GetAuditorSetting() const override;
    bool IsAuditFirm() const override;
    std::string GetAuditFirmName() const override;
    std::string GetAuditReportDate() const override;
    std::string GetDeviationText() const override;
    bool IsDatedFromJuly2024() const override;
    bool IsPaidInEquityOpen() const override;
    void SetDeviationText(const std::string& text) override;
    bool SetSignerDate(int index, const std::string& date) override;
    bool SetAuditReportDate(const std::string& date) override;

private:
    std::vector<CStyrelseKontakt*> BoardSigners() const;
    std::vector<CPerson> People(const std::vector<unsigned>& ids, bool english, bool withDates) const;

    const CStyrelseKontaktLista& m_board;
    std::function<CBaseBokfData*()> m_closing;
};
