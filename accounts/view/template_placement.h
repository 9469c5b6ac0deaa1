#pragma once

#include <functional>
#include <string>
#include <vector>

#include <wx/dialog.h>

#include "accounts/konto_skapa.h"

class CBrRrTreeNodePtrList;
class wxListBox;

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
    // How the question runs (tests answer it); answers the chosen heading's
    // position in the list of headings offered, or -1.
    void SetChooser(std::function<int(const std::vector<std::string>& headings, const std::string& caption)> chooser)
    {
        m_chooser = std::move(chooser);
    }

private:
    std::function<void()> m_afterPlacing;
    std::function<int(const std::vector<std::string>&, const std::string&)> m_chooser;
};

// "Ange var baskonto '%s' ska ligga i …": the headings of one template to
// choose from.
class CPlaceraBasKontoDlg : public wxDialog
{
public:
    CPlaceraBasKontoDlg(wxWindow* parent, const std::string& caption, const std::vector<std::string>& headings);
    int GetChoice() const;

private:
    wxListBox* m_list = nullptr;
};

// The heading rows of a template that carry account intervals, in list order.
std::vector<int> TemplateHeadingRows(const CBrRrTreeNodePtrList& list);
