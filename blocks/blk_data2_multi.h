#pragma once

#include <memory>
#include <vector>

#include "blocks/blk_data2.h"

class CBlkData2Multi;

inline constexpr int kMaxBlockPages = 61;
inline constexpr int kPageIdStep = 100000;
inline constexpr int kAddPageCell = 300;

// One page of a multi-page block: its copies of the common cells and, in
// the page classes, its rows. Page n > 0 registers its cells under
// n x 100000 + the layout id; page 0 uses the block's own cells.
class CBlkVariabler
{
public:
    explicit CBlkVariabler(CBlkData2Multi& block) : m_block(block) {}
    CBlkVariabler(const CBlkVariabler&) = delete;
    CBlkVariabler& operator=(const CBlkVariabler&) = delete;
    virtual ~CBlkVariabler();

    virtual void RegisterCells(int page);
    virtual void UnregisterCells();
    virtual void InitPage(int page);
    virtual void CarryFrom(CBlkVariabler& /*previous*/) {}
    virtual void SetSumLabel(const std::string& text)
    {
        if (m_sumLabel)
            m_sumLabel->SetText(text);
    }
    virtual void ClearPage(int page);
    virtual void AfterClearPage(int /*page*/) {}
    virtual bool HasOptionalHeaderCell() const { return true; }
    void FillHeaderCopies();
    void CopyBalances();

    static bool IsHeaderCellId(int id);
    static int PageLocalCellId(int id);

    CBlkInt& PageNumber() { return m_page; }
    const std::vector<int>& Ids() const { return m_ids; }

protected:
    // The id registered for `local` on this page, remembered for removal.
    int Register(int page, int local);
    CBlkData2Multi& m_block;
    CBlkString* m_sumLabel = nullptr;

private:
    std::vector<int> m_ids;
    CBlkString m_company, m_status, m_appendixNumber, m_heading, m_preparedBy, m_balanceLabel,
        m_previousBalanceLabel;
    CBlkDate m_closingDate, m_preparedDate;
    CBlkInt m_page;
    CBlkLongE m_account;
    CBlkNum2E m_balance, m_previousBalance;
};

// The common appendix block of growing pages, each page the same layout.
class CBlkData2Multi : public CBlkData2
{
public:
    explicit CBlkData2Multi(int type);
    ~CBlkData2Multi() override;

    int GetPageCount() const override { return static_cast<int>(m_pages.size()); }
    void EnsurePages(int n) override;
    int GetMaxCellCount() const override { return std::max(GetPageCount(), 1) * 500; }
    std::vector<int> GetLayoutList() const override;
    CBlkDescr* GetDescr() override;
    bool IsMultiPage() const override { return true; }
    int GetPageTotal() const override { return GetPageCount(); }
    bool MayChangePages() const override { return true; }
    int OnCellCommand(int cellId) override;
    void SetAppendixNumber(const std::string& text) override;
    void RefreshHeaderCells() override;
    void ShowStatus() override;
    int OnCellChanged(int cellId, const std::string& text, bool changed) override;
    void RefreshBalanceCells() override;

    int CollectCellIds(int* ids, int capacity, int firstCell, int lastCell, int cell) override;
    void Clear() override;
    // Asked when the last row of the last page holds information: below
    // 61 pages the user may add one.
    bool AskNewPage();
    // A row insert that finds the last row of the last page in use asks
    // for a new page; the rows then move on into it.
    bool MakeRoomForRow() override { return AskNewPage(); }
    // Page `index` takes the carried sum of the page before it.
    void LinkCarriedSum(int index);
    CBlkVariabler* GetLastPage() const { return GetPage(GetPageCount() - 1); }
    virtual void Recalc(bool /*markModified*/) { Recalculate(0, 0); }

    bool SetInitialPages(int n);
    // Adds a page at the end; `ask` puts the questions and the limit message.
    bool AddPage(bool ask);
    void RemoveLastPage(bool ask);
    void RefreshPages();
    CBlkVariabler* GetPage(int index) const;
    // The page list of the class (layout ids ended by -1).
    virtual std::vector<int> GetPageLayoutList() const;
    virtual std::unique_ptr<CBlkVariabler> CreatePage() = 0;
    static int PageIdBias(int page) { return page == 0 ? 0 : 1; }
    // The page list repeated once per page, -2 between pages.
    std::vector<int> BuildLayoutList(int pageCount) const;

private:
    void RebuildPages(bool markModified);

    std::vector<std::unique_ptr<CBlkVariabler>> m_pages;
    std::unique_ptr<CBlkDescr> m_descr;
    int m_initialPages = 1;
};

// A multi-page block of a type whose family has not registered its class:
// pages with the common cells only.
class CBlkData2MultiGeneric : public CBlkData2Multi
{
public:
    explicit CBlkData2MultiGeneric(int type) : CBlkData2Multi(type) { SetInitialPages(1); }
    std::unique_ptr<CBlkVariabler> CreatePage() override { return std::make_unique<CBlkVariabler>(*this); }
};
