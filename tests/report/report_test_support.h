/*
 * Supplies a report closing whose answers come from plain containers that a test fills, so report
 * code can run without a real closing. Conditions, company fields and rows are looked up at the
 * time of the call, so changes made during a test take effect at once. CReportTestScope installs
 * such a closing for its own lifetime and clears the tree-changed flags at both ends, which keeps
 * them from carrying over between tests.
 */
#pragma once

#include <cctype>
#include <map>
#include <set>
#include <string>

#include "report/model/report_closing.h"
#include "report/model/report_element.h"

// A closing for report tests: conditions that hold, company fields and
// statement rows are set by the test.
class CFakeReportClosing : public CNeutralReportClosing
{
public:
    bool TestCondition(const std::string& condition) override
    {
        return condition.empty() || holding.count(condition) > 0;
    }
    // The index is the position in the map's key order, so with fields "A" and "B" the answer for
    // "B" is 1. Adding a field that sorts earlier shifts it; fetch the index anew after that.
    int FindCompanyField(const std::string& name) const override
    {
        int index = 0;
        for (const auto& field : companyFields)
        {
            if (field.first == name)
                return index;
            ++index;
        }
        return -1;
    }
    std::string GetCompanyFieldText(int index) const override
    {
        // Counts the index down to zero; a negative index or one past the end never meets it and
        // gives an empty text.
        for (const auto& field : companyFields)
        {
            if (index-- == 0)
                return field.second;
        }
        return std::string();
    }
    bool SetCompanyField(const std::string& name, const std::string& value) override
    {
        auto it = companyFields.find(name);
        if (it == companyFields.end())
            return false;
        it->second = value;
        return true;
    }
    int FindRowByReference(const std::string& reference) const override
    {
        for (const auto& row : rows)
        {
            if (TextEqualsNoCaseAscii(row.second, reference))
                return row.first;
        }
        return -1;
    }
    std::string ReferenceOfRow(int rowId) const override
    {
        auto it = rows.find(rowId);
        return it == rows.end() ? std::string() : it->second;
    }
    bool IsFunctionStatementKey(const std::string& key) const override { return functionKeys.count(key) > 0; }
    bool IsIncomeStatementFormPending() const override { return formPending; }
    void SetIncomeStatementForm(int form) override
    {
        incomeStatementForm = form;
        formPending = false;
    }

    void SetRegime(int regime, bool digital = false, int version = -1)
    {
        m_digital = digital;
        // The version object is reset before the new regime goes in; with -1 no version is set
        // explicitly.
        m_version.Reset();
        m_version.SetRegime(regime);
        if (version != -1)
            m_version.SetVersion(version);
    }

    std::set<std::string> holding;
    std::map<std::string, std::string> companyFields;
    std::map<int, std::string> rows;
    std::set<std::string> functionKeys;
    bool formPending = false;
    int incomeStatementForm = -1;

private:
    static bool TextEqualsNoCaseAscii(const std::string& a, const std::string& b)
    {
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i)
        {
            // The casts are needed because tolower is undefined for negative char values, which
            // the bytes of å, ä and ö can have.
            if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
                return false;
        }
        return true;
    }
};

// Installs a fresh fake closing and clears both tree-changed flags.
struct CReportTestScope
{
    CReportTestScope() : scope(&closing)
    {
        SetDataTreeChanged(false);
        SetTemplateTreeChanged(false);
    }
    ~CReportTestScope()
    {
        SetDataTreeChanged(false);
        SetTemplateTreeChanged(false);
    }
    CFakeReportClosing closing;
    // Declared after closing because it takes its address: it is built last and destroyed first.
    CScopedReportClosing scope;
};
