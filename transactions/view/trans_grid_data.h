#pragma once

#include <functional>
#include <string>

#include "transactions/vouchers/trans.h"
#include "ui/grid/grid_data.h"

class ITransAccounts;

// The rows of the transaction being edited, plus an empty row for new
// input: account, name, the optional code columns, balance before, debit,
// credit, balance and the row text.
class CTransGridData : public CPGridData
{
public:
    struct CColumns
    {
        bool resultUnits = false;
        bool projects = false;
        bool subAccounts = false;
    };
    enum EKind
    {
        kAccount,
        kName,
        kResultUnit,
        kProject,
        kSubAccount,
        kBalanceBefore,
        kDebit,
        kCredit,
        kBalance,
        kInfo
    };

    CTransGridData(const ITransAccounts* accounts, CColumns columns, char decimalSign);

    // The optional code columns shown from now on.
    void SetColumns(CColumns columns);

    // The transaction shown (not owned); null shows nothing.
    void SetTrans(CTrans* trans)
    {
        m_trans = trans;
        ForgetDeclinedAccount();
    }
    // A save or a leave offers a declined account once more with its question.
    void ForgetDeclinedAccount() { m_declined = {}; }
    // Runs after every accepted edit.
    void SetChangedHook(std::function<void()> hook) { m_changed = std::move(hook); }
    // Whether the page allows a change now (the unlock question).
    void SetMayChange(std::function<bool()> mayChange) { m_mayChange = std::move(mayChange); }
    // Creates an account the register lacks (the create-account dialog with
    // the number); answers the number created, 0 when none was. Without it
    // an unknown account is only refused.
    void SetCreateAccount(std::function<int(int number)> create) { m_createAccount = std::move(create); }

    EKind KindOf(int column) const { return m_kinds[static_cast<size_t>(column)]; }

    int GetRowCount() override;
    int GetColCount() override { return static_cast<int>(m_kinds.size()); }
    void GetCellText(std::string& out, int r, int c) override;
    bool StoreCellText(int r, int c, const std::string& text) override;
    bool HasColumnTitles() override { return true; }
    void GetColumnTitle(std::string& out, int c) override;
    bool IsCellReadOnly(int r, int c) override;
    int GetCellValueKind(int r, int c) override;
    // Widths in per cent of the grid: the account 9, the codes 7, the
    // amounts and the text 13, the name what is left.
    int GetColumnWidthMode() override { return 2; }
    int GetColumnPercent(int c) override;
    // "Ta bort rad" on the rows, not on the empty row for new input.
    void AddCellMenuItems(CGridMenu& menu, int r, int c) override;
    bool RunCellMenuCommand(int command, int r, int c) override;
    static constexpr int kCmdDeleteRow = 33097;

private:
    const ITransAccounts* m_accounts;
    char m_decimalSign;
    std::vector<EKind> m_kinds;
    CTrans* m_trans = nullptr;
    std::function<void()> m_changed;
    std::function<bool()> m_mayChange;
    std::function<int(int)> m_createAccount;
    // The account text whose creation the user declined, and its cell: the
    // editor closing as the focus moves on offers it again unchanged, and it
    // is refused without asking again until the user changes it.
    struct SDeclined
    {
        int row = -1;
        int col = -1;
        std::string text;
        bool operator==(const SDeclined&) const = default;
    };
    SDeclined m_declined;
};
