#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "print/rtf/print_data_rtf.h"
#include "report/values/funk_settings.h"
#include "util/value/num_types.h"

class CFordelningsNyckel;
class CKontoHanterare;

// Columns of a statement row: 0 text, 1 show zero, 2 balance, 3 allocation,
// 4 after allocation, 5-7 the same for the previous year.
inline constexpr int kFunkColumns = 8;
// The first id of the built-in rows; ids up to kFunkLastBuiltInId are theirs.
inline constexpr int kFunkFirstBuiltInId = 2000000001;
inline constexpr int kFunkLastBuiltInId = 2000000100;
// The base accounts of the year's result: the income statement without the
// booked result itself (8990-8999).
inline constexpr int kFunkFirstResultBase = 3000;
inline constexpr int kFunkLastResultBase = 8989;

// Lines of the row file: "#keyword field ..." in Windows-1252 with CR LF.
class CFunkRowWriter
{
public:
    virtual ~CFunkRowWriter() = default;
    // A field with a blank, a tab or a double quote is quoted (\" inside);
    // every field, an empty one too, follows one blank.
    void Item(const std::string& keyword, const std::vector<std::string>& fields);
    void EmptyLine();
    const std::string& Bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

// A row of the statement. The base class is the blank row.
class CCellContent
{
public:
    CCellContent() = default;
    virtual ~CCellContent() = default;
    CCellContent(const CCellContent&) = delete;
    CCellContent& operator=(const CCellContent&) = delete;

    virtual void SetIntervals(const std::string& text, int id);
    virtual bool GetShowZero() const { return false; }
    virtual std::string GetCellText(int column, bool display) const;
    virtual bool IsCellEditable(int column) const;
    virtual void ClearBalances(bool /*display*/) {}
    virtual void ClearAllocation() {}
    virtual void AddBalances(const CNum& /*current*/, const CNum& /*previous*/, bool /*display*/) {}
    virtual void AddAllocation(const CNum& /*amount*/, bool /*subtract*/) {}
    virtual void AccumulateInto(CNum2& /*current*/, CNum2& /*previous*/, bool /*display*/) {}
    virtual void PrepareDisplay(bool /*scale*/) {}
    virtual bool SetCellText(int column, const std::string& text);
    virtual bool IsSumRow() const { return false; }
    virtual bool IsHeaderRow() const { return false; }
    virtual bool IsInputRow() const { return false; }
    virtual bool IsRowAvailable() const { return true; }
    virtual bool HasContent() const { return m_text != nullptr; }
    virtual void WriteToFile(CFunkRowWriter& file) const;
    virtual void RoundDisplay() {}
    virtual void OnRowHook() {}
    virtual std::string GetDisplayAmountText(bool /*previous*/) const { return std::string(); }

    // Whether the row's account set holds the base account.
    bool ContainsBase(int base) const;
    const std::vector<int>& AccountSet() const { return m_accounts; }
    // Points the row text at `text` (the stored settings) or, for null, at
    // the row's own text.
    void BindText(std::string* text) { m_text = text; }
    const std::string* Text() const { return m_text; }

    int m_id = -1;
    int m_type = -2;

protected:
    void WriteCommon(CFunkRowWriter& file, const char* keyword) const;

