#pragma once

#include <functional>
#include <string>

#include "blocks/blk_data.h"
#include "blocks/booking_proposal.h"
#include "blocks/blk_row_info.h"

class CBlkData2;
class CCheckList;
class IAppendixRuleContext;

// The ready mark of an appendix: 0 none, 1 ready ("Klar"), 2 changed since
// ("Ändrad").
class CStatus
{
public:
    virtual ~CStatus() = default;
    virtual void Reset() { m_state = 0; }
    virtual void SetReady() { m_state = 1; }
    virtual void SetChanged() { m_state = 2; }
    int GetState() const { return m_state; }
    void SetStateQuiet(int state) { m_state = state; }

private:
    int m_state = 0;
};

class CBlkStatus : public CStatus
{
public:
    explicit CBlkStatus(CBlkData2& block) : m_block(block) {}
    void Reset() override;
    void SetReady() override;
    void SetChanged() override;

private:
    CBlkData2& m_block;
};

// Reads a program setting (section, key); the application installs its
// settings store, without one every setting is absent.
using BlkSettingReader = std::string (*)(const std::string& section, const std::string& key);
void SetBlkSettingReader(BlkSettingReader reader);
// The screen width in pixels (a narrow screen zooms layouts to 81 %).
void SetBlkScreenWidth(int pixels);

// True while the print centre runs (its printouts leave out group 127).
extern bool PrintCentreRunning;
// The print settings' left and top margins in millimetres; the program sets
// them at start and whenever the settings change.
void SetBlkPrintMargins(int leftMm, int topMm);
// The left and top margins the form layouts are drawn for (the program's
// default margins): at these a form prints where its layout puts it, 8 mm
// below the paper's top edge; another left margin moves it by the
// difference, a smaller top margin moves it up. The layouts keep their own
// 20 mm inset on the left.
inline constexpr int kFormLayoutLeftMarginMm = 30;
inline constexpr int kFormLayoutTopMarginMm = 25;

// Common cell ids of every appendix.
inline constexpr int kCellCompany = 10;
inline constexpr int kCellClosingDate = 20;
inline constexpr int kCellAppendixNumber = 30;
inline constexpr int kCellHeading = 40;
inline constexpr int kCellPage = 50;
inline constexpr int kCellAccount = 60;
inline constexpr int kCellBalance = 71;
inline constexpr int kCellPreviousBalance = 81;
inline constexpr int kCellBalanceLabel = 90;
inline constexpr int kCellPreviousBalanceLabel = 100;
inline constexpr int kCellStatusText = 110;
inline constexpr int kCellPreparedBy = 30000;
inline constexpr int kCellPreparedDate = 30010;

// Where the account of a focused appendix cell goes (the account analysis);
// the program sets it, an empty handler drops the account.
void SetBlkFocusAccountHandler(std::function<void(int account)> handler);

// Command cell 11 of the list appendices offers the ways to go on with the
// appendix ("Ny bilaga/sida"); the program sets what shows the choice, and
// the answer is not used. Without a handler nothing is shown.
inline constexpr int kCellNewPageChoice = 11;
void SetBlkNewPageChoiceHandler(std::function<void()> handler);
void ShowBlkNewPageChoice();

// The common appendix block: the header and footer cells, the ready mark
// and the extra data behind the cell records that every appendix shares.
class CBlkData2 : public CBlkData
{
public:
    CBlkData2();
    ~CBlkData2() override;

