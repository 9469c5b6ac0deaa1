#pragma once

#include <string>

class CPComboDialogList;

// A page that the account search in its view's header works on (the
// account summary, the chart of accounts). The view asks it through this
// interface; a page without it leaves the search list empty.
class IHeaderSearchPage
{
public:
    virtual ~IHeaderSearchPage() = default;
    // Fills the header combo's list for the typed text.
    virtual void FillHeaderSearchList(CPComboDialogList& list, const std::string& typed) = 0;
    // Shows the account with that number (the page decides what it does
    // when no row holds it).
    virtual void ShowHeaderSearchAccount(int number) = 0;
    // The selected row (-1 none) and the number of rows, for the header
    // commands' rules.
    virtual int GetHeaderSearchSelectedRow() const { return -1; }
    virtual int GetHeaderSearchRowCount() const { return 0; }
};