    std::vector<int> m_accounts; // sorted base accounts of the intervals
    std::string* m_text = nullptr;
};

class CCellContentHeader : public CCellContent
{
public:
    bool IsHeaderRow() const override { return true; }
};

class CCellContentSumma : public CCellContent
{
public:
    std::string GetCellText(int column, bool display) const override;
    bool IsCellEditable(int column) const override { return column == 0; }
    void AccumulateInto(CNum2& current, CNum2& previous, bool display) override;
    bool IsSumRow() const override { return true; }
    bool HasContent() const override { return true; }
    void WriteToFile(CFunkRowWriter& file) const override;
    std::string GetDisplayAmountText(bool previous) const override;
    void SetTotals(const CNum& current, const CNum& previous);
    const CNum2& Total(bool previous) const { return previous ? m_previousTotal : m_currentTotal; }

protected:
    CNum2 m_currentTotal{0};
    CNum2 m_previousTotal{0};
};

// A row of account intervals ("3800-3899,4000-5699").
class CCellContentRad : public CCellContent
{
public:
    void SetIntervals(const std::string& text, int id) override;
    std::string GetCellText(int column, bool display) const override;
    bool IsCellEditable(int column) const override { return column == 0; }
    void ClearBalances(bool display) override;
    void AddBalances(const CNum& current, const CNum& previous, bool display) override;
    void AccumulateInto(CNum2& current, CNum2& previous, bool display) override;
    void PrepareDisplay(bool scale) override;
    bool SetCellText(int column, const std::string& text) override;
    bool HasContent() const override { return true; }
    void WriteToFile(CFunkRowWriter& file) const override;
    void RoundDisplay() override;
    std::string GetDisplayAmountText(bool previous) const override;
    const std::string& GetIntervals() const { return m_intervals; }
    const CNum2& Balance(bool previous) const { return previous ? m_previous : m_current; }
    const CNum2& DisplayValue(bool previous) const { return previous ? m_previousDisplay : m_currentDisplay; }

protected:
    std::string m_intervals;
    CNum2 m_current{0};
    CNum2 m_previous{0};
    CNum2 m_currentDisplay{0};
    CNum2 m_previousDisplay{0};
};

// A row whose allocations and show-zero choice the user enters; they live
// in the stored settings.
class CCellContentInmatningRad : public CCellContentRad
{
public:
    CCellContentInmatningRad(CNum2* currentAllocation, CNum2* previousAllocation, bool* showZero);
    bool GetShowZero() const override { return *m_showZero; }
    std::string GetCellText(int column, bool display) const override;
    bool IsCellEditable(int column) const override;
    void ClearAllocation() override;
    void AddAllocation(const CNum& amount, bool subtract) override;
    void AccumulateInto(CNum2& current, CNum2& previous, bool display) override;
    void PrepareDisplay(bool scale) override;
    bool SetCellText(int column, const std::string& text) override;
    bool IsInputRow() const override { return true; }
    void WriteToFile(CFunkRowWriter& file) const override;
    const CNum2& Allocation(bool previous) const { return previous ? *m_previousAllocation : *m_currentAllocation; }

private:
    CNum2 AfterAllocation(bool previous, bool display) const;

    CNum2* m_currentAllocation;
    CNum2* m_previousAllocation;
    bool* m_showZero;
};

// Where the statement gets its allocation keys (the company's keys); none
// installed: allocation is off.
class IFunkAllocationKeys
{
public:
    virtual ~IFunkAllocationKeys() = default;
    // Whether the closing uses its allocation keys.
    virtual bool UseAllocationKeys() const = 0;
    // The first key whose base-account set holds `base`, or null.
    virtual const CFordelningsNyckel* FindKeyForBase(int base) const = 0;
};
IFunkAllocationKeys* SetFunkAllocationKeys(IFunkAllocationKeys* keys);

// The closing's key list as the statement's keys; `use` tells whether the
// closing uses them (the company data's allocation choice).
class CFordelningsNyckelLista;
class CFunkKeyList : public IFunkAllocationKeys
{
public:
    CFunkKeyList(const CFordelningsNyckelLista& list, std::function<bool()> use) : m_list(list), m_use(std::move(use)) {}
    bool UseAllocationKeys() const override { return m_use && m_use(); }
    const CFordelningsNyckel* FindKeyForBase(int base) const override;

private:
    const CFordelningsNyckelLista& m_list;
    std::function<bool()> m_use;
};
IFunkAllocationKeys* GetFunkAllocationKeys();

// The split switch of the open closing: the participations in associated
// companies split off the other companies with participating interest.
bool FunkSplitSwitch();

// An account of the income statement whose amount, or part of it, reaches
// no row of the statement by function: its base account lies in no row and
// no allocation key spreads it (costs by kind, 7000-7899, reach the
// functions only through the keys). Amounts as the statement computed
// them (in the print sign while ReportPrintMode is on).
struct SFunkUnreachedAccount
{
    int number = 0;
    std::string name;
    CNum2 current{0};
    CNum2 previous{0};
};

// The income statement by function, computed from the accounts on demand.
// Build one, use it, drop it; rows point into the stored settings, so the
// grid's edits go straight into the closing.
class CRRFunkData : public CPrintDataRTF
{
public:
    // `settings`/`accounts` null: the open closing's.
    explicit CRRFunkData(CRRFunkSettings* settings = nullptr, const CKontoHanterare* accounts = nullptr);
    ~CRRFunkData() override;

