#pragma once

#include <string>

#include "closing/function_statement.h"
#include "util/value/date_bound.h"
#include "util/value/int_value.h"

// The closing fields that the report and print code needs: the fiscal years,
// units, placeholders and the company fields. CBokfData is the one concrete
// closing object; this base is what report code talks to.
class CBaseBokfData
{
public:
    // Index of the fiscal years: the current one and the three before it.
    static constexpr int kYears = 4;

    // Company classification (kind, size, parent and subsidiary flags).
    struct CClassification
    {
        int kind = 1;
        int size = 0; // 0 smaller company, 1 larger company
        int parent = 0;
        int subsidiary = 0;
    };

    CBaseBokfData();
    virtual ~CBaseBokfData();
    CBaseBokfData(const CBaseBokfData&) = delete;
    CBaseBokfData& operator=(const CBaseBokfData&) = delete;

    // ---- Virtual operations ------------------------------------------------
    virtual bool IsModified() const { return m_modified != 0; }
    virtual void SetModified(bool modified) { m_modified = modified ? 1 : 0; }
    // Name and value of company field `index`; 1 for a known index, 0 past
    // the end (both texts empty).
    virtual int GetCompanyField(int index, std::string& name, std::string& value,
                                bool fromParameterRecord) const;
    std::string GetCompanyFieldValue(int index, bool fromParameterRecord) const;
    // Exact comparison of field names.
    virtual bool NameEquals(const std::string& name, const std::string& candidate) const;
    bool SetCompanyFieldByName(const std::string& name, const std::string& value);
    virtual void SetCompanyField(int index, const std::string& value);
    virtual int FindCompanyField(const std::string& name) const;
    virtual std::string GetExtraText() const { return std::string(); }
    virtual std::string GetCustomerNumber() const = 0;
    virtual std::string GetOrganisationNumber() const = 0;
    virtual std::string GetCompanyName() const = 0;
    virtual std::string GetReportCompanyName(bool whole) const;
    virtual std::string GetCompanyNameText() const { return GetCompanyName(); }
    int GetAnnualReportUnitDivisor() const { return UnitDivisor(m_units[0]); }
    int GetAppropriationUnitDivisor() const { return UnitDivisor(m_units[1]); }
    int GetOverviewUnitDivisor() const { return UnitDivisor(m_units[2]); }
    virtual void Clear();
    virtual bool CreateReportDocument() { return false; }
    virtual void ShowBasicData() = 0;
    virtual void ClearLocks();
    // Text of an amount unit for reports; empty without a report layer.
    virtual std::string GetAmountUnitText(int unitCode, bool english) const;
    virtual bool HasReportData() const { return false; }

    // ---- Placeholders and period texts -------------------------------------
    static constexpr int kHeadingValueType = 23;
    // Name and value of placeholder `index`: 1 for a placeholder, -1 for an
    // unused index (18, 19, 25, 26), 0 above 28. `valueType` 23 (a heading)
    // breaks the income-statement periods after their first ten characters.
    int GetPlaceholder(int index, std::string& name, std::string& value, int valueType = 0) const;
    // "2024" for a calendar year (yearOnly), "2023/2024" with a year span,
    // else "start - end".
    static std::string PeriodText(const CPDate& start, const CPDate& end, bool yearOnly, bool yearSpan);
    // Divisor of an amount unit code: 1, 6, 7 thousand, 2 million, 5 hundred.
    static int UnitDivisor(int unitCode);

