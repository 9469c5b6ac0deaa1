#pragma once

#include <string>

#include "report/model/rep_tabell.h"
#include "report/model/report_element.h"

// Values of a heading as the definition text carries them, in file order.
struct CRepHeadingArgs
{
    std::string name;
    int nameId = -1; // a string-table id (at most 65535) used in place of the name
    std::string text;
    int level = 1;
    int noteMark = 0;
    std::string noteList;
    int pageBreak = 0;
    std::string condition;
    int defaultMark = 0;
    std::string font;
    int size = -1;
    int bold = -1;
    int italic = -1;
    int underline = -1;
    std::string placement;
    int showPageHeader = -1;
    int showPageNumber = -1;
    int restartPageNumbering = -1;
    std::string docId;
    int linkAltIndex = -1;
    int linkRowLevel = 1;
    int status = 0;
    int k2Default = 0;
    std::string overrideName;
    std::string overrideText;
    int k3Default = 0;
    int line = -1;
};

// Values of an alternative, in file order.
struct CRepAlternativeArgs
{
    std::string name;
    int nameId = -1;
    int edited = 0;
    std::string condition;
    int defaultMark = 0;
    int inactive = 0;
    int xbrl = 0;
    int version = 0;
    int noExport = 0;
    int altRegime = -1;
    int k2NoDefault = 0;
    int k2Only = 0;
    int k3NoDefault = 0;
    int k3Only = 0;
    int companyForm = -1;
};

// Values of a table cell; `text` is the stored bilingual text.
struct CRepCellValues
{
    std::string text;
    std::string font;
    int size = -1;
    int bold = -1;
    int italic = -1;
    int underline = -1;
    std::string placement;
    int noteReconcile = -1;
    int previousNoteReconcile = -1;
    int roundingDifference = -1;
    std::string linkRowReference;
    int type = -1;
    std::string elementName;
};

// The interface through which one report definition passes construct by
// construct in file order: the tree builder makes a tree of it, the writer
// writes it as text.
class CRepAbstractBuilder
{
public:
    virtual void BeginDocument(const std::string& fileName) = 0;
    virtual void SetFormatVersion(const std::string& version) = 0;
    virtual void SetFileKind(int kind, const std::string& customerNumber, const std::string& closingName) = 0;
    virtual void SetK1Closing() = 0;
    virtual void SetK2Closing() = 0;
    virtual void SetK3Closing() = 0;
    virtual void SetK3Closing21() = 0;
    virtual void SetK2Closing21() = 0;
    virtual void SetFooter(const std::string& text) = 0;
    virtual void SetPageHeading(const std::string& text) = 0;
    virtual void SetContentsHeadings(const std::string& left, const std::string& right) = 0;
    virtual void AddHeading(const CRepHeadingArgs& heading) = 0;
    virtual void AddAlternative(const CRepAlternativeArgs& alternative) = 0;
    virtual void SetHelpText(const std::string& text) = 0;
    virtual void AddBodyText(const CRepTextValues& text) = 0;
    virtual void AddTable(int lines, const std::string& tupleName, const std::string& period) = 0;
    virtual void AddColumn(const CRepColumnValues& column) = 0;
    virtual void AddRow(const CRepRowValues& row) = 0;
    virtual void AddCell(const CRepCellValues& cell) = 0;
    virtual void AddFieldDef(const std::string& key, const std::string& value) = 0;
    virtual ~CRepAbstractBuilder() = default;
};

// A builder that keeps nothing: a syntax check of a definition text.
class CRepNullBuilder : public CRepAbstractBuilder
{
public:
    void BeginDocument(const std::string&) override {}
    void SetFormatVersion(const std::string&) override {}
    void SetFileKind(int, const std::string&, const std::string&) override {}
    void SetK1Closing() override {}
    void SetK2Closing() override {}
    void SetK3Closing() override {}
    void SetK3Closing21() override {}
    void SetK2Closing21() override {}
    void SetFooter(const std::string&) override {}
    void SetPageHeading(const std::string&) override {}
    void SetContentsHeadings(const std::string&, const std::string&) override {}
    void AddHeading(const CRepHeadingArgs&) override {}
    void AddAlternative(const CRepAlternativeArgs&) override {}
    void SetHelpText(const std::string&) override {}
    void AddBodyText(const CRepTextValues&) override {}
    void AddTable(int, const std::string&, const std::string&) override {}
    void AddColumn(const CRepColumnValues&) override {}
    void AddRow(const CRepRowValues&) override {}
    void AddCell(const CRepCellValues&) override {}
    void AddFieldDef(const std::string&, const std::string&) override {}
};