    void ClearRows();
    void BuildDefaultLayout();
    // Bit 2 of `flags`: amounts in the report unit. `prepare`: the display
    // values (in the print sign when ReportPrintMode is on) are made too.
    bool Recalculate(int flags, bool prepare);
    void ComputeFromAccounts();
    void DistributeRoundingDifference(CNum2& current, CNum2& previous, bool onlyCompute);
    void AccumulateTotals(bool display, bool skipLast);
    virtual void RoundDisplayAll();

    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    CCellContent* GetRow(int index) const;
    CCellContent* FindRowById(int id) const;
    CCellContent* FindRowByType(int type) const;
    int FindTypeByText(const std::string& swedish) const;
    std::string GetRowText(int index, int column, bool display, bool raw) const;
    bool GetRowTextParts(int index, std::string& swedish, std::string& english) const;
    bool SetRowText(int index, const std::string& swedish, const std::string& english);
    bool SetCellText(int index, int column, const std::string& text);
    std::string GetDisplayAmountText(int index, bool previous) const;
    static std::string GetColumnTitle(int column);
    bool GetCostsToAllocate(CNum2& current, CNum2& previous) const;
    // The income-statement accounts the last ComputeFromAccounts left
    // outside every row, in register order.
    const std::vector<SFunkUnreachedAccount>& UnreachedAccounts() const { return m_unreached; }
    void GetAllocationTotals(CNum2& current, CNum2& previous) const;

    bool IsSwedish() const { return m_swedish; }
    void SetSwedish(bool swedish) { m_swedish = swedish; }

    // ---- printing (funk_print.cpp) -----------------------------------------
    // Print flags: bit 0 the title "Resultatrapport", bit 2 inside the annual
    // report (report unit, note column, no page group of its own).
    void SetPrintFlags(int flags) { m_printFlags = flags; }
    int PrintContents(unsigned flags) override;
    int PrintContentsWithSettings(CPrintInfoStruct*) override { return PrintContents(static_cast<unsigned>(m_printFlags)); }
    int OnPageTop(int argument, int pageInGroup) override;
    void PrintPageHeading(int flags, int pageArgument);
    bool PrintBody(int flags);
    bool PrintRows(int flags);
    // Replaces the position by the current one when that lies further on.
    void KeepFurthestPosition(int& x, int& y, int& page);

    // The row file of the transfer packages; written under a temporary name
    // and put in place only when every line was written.
    bool WriteRowFile(const std::string& path) const;
    std::string FormatRowFile() const;

private:
    void AddRow(std::unique_ptr<CCellContent> row, int index, int type, int id, const char* intervals);

    std::vector<std::unique_ptr<CCellContent>> m_rows;
    std::vector<SFunkUnreachedAccount> m_unreached;
    std::map<std::string, int> m_textMap;
    bool m_swedish = true;
    int m_printFlags = 0;
    CRRFunkSettings m_settings;
    const CKontoHanterare* m_accounts;
};

// The note numbers linked to a row id (the annual report's note manager);
// none when unset.
using FunkNoteRefsSource = std::function<std::vector<unsigned>(int rowId)>;
void SetFunkNoteRefsSource(FunkNoteRefsSource source);
std::vector<unsigned> FunkNoteRefs(int rowId);

// The two rounding differences of a default statement in the report unit.
void ComputeFunkRoundingDifferences(CNum2& current, CNum2& previous);
// The rows that can take a rounding difference: the Swedish text and id of
// every input row of a default statement, and the index of the chosen row
// of the year (-1 when none is chosen), for the rounding-row choice box.
struct CFunkRoundingChoices
{
    std::vector<std::pair<std::string, int>> rows;
    int selected = -1;
};
CFunkRoundingChoices FunkRoundingRowChoices(bool previousYear);
// A default statement's row file (no recalculation).
bool ExportFunkRowFile(const std::string& path);
// The amounts of the row with that standard text in a fresh statement, in
// the print sign and whole kronor; true also when the row is missing.
bool FindFunkRowAmounts(const std::string& text, CNum2& current, CNum2& previous);
