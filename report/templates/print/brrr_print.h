#pragma once

#include <functional>
#include <string>
#include <vector>

#include "print/rtf/print_data_rtf.h"
#include "report/templates/brrr_tree_node_ptr_list.h"

class CNum;
struct RowTextFormat;

// Print flags of a statement printout.
inline constexpr int kPrintIncomeStatement = 1;
inline constexpr int kPrintHeadingAmounts = 2;   // headings carry amounts, no account rows
inline constexpr int kPrintReportUnit = 4;       // inside the annual report
inline constexpr int kPrintAbridgedIncome = 8;
inline constexpr int kPrintOneColumnHeading = 16;
inline constexpr int kPrintAbridgedBalance = 32;
inline constexpr int kPrintEnglish = 64;

// What a statement printout takes from the open closing.
struct CBrRrPrintContext
{
    CBrRrPrintContext();
    // The previous fiscal year's dates are set: two amount columns.
    bool previousYear = true;
    std::string zeroAmountText = "0";
    std::string companyName;
    // The company's share counts (the number of shares or A shares, and B)
    // a printout puts in for its run; both empty: the open closing's.
    std::string shareCount;
    std::string shareCountB;
    // The twelve group rows of the abridged balance sheet.
    CBrRrMallNodeInfo groups[12];
    // Set while the template editor prints its preview.
    bool editorPreview = false;
    // The closing's page header with a title; without one the title and the
    // company name are printed.
    std::function<void(CPrintData&, const std::string& title)> pageHeader;
    // A share text the closing export produced last, replaced like "xx aktier".
    std::string rememberedShareText;
};
CBrRrPrintContext& BrRrPrintContext();

// The print flags of the template page's preview: the statement with heading
// amounts as inside the report, in its abridged form when the closing uses
// it, in English when asked.
int PreviewPrintFlags(bool balanceSheet, bool abridged, bool english);
void ResetBrRrPrintContext();

// "Kreditsaldo" / "Debetsaldo", or their English twins.
std::string GetSignConditionText(bool credit, bool english);
std::string BuildShareCountText();
// The text with "xx aktier" (or the remembered share text) replaced by the
// share-count text; answers the share text, or empty when none was put in.
std::string ReplaceShareCountText(std::string& text);

// The texts of sum lines already printed, when enabled.
class SumTextSet
{
public:
    explicit SumTextSet(bool enabled) : m_enabled(enabled) {}
    void Add(const std::string& text);
    bool Contains(const std::string& text) const;
    void Clear() { m_texts.clear(); }

private:
    bool m_enabled;
    std::vector<std::string> m_texts;
};

// A balance sheet or income statement printed (paper, preview, PDF) or
// written as RTF from its template: amounts computed, then every row that
// has something to show.
class CBrRrPrint : public CPrintDataRTF
{
public:
    CBrRrPrint(CBrRrTreeNodePtrList& list, int flags) : m_list(list), m_flags(flags) {}

    int PrintContents(unsigned flags) override;
    int OnPageTop(int argument, int pageInGroup) override;

    // Computes the amounts and prints; false when the list has no rows.
    bool PrintBody(int flags);
    // The walk; with `collect` the rows that would print are copied to the
    // target instead.
    bool Print(int flags, bool collect, CBrRrTreeNodePtrList* target);
    bool PrintAll(int flags) { return Print(flags, false, nullptr); }
    void PrintPageHeading(int flags, int page);
    void PrintColumnHeadings(int flags, const std::string& title, bool oneColumn);
    CBrRrMallNodeInfo* NextPrintableRow(CBrRrMallNodeInfo* row, const CBrRrMallNodeInfo* lastPrinted, bool collect);

private:
    void PrintAmount(int column, const CNum& amount, int mode);
    void PrintRowText(const std::string& text);
    void PrintNoteRef(const std::string& noteText);
    void PrintSumLine(bool oneColumn, const std::string& text, const CNum& current, const CNum& previous,
                      const std::string& noteText, const CBrRrMallNodeInfo* row, bool reportUnit);
    void PrintGroupRow(const CBrRrMallNodeInfo& group, const std::vector<CBrRrMallNodeInfo*>& members,
                       bool balanceSheet, bool headingAmounts, bool oneColumn, bool english);
    void TableFont(bool bold);
    void SelectFormat(const RowTextFormat& format);
    void ColumnRules(bool oneColumn);
    int CurrentColumn(bool oneColumn) const { return oneColumn ? 98 : 81; }

    CBrRrTreeNodePtrList& m_list;
    int m_flags;
};