    void Attach(CBlkCollection* collection, int index) override;
    void SetModified() override;
    int OnCellChanged(int cellId, const std::string& text, bool changed) override;
    void RefreshHeaderCells() override;
    bool IncludeStatusCells() const override { return true; }
    bool MayLinkChild(int childType, int childIndex, int childId) override;
    void OnChildUnlinked(int childType, int /*childIndex*/, int /*flag*/) override
    {
        OnChildChanged(childType, -1, -1);
    }
    void OnUserEdit(int cellId) override;
    bool WriteExtraData(CBlkWriter& out) override;
    bool ReadExtraData(CBlkReader& in, int version) override;
    std::string ExpandPlaceholder(const std::string& name) override;
    std::vector<std::uint8_t> GetHiddenSections(bool forPrint, int layoutId) override;
    std::vector<std::uint8_t> GetBlockHiddenSections(bool forPrint) override;
    // Offset pairs (left, top) in tenths of a millimetre for 184 layout
    // pages, ended by -1: the print margins' difference from the margins the
    // layouts are drawn for, held where a layout would leave the paper.
    std::vector<int> GetLayoutOffsets(bool forPrint) override;
    virtual void AdjustPageMargins(std::vector<int>& /*margins*/) {}
    bool ShareHiddenSections() const override { return true; }
    void OnChildRemoving(int type, int index, int blockId) override;
    // The closing may be unlocked for the change; a ready-marked appendix
    // asks whether its mark may go.
    bool MayEdit(int cellId, int flag) override;
    int GetLayoutZoom(bool forPrint) override { return GetScalePercent(forPrint); }
    virtual int GetScalePercent(bool forPrint);
    // The block's context menu: the entries of AddContextMenuItems.
    std::vector<CBlkMenuEntry> OnCellContextMenu(int cellId) override { return AddContextMenuItems(cellId); }
    // Choosing or creating an account, changing the appendix, its pages,
    // its actions and its PDF, as the block allows them.
    virtual std::vector<CBlkMenuEntry> AddContextMenuItems(int cellId);
    virtual bool MayChangePages() const { return false; }

    int OpenView(bool show) override;
    virtual bool UsesAccountCell() const { return true; }
    // The account the account analysis follows while the cell has the
    // focus, 0 for none; here the header account of cell 60.
    virtual int ShowFocusAccount(int cellId);
    // Hands the focused cell's account to the focus-account handler.
    void OnCellFocused(int cellId) override;
    // The account number an account cell holds; 0 when it is empty, invalid
    // or not an account cell.
    int AccountInCell(int cellId) const;
    // An SRU code the block subscribed to changed, or the account of one of
    // its account fields: a ready mark turns to "Ändrad", then the block
    // recalculates.
    virtual void OnAccountChanged(int code);
    virtual void ClearReadyMarkAndRecalc(int index);
    // For a main appendix the first linked template row; 1 when taken.
    virtual int SetLinkedRows(const int* rowIds, int count);
    // Tells the parent of the change; unless keepReady, a ready-marked
    // parent turns to "Ändrad".
    void NotifyParent(bool keepReady);
    virtual void RefreshBalanceCells();
    virtual void OnMarkedReady() {}
    virtual void ShowStatus();
    virtual void SetAppendixNumber(const std::string& text) { m_appendixNumber.SetText(text); }
    virtual bool IsMultiPage() const { return false; }
    virtual int GetPageTotal() const { return 0; }
    virtual void RemoveChildRow(int childType, int childIndex, int childId);
    virtual void ClearChildRow(int /*childType*/, int /*childIndex*/, int /*row*/) {}
    virtual void Clear();
    // The block's own closing-check findings; the appendix section of the
    // closing check calls it for every block of the appendix tree. The
    // block finds itself in `context` by its type and index.
    // The closing transactions the appendix proposes ("Föreslå
    // tamrellstransaktion"): appended to `out`, answering how many; -1 stops
    // the proposal. Most appendices propose nothing.
    virtual int CollectBookingProposals(BookingProposals& /*out*/) { return 0; }
    // After a proposal was booked: the rows linked to the accounts again.
    virtual void AfterProposalBooked() {}
    virtual void AddClosingChecks(CCheckList& /*list*/, const IAppendixRuleContext& /*context*/) {}
    // Whether an import from the fixed-asset register or a ledger import
    // from the accounting program filled this block (a new import of that
    // kind replaces it); the base was filled by none.
    enum class EImportSource
    {
        AssetRegister,
        Ledger,
    };
    virtual bool IsFilledByImport(EImportSource /*source*/) const { return false; }

    std::string GetCode() const;

