#pragma once

#include <functional>
#include <string>

#include "closing/closing_hooks.h"

class CKHAppData;
class CStyrelseKontaktLista;

// The start-data section of the record file: the company record (company,
// addresses, shares, employees, board seat, report name, logo extension,
// further fields) and, from version 114, the board group of the closing's
// board list. The company fields of the closing object are served from the
// current record; a reset copies the parameter record back.
class CCompanyStartData : public IStartDataSection
{
public:
    // `current` and `board` are the closing's; a reset copies `parameter`
    // into `current` (the signature stays) and its board into the board
    // list; without `parameter` the record stays and the board is emptied.
    CCompanyStartData(CKHAppData& current, CStyrelseKontaktLista& board, const CKHAppData* parameter = nullptr);

    void SetRecords(CKHAppData& current, const CKHAppData* parameter);
    // The company form when the record names none (the section does not
    // store the form's code): a stand-alone closing's company file knows it.
    void SetCompanyFormFallback(std::function<int()> fallback) { m_formFallback = std::move(fallback); }

    void Clear() override;
    bool Save(CPCacheFile& file) override;
    bool Load(CPCacheFile& file) override;
    std::string GetFieldText(int index, bool fromParameterRecord) const override;
    void SetFieldText(int index, const std::string& value) override;
    bool GetOtherField(int position, bool fromParameterRecord, std::string& name, std::string& value) const override;
    std::string GetCustomerNumber() const override;
    std::string GetOrganisationNumber() const override;
    std::string GetCompanyName() const override;
    std::string GetReportCompanyName(bool whole) const override;
    int GetCompanyForm() const override;
    void SetCompanyForm(int form) override;
    std::string GetPostalAddress() const override;
    std::string GetClientManagerName() const override;
    void ResetFromParameterRecord() override;
    void SetOldHeaderTexts(const std::string& customerNumber, const std::string& orgNo,
                           const std::string& companyName) override;

    // The problem of the last failed read (file and what was wrong), empty
    // after a good one.
    const std::string& GetReadProblem() const { return m_problem; }

private:
    const CKHAppData& Source(bool fromParameterRecord) const;

    CKHAppData* m_current;
    CStyrelseKontaktLista& m_board;
    const CKHAppData* m_parameter;
    std::string m_problem;
    std::function<int()> m_formFallback;
};

class CBokfData;
// The form of the closing's company file ("BOLAG.BIN" in its company
// folder), read again only when the file changed; 0 without one.
int CompanyFileForm(const CBokfData& closing);
// The company form the pages show and follow: the record's own, else the
// one the closing's start data answers (the company file's when the record
// keeps none, as a closing read back does).
int CompanyFormOf(const CKHAppData& record, const CBokfData& closing);
