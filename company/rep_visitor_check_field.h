#pragma once

#include <string>
#include <vector>

#include "company/company_parts.h"
#include "report/model/rep_visitor.h"

class CRepTabell;

// Whether report contents refer to any of the named fields (the report's
// evaluation of texts and table cells, with the balances of the caller).
class IFieldUseTest
{
public:
    virtual ~IFieldUseTest() = default;
    virtual bool TableUsesFields(CRepTabell& table, const std::vector<std::string>& names) = 0;
    virtual bool TextUsesFields(const std::string& text, const std::vector<std::string>& names) = 0;
};

// The ready mark of a heading: 1 ready, 2 changed since it was marked.
inline constexpr int kHeadingReady = 1;
inline constexpr int kHeadingChanged = 2;

// Marks "changed" every heading marked ready (with a document id) whose
// active alternative uses one of the fields, in any of its tables or texts;
// a heading so marked is not walked further. Other headings are walked as
// usual, their sub-headings included.
class CRepVisitorCheckField : public CRepVisitorAllData
{
public:
    CRepVisitorCheckField(IFieldUseTest& test, std::vector<std::string> names)
        : m_test(test), m_names(std::move(names))
    {
    }
    void VisitRub(CReportRub& heading) override;
    int GetMarkedCount() const { return m_marked; }

private:
    bool AlternativeUsesFields(CReportRub& heading);

    IFieldUseTest& m_test;
    std::vector<std::string> m_names;
    int m_marked = 0;
};

// The reference test by placeholder: a text, or any cell or column heading
// of a table in either language, that holds "#name#" for one of the names
// (letter case ignored).
class CPlaceholderFieldUse : public IFieldUseTest
{
public:
    bool TableUsesFields(CRepTabell& table, const std::vector<std::string>& names) override;
    bool TextUsesFields(const std::string& text, const std::vector<std::string>& names) override;
};

// Re-marks the headings of a report controller's data document.
class CReportFieldMarks : public IFieldMarkService
{
public:
    CReportFieldMarks(CReportCtrlBase& controller, IFieldUseTest& test) : m_controller(controller), m_test(test) {}
    void MarkHeadingsUsingField(const std::string& name) override;

private:
    CReportCtrlBase& m_controller;
    IFieldUseTest& m_test;
};
