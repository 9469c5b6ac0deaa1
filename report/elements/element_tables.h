#pragma once

#include <string>
#include <vector>

// Element names of the digital annual report: the prefix rule, the choice
// lists of list elements and the taxonomy updates of the statement templates.

// The part after the first "#" (a namespace or tuple prefix); unchanged without one.
void StripElementPrefix(std::string& elementName);

// The choices of a list element ("...List"), joined by "\n": their Swedish
// texts (`texts`) or their member element names. Empty for no list.
std::string GetListChoices(const std::string& listElementName, bool texts);
// "\n" and the choices: the first entry is the empty choice.
std::string GetListChoicesWithEmpty(const std::string& listElementName, bool texts);
std::string GetListChoiceTexts(const std::string& listElementName);
// The member of a choice text (without case); empty for the empty choice or
// a text that is no choice.
std::string GetListMemberOfChoice(const std::string& choice, const std::string& listElementName);

// One row of a balance-sheet or income-statement template as the taxonomy
// update sees it ("\r" breaks a row text).
struct CTaxonomyRow
{
    int kind = 0;
    int level = 0;
    int id = 0;
    std::string accountInterval;
    std::string reference;
    std::string elementName;
    std::string swedish;
    std::string english;
    int added = 0;
    int shownInList = 1;
    int expanded = 0;
};

// The rows of one template, which the owner of the templates provides.
class ITaxonomyTemplate
{
public:
    virtual ~ITaxonomyTemplate() = default;
    virtual int GetRowCount() const = 0;
    virtual CTaxonomyRow* GetRow(int index) = 0;
    // Inserts a row directly after the row at `index`.
    virtual void InsertRowAfter(int index, const CTaxonomyRow& row) = 0;
};

// The element name of the restricted share-premium reserve that the update inserts.
inline constexpr const char* kRestrictedPremiumReserve = "OverkursfondBunden";

// Applies the taxonomy rules of the regime (2 K2, 3 K3) to the row at `index`
// and, with `normalise`, makes every lone "\r" of its texts "\r\n". A run
// over an updated template changes nothing: the reserve row is inserted only
// when the template has none.
void UpdateTemplateRow(ITaxonomyTemplate& rows, int index, bool balanceSheet, bool normalise, int regime);
void UpdateTemplateRows(ITaxonomyTemplate& rows, bool balanceSheet, bool normalise, int regime);

// Both templates of a closing whose templates are the digital-submission
// ones: the balance sheet, then the income statement. Nothing otherwise.
void UpdateTemplatesForTaxonomy(ITaxonomyTemplate& balanceSheet, ITaxonomyTemplate& incomeStatement,
                                bool digitalTemplates, bool normalise, int regime);

// Every element name of the tables above (list keys without a trailing ":",
// members, row rules, renamed and inserted rows), for checks of the names.
std::vector<std::string> ElementTableNames();