    // Balances of an account with the sign rule of appendices (account 0:
    // zero for the balance and the book balance).
    CNum2 GetSaldo(int account);
    CNum2 GetFgSaldo(int account);
    CNum2 GetBokfSaldo(int account);
    // False when balances of non-revenue accounts are shown negated: the
    // governing main appendix is linked to a row that is not on the asset
    // side.
    bool GetSignRule();

    // Values another block gives this one (key says which); missing blocks
    // give empty texts and zero values.
    virtual void GetReferenceValues(int requesterType, int key, CNum& a, CNum& b);
    virtual void GetReferenceAmount(int requesterType, int key, CNum& a);
    virtual void GetReferenceText(int requesterType, int key, CBlkString& text);
    void FetchReferencedText(int type, int index, CBlkString& text, int key);
    void FetchReferencedAmount(int type, int index, CNum& value, int key);
    void FetchReferencedValues(int type, int index, CNum& a, CNum& b, int key);
    // The sum of key 5040 of every block of the type (empty answers skipped).
    void SumReferencedAmounts(int type, CNum& total);
    CBlkData2* GetBlockAt(int type, int index) const;
    // Checks the account typed into a cell, asks to choose or create a
    // missing one, and registers the cell's account link.
    bool CheckAccountCell(int cellId);
    void StampPreparedByAndDate();
    void FillPreparedByAndDate(CBlkString& name, CBlkDate& date);
    bool ReserveRowOfCell(const int* columnBases, int count, int rowsPerColumn, int cellId);

    CBlkStatus& Status() { return m_status; }
    CBlkRowInfo& RowInfo() { return m_rowInfo; }
    const std::string& GetComment() const { return m_comment; }
    void SetComment(const std::string& text) { m_comment = text; }
    bool GetProposalFlag() const { return m_proposalFlag; }
    void SetProposalFlag(bool on) { m_proposalFlag = on; }
    int GetLinkedTemplateRow() const { return m_linkedTemplateRow; }
    void SetLinkedTemplateRow(int row) { m_linkedTemplateRow = row; }
    bool HasAppendixNumber() const { return m_hasAppendixNumber != 0; }
    // The appendix number was typed by the user (numbering keeps it).
    void SetHasAppendixNumber(bool on) { m_hasAppendixNumber = on ? 1 : 0; }
    int GetReservedWord2() const { return m_reservedWord2; }
    void SetReservedWord2(int word) { m_reservedWord2 = word; }
    bool IsChildRemoval() const { return m_childRemoval != 0; }
    void SetChildRemoval(bool on) { m_childRemoval = on ? 1 : 0; }
    // The fixed-asset import fills the block while this is set.
    bool m_importFlag = false;

    CBlkString& AppendixNumber() { return m_appendixNumber; }
    CBlkInt& Page() { return m_page; }
    CBlkLong& Account() { return m_account; }
    CBlkString& Heading() { return m_heading; }
    CBlkString& PreparedBy() { return m_preparedBy; }
    CBlkDate& PreparedDate() { return m_preparedDate; }
    CBlkString& CompanyName() { return m_companyName; }
    CBlkString& StatusText() { return m_statusText; }
    CBlkDate& ClosingDate() { return m_closingDate; }
    CBlkNum2E& Balance() { return m_balance; }
    CBlkNum2E& PreviousBalance() { return m_previousBalance; }

private:
    CBlkRowInfo m_rowInfo;
    bool m_proposalFlag = false;
    int m_hasAppendixNumber = 0;
    int m_reservedWord2 = 0;
    CBlkString m_appendixNumber;
    CBlkInt m_page;
    CBlkLongE m_account;
    CBlkString m_heading;
    CBlkString m_preparedBy;
    CBlkDate m_preparedDate;
    std::string m_comment;
    CBlkStatus m_status;
    int m_linkedTemplateRow = -1;
    int m_childRemoval = 0;
    CBlkString m_companyName;
    CBlkString m_statusText;
    CBlkDate m_closingDate;
    CBlkString m_balanceLabel;
    CBlkString m_previousBalanceLabel;
    CBlkNum2E m_balance;
    CBlkNum2E m_previousBalance;
};
