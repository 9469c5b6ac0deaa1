#pragma once

#include <string>
#include <vector>

#include "report/model/rep_visitor.h"
#include "report/model/report_doc.h"

class CArFieldMan;

// What the field manager needs of the open closing: its standard fields
// (placeholders), its company fields and its board list.
class IReportFieldSource
{
public:
    struct CBoardMember
    {
        std::string firstName;
        std::string lastName;
        int reportRole = 0;        // annual-report role 1-7
        bool managingDirector = false;
    };

    virtual ~IReportFieldSource() = default;
    // 1: a field (name and value set), -1: no field at this index, 0: past the end.
    virtual int GetStandardField(int index, std::string& name, std::string& value) const = 0;
    // 1: a field, 0: past the end.
    virtual int GetCompanyField(int index, std::string& name, std::string& value) const = 0;
    virtual std::vector<CBoardMember> GetBoardMembers() const = 0;
};

// The installed source (null: none; signature fields are then empty).
IReportFieldSource* GetReportFieldSource();
IReportFieldSource* SetReportFieldSource(IReportFieldSource* source);

// Copies a data document's field table into the manager's extra fields.
class CArFieldVisitor : public CRepVisitorBase
{
public:
    void VisitCtrl(CReportCtrlBase& controller) override;
    void VisitDoc(CReportDoc& document) override;

    int m_visited = 0;
    CArFieldMan* m_manager = nullptr;
};

// Extends the walk interface with the template document the visitor asks for.
class CReportCtrlFields : public CReportCtrlBase
{
public:
    virtual bool HasTemplateDoc() const = 0;
};

// The signature and company fields of the annual report: the standard fields
// of the closing and the report's own (extra) fields, under one combined
// index (standard 0..S-1, extra S..S+E-1). Names are compared without case.
class CArFieldMan
{
public:
    CArFieldMan();
    virtual ~CArFieldMan() = default;
    CArFieldMan(const CArFieldMan&) = delete;
    CArFieldMan& operator=(const CArFieldMan&) = delete;

    CArFieldVisitor& LoadStandardFields();
    void ReloadStandardFields();
    int LoadCompanyFields();

    std::string GetFieldValue(const std::string& name, int& found) const;
    std::string GetBoardMemberField(const std::string& name) const;
    static int GetNumberInName(const std::string& text);

    int GetCount() const { return GetStandardCount() + GetExtraCount(); }
    int GetStandardCount() const { return static_cast<int>(m_standardNames.size()); }
    int GetExtraCount() const { return static_cast<int>(m_extraNames.size()); }
    std::string GetNameAt(int index) const;
    std::string GetValueAt(int index) const;
    std::string GetStandardNameAt(int index) const;
    std::string GetStandardValueAt(int index) const;
    std::string GetExtraNameAt(int index) const;
    std::string GetExtraValueAt(int index) const;
    bool IsValidIndex(int index) const { return index >= 0 && index < GetCount(); }
    bool IsStandardIndex(int index) const { return index >= 0 && index < GetStandardCount(); }
    bool IsExtraIndex(int index) const { return index >= GetStandardCount() && index < GetCount(); }
    bool HasField(const std::string& name) const { return HasStandardField(name) || HasExtraField(name); }
    bool HasStandardField(const std::string& name) const;
    bool HasExtraField(const std::string& name) const;
    bool AddExtraField(const std::string& name, const std::string& value);
    bool SetExtraNameAt(int index, const std::string& name);
    bool SetExtraValueAt(int index, const std::string& value);
    bool SetExtraValue(const std::string& name, const std::string& value);
    bool RemoveField(const std::string& name);
    bool RemoveAt(int index);
    void Clear();
    // Throws std::out_of_range for an invalid extra index.
    const std::string& GetExtraNameAtIndex(int extraIndex) const { return m_extraNames.at(extraIndex); }
    const std::string& GetExtraValueAtIndex(int extraIndex) const { return m_extraValues.at(extraIndex); }

private:
    friend class CArFieldVisitor;
    void AppendExtraIfNew(const std::string& name, const std::string& value);

    CArFieldVisitor m_visitor;
    std::vector<std::string> m_standardNames;
    std::vector<std::string> m_standardValues;
    std::vector<std::string> m_extraNames;
    std::vector<std::string> m_extraValues;
};

// Replaces each "#name#" whose name is a field of the manager by the
// field's value; every other text is kept as it stands. The printed report
// and the digital submission fill their texts with it.
std::string ResolveReportPlaceholders(const std::string& text, const CArFieldMan* fields);

// A report text as it is printed and submitted: as ResolveReportPlaceholders,
// but a sentence that ends on a field without a value ("Bolaget har sitt säte
// i #Styrelsens säte#." while no seat is given) is left out, so that no
// sentence stops short of its object.
std::string ResolveReportText(const std::string& text, const CArFieldMan* fields);