    // ---- Locks, chart names, fiscal-year facts (base_bokf_locks.cpp) --------
    // The parts a change concerns.
    static constexpr int kPartClosing = 0;
    static constexpr int kPartAnnualReport = 1;
    // Whether a change of `part` may go ahead: false at once for a read-only
    // closing, which says so; a locked part is unlocked only when the user says so (the
    // closing's unlock also unlocks the annual report). Marks the closing
    // changed when it answers true.
    bool ConfirmUnlockForChange(int part);
    // Read-only, or the part is locked.
    bool IsLocked(int part) const;
    // "BAS96", "EUBAS97", "NE2007" by the chart type; empty otherwise.
    std::string GetChartTypeName() const;
    // "BAS95", "EUBAS", "NE2007" for the mapping table.
    std::string GetChartTypeNameForMapping() const;
    // The income-tax declaration period by the fiscal year's end month:
    // January-April 1, May-June 2, July-August 3, September-December 4.
    int DeclarationPeriod() const;
    bool HasNoPreviousYear() const;
    // Whether vouchers can be exported: the imported-voucher store holds one
    // (`voucherCount`, installed by the voucher store).
    bool HasVoucherData() const;
    // Lock values of the record file other than 0 and 1 read as locked; the
    // names of the flags that had one (for the reader's message).
    std::string NormaliseLockFlags();

    // 0: the closing is read-only (from the start parameters).
    bool m_writeAccess = true;
    int (*m_voucherCount)() = nullptr;

    // ---- State ---------------------------------------------------------------
    bool IsOpen() const { return m_open != 0; }
    void SetOpen(bool open) { m_open = open ? 1 : 0; }

    // ---- Closing fields (the record file's F-numbers in brackets) ----------
    CDString m_closingName;              // F1
    CDDate m_meetingDate;                // F2
    CDDate m_auditReportDate;            // F3
    std::string m_deviationText;         // F4
    // Fiscal-year start, period end and fiscal-year end; [0] the current year.
    CDDate m_yearStart[kYears];          // F5, F7, F9, F11
    CDDate m_periodEnd[kYears];          // F6, F8, F10, F12
    CDDate m_yearEnd[kYears];            // F21-F24
    CDString m_columnAddition[2];        // F15, F16
    int m_closingType = 0;               // F25
    int m_templateGeneration = 0;        // F26
    int m_baseChartOfAccounts = 0;       // F27
    std::string m_sieFileRead;           // F28
    CDString m_numberSeries;             // F29
    CDInt m_startNumber;                 // F30
    CDInt m_separateSeries;              // F31
    CDString m_notPostedSeries;          // F32
    CDInt m_notPostedStartNumber;        // F33
    CDInt m_costCentres;                 // F34
    CDInt m_projects;                    // F35
    CDInt m_transactionOption;           // F36
    CDInt m_subAccounts;                 // F37
    CDInt m_mainAppendicesNumbered;      // F38
    // Working values of the appendix list, template editor and mapping table.
    int m_workingInts[4] = {0, 3, 0, 0};
    // Rounding-difference rows: balance sheet assets, liabilities and income
    // statement of the current year, then balance assets, income statement
    // and balance liabilities of the previous year (F39-F44).
    int m_roundingRows[6] = {-1, -1, -1, -1, -1, -1};
    int m_storedInt1 = 0;                // F45
    int m_storedInt2 = 2;                // F46
    // Amount units: annual report, appropriation, multi-year overview.
    int m_units[3] = {0, 0, 0};          // F47-F49
    int m_overviewPlacement = 1;         // F50
    int m_functionTemplateVersion = -1;  // F51
    CFunctionStatementTable m_functionStatement; // F52
    CClassification m_classification;    // F55
    // Back to the smaller company's size class: the only one under K2, and
    // where a new K2 or K3 closing starts.
    void ResetSizeClass() { m_classification.size = 0; }
    int m_reportKind = -1;               // F56
    CDInt m_auditorChoice;               // F57
    CDInt m_hasAuditor;                  // F58
    CDString m_auditFirm;                // F59
    CDString m_actionNotes[2];           // F64, F65
    CDInt m_closingLocked;               // F60
    CDInt m_reportLocked;                // F61
    CDString m_oldLockUser;              // F62
    CDString m_oldLockTime;              // F63

protected:
    // Called whenever the program's status line should show a change.
    virtual void RefreshStatus() {}
    // Tells the user that a read-only closing refused a change.
    virtual void TellNotChangeable() const {}

    int m_open = 0;
    int m_modified = 0;

private:
    std::string IncomePeriodPlaceholder(int yearsBack, int valueType) const;
};
