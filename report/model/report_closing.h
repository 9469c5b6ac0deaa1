#pragma once

#include <string>

// The closing as the annual-report model sees it: the template regime and
// version, the company form, the condition test of report templates, the
// company fields and the statement rows that notes refer to. The program
// installs an implementation over the open closing; without one a neutral
// stand-in answers (no regime, no company form, only empty conditions hold).

// The regime and template version of the open closing's annual report.
// Regime: 0 none, 1 K1, 2 K2, 3 K3, -1 after Reset. Version: 20 K2 of
// 2017-09-30, 21 K2 of 2021-10-31, 31 K3 of 2018-12-17, 33 K3 of
// 2021-10-31, -1 none. The digital-submission flag belongs to the closing;
// the record reads it through a pointer and clears it whenever it finds the
// regime 0 with the flag on.
class ArTemplateVersion
{
public:
    struct CPair
    {
        int regime;
        int version;
    };

    explicit ArTemplateVersion(bool* digitalFlag = nullptr) : m_digital(digitalFlag) {}
    ArTemplateVersion(const ArTemplateVersion&) = delete;
    ArTemplateVersion& operator=(const ArTemplateVersion&) = delete;

    void AttachDigitalFlag(bool* digitalFlag) { m_digital = digitalFlag; }
    // Keeps the regime in the closing's own field (null: in the record).
    void AttachRegime(int* regime) { m_regime = regime ? regime : &m_ownRegime; }
    bool IsDigital() const { return m_digital && *m_digital; }
    void SetDigital(bool on);

    void Reset();
    void ResetVersion() { m_version = -1; }
    bool IsRegime(int regime) const { return *m_regime == regime; }
    int GetRegime() const { return *m_regime; }
    // The stored version whatever the flag says (for the file keywords).
    int GetStoredVersion() const { return m_version; }

    CPair SetRegime(int regime);
    CPair SetVersion(int version);
    void SetLatestVersion();
    // The version while digital submission is on, else -1 (regime 0 clears the flag).
    int GetVersion();
    int GetDigitalTemplateVersion() { return GetVersion(); }
    std::string GetDigitalTemplateVersionTag();

    static int LatestVersionOf(int regime);

private:
    void ClearDigitalWithoutRegime();

    int m_ownRegime = 0;
    int* m_regime = &m_ownRegime;
    int m_version = -1;
    bool* m_digital = nullptr;
};

class IReportClosing
{
public:
    virtual ~IReportClosing() = default;

    virtual ArTemplateVersion& TemplateVersion() = 0;
    // 1 limited company, 2 association, 3 trading or limited partnership, 4 sole trader.
    virtual int GetCompanyForm() const = 0;
    // Whether a condition text of a report template holds; an empty text holds.
    virtual bool TestCondition(const std::string& condition) = 0;
    // Whether the closing is prepared for digital submission (cell check of tables).
    virtual bool IsDigitalClosing() { return TemplateVersion().IsDigital(); }

    // Company fields: index by name (-1 none), current text, and a setter
    // that answers false when the closing has no such field.
    virtual int FindCompanyField(const std::string& name) const = 0;
    virtual std::string GetCompanyFieldText(int index) const = 0;
    virtual bool SetCompanyField(const std::string& name, const std::string& value) = 0;

    // Statement rows that notes refer to. FindRowByReference: id of the first
    // balance-sheet, else income-statement row whose reference name equals
    // the text without case; -1 none. ReferenceOfRow: the reference name of
    // the row with that id (balance sheet first), empty when none.
    // IsFunctionStatementKey: the key ("%lu" or "@%lu" of a row id) names a
    // row of the function-divided income statement.
    virtual int FindRowByReference(const std::string& reference) const = 0;
    virtual std::string ReferenceOfRow(int rowId) const = 0;
    virtual bool IsFunctionStatementKey(const std::string& key) const = 0;

    // Element name of the signing place in the current template.
    virtual std::string GetSigningPlaceElementName() { return "UndertecknandeArsredovisningOrt"; }

    // Set while the income-statement form of an older closing must still be
    // derived from the report's heading names; setting the form clears it.
    virtual bool IsIncomeStatementFormPending() const { return false; }
    virtual void SetIncomeStatementForm(int /*form*/) {}
};

// The stand-in used while nothing else is installed; tests derive from it.
class CNeutralReportClosing : public IReportClosing
{
public:
    CNeutralReportClosing() : m_version(&m_digital) {}
    ArTemplateVersion& TemplateVersion() override { return m_version; }
    int GetCompanyForm() const override { return m_companyForm; }
    bool TestCondition(const std::string& condition) override { return condition.empty(); }
    int FindCompanyField(const std::string&) const override { return -1; }
    std::string GetCompanyFieldText(int) const override { return std::string(); }
    bool SetCompanyField(const std::string&, const std::string&) override { return false; }
    int FindRowByReference(const std::string&) const override { return -1; }
    std::string ReferenceOfRow(int) const override { return std::string(); }
    bool IsFunctionStatementKey(const std::string&) const override { return false; }

    bool m_digital = false;
    int m_companyForm = 0;
    ArTemplateVersion m_version;
};

// The installed closing (never null: the neutral stand-in when none is set).
IReportClosing& GetReportClosing();
// Installs a closing (null: the stand-in again); returns the previous one.
IReportClosing* SetReportClosing(IReportClosing* closing);

// Installs a closing for the lifetime of the object.
class CScopedReportClosing
{
public:
    explicit CScopedReportClosing(IReportClosing* closing) : m_previous(SetReportClosing(closing)) {}
    ~CScopedReportClosing() { SetReportClosing(m_previous); }
    CScopedReportClosing(const CScopedReportClosing&) = delete;
    CScopedReportClosing& operator=(const CScopedReportClosing&) = delete;

private:
    IReportClosing* m_previous;
};

// The current regime (2 K2, 3 K3, ...), read anew at every call.
inline int CurrentReportRegime()
{
    return GetReportClosing().TemplateVersion().GetRegime();
}
