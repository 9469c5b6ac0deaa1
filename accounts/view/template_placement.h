#pragma once

#include <functional>
#include <string>
#include <vector>

#include "accounts/konto_skapa.h"
#include "ui/dialog/base_dialog.h"

class CBrRrTreeNodePtrList;
class CPEdit;
class wxComboBox;

// The base accounts' places in the program's balance-sheet and
// income-statement templates: a heading row whose intervals hold the base
// account. An unplaced base account is placed by the user in a heading of
// the balance sheet (main accounts below 3000) or of the income statement.
class CTemplatePlacement : public IBaskontoPlacement
{
public:
    // `afterPlacing` runs when a base account was added to a row (the
    // closing is changed, the account rows are rebuilt).
    explicit CTemplatePlacement(std::function<void()> afterPlacing = nullptr) : m_afterPlacing(std::move(afterPlacing)) {}

    bool FindPlacement(int base, std::string& rowName, std::string& intervals) const override;
    bool AskPlacement(int base, const std::string& baseText) override;
    // How the question runs (tests answer it): given the rows offered and the
    // dialog's caption, answers the chosen row's position among them, or -1.
    void SetChooser(std::function<int(const std::vector<std::string>& headings, const std::string& caption)> chooser)
    {
        m_chooser = std::move(chooser);
    }

private:
    std::function<void()> m_afterPlacing;
    std::function<int(const std::vector<std::string>&, const std::string&)> m_chooser;
};

// Asks under which row of the balance sheet (base account text starting
// with 1 or 2) or of the income statement a base account is to be
// collected; OK appends the account to the chosen row's interval text.
// A dialog of the library in a modal container of its own.
class CPlaceraBasKontoDlg : public CPDialog
{
public:
    static constexpr int kTemplateId = 187;
    enum : int
    {
        kIdBaseEdit = 1820,
        kIdRowCombo = 8004,
        kIdRowLabel = 2862,
    };

    CPlaceraBasKontoDlg(const std::string& baseText, CBrRrTreeNodePtrList& list);
    // Makes the window as the page of its modal container `host`, with the
    // container's caption, and initialises it; false when it cannot be made.
    bool Create(wxWindow* host);

    bool IsBalanceSheet() const { return m_balanceSheet; }
    // The rows offered, in the order of the drop-down's items.
    const std::vector<int>& OfferedRows() const { return m_rows; }
    wxComboBox* RowCombo() const { return m_combo; }
    CPEdit* BaseEdit() const { return m_edit; }
    // OK: warns and stays open while no row is chosen; else appends the
    // base account to the row and ends with OK.
    void OnOK() override;

protected:
    bool OnInitDialog() override;

private:
    CBrRrTreeNodePtrList& m_list;
    std::string m_baseText;
    bool m_balanceSheet = true;
    std::vector<int> m_rows;
    CPEdit* m_edit = nullptr;
    wxComboBox* m_combo = nullptr;
};

// Runs the placement question modally over `parent`: wxID_OK when the base
// account was appended to a row, anything else when nothing changed.
int RunPlaceraBasKontoDlg(wxWindow* parent, const std::string& baseText, CBrRrTreeNodePtrList& list);

// The rows a base account can be placed on: in list order up to the end
// row, every first-level heading and folder.
std::vector<int> PlacementRows(const CBrRrTreeNodePtrList& list);

// The interval text with `account` appended after ", " (or the account
// alone when the text is empty).
std::string AppendPlacedAccount(const std::string& intervals, const std::string& account);

// The heading rows of a template that carry account intervals, in list order.
std::vector<int> TemplateHeadingRows(const CBrRrTreeNodePtrList& list);
