#pragma once

#include <functional>
#include <string>

// Rules of the annual-report page that need no window: the program settings
// it reads once per run, the document-id label, the help context, the
// go-to buttons, the change-text dialog of digitally filed reports and the
// question before a kept changed alternative is given up.
namespace ardlg
{
// ---- program settings, read once per run ----------------------------------
// "VisaDokumentId" is 1: the document-id label is shown.
bool ShowDocumentIdSetting();
// "ServiceDirectoryBaseUrl"; empty when not set.
const std::string& ServiceDirectoryBaseUrl();
// The settings are read through `reader` (key -> value, empty when not
// set) from now on, and read afresh at their next use. Null: the program's
// ini file.
void SetSettingReader(std::function<std::string(const char* key)> reader);

// ---- the document-id label ------------------------------------------------
struct SDocumentIdLabel
{
    std::string text;
    bool shown = false;
    bool operator==(const SDocumentIdLabel&) const = default;
};
// `inTemplate`: the document (id and heading text) is one of the closing's
// annual-report template. A digitally filed document that left its template
// is shown as "***id***" whatever the setting says.
SDocumentIdLabel DocumentIdLabel(bool hasElement, const std::string& docId, bool showSetting, bool digitalFiling,
                                 bool inTemplate);

// The help context of the page: 819, or for a document id that begins with
// "S" its digits shifted left by 16 bits.
long HelpContext(const std::string& docId);

// ---- the go-to buttons ----------------------------------------------------
constexpr int kIdBalanceTemplate = 1011;
constexpr int kIdIncomeTemplate = 2739;
constexpr int kIdAppendices = 2740;
constexpr int kIdAccountSummary = 2741;
// The page a go-to button shows (0 for another id); the income-statement
// button shows the statement by function for form 1.
int GoToPage(int buttonId, int incomeStatementForm);

// ---- review toggle --------------------------------------------------------
// Shift with a configured service directory copies the submission data in
// place of the mode change.
bool ReviewToggleCopiesSubmission(bool shiftDown, const std::string& serviceDirectoryUrl);

// The signatures page: the current template's signatures document
// (`signaturesDocId`, GetSignaturesDocumentId) or its newest id, without case.
bool IsSignaturesPageDocId(const std::string& docId, const std::string& signaturesDocId);

// Whether the review of a document of level 3 or deeper shows its whole
// level-2 document: a K regime (1-3) on digital templates, and K3 or the
// latest digital template.
bool ReviewShowsLevel2Document(int regime, bool digitalTemplates, bool latestDigitalTemplate);

// ---- change text in a digitally filed report ------------------------------
// The element name the change-text dialog works on: the control's own
// element name, else the document id.
std::string ChangeTextElementName(const std::string& elementName, const std::string& docId);
// Whether the change-text dialog only shows the text: an "...Abstract"
// element, a text the program fills in, a closing that may not be changed,
// or a top-level document.
bool IsChangeTextReadOnly(const std::string& name, bool k2, bool closingEditable, int level);
// Whether the may-input query hands the heading edit or a cell of the grid
// to the change-text dialog: digital filing with the K3 or latest digital
// template, outside the signatures and free-text documents.
bool UsesChangeTextDialog(bool digitalFiling, bool k3OrLatestTemplate, const std::string& docId,
                          const std::string& signaturesDocId);

// Headings of a digitally filed K2 report on the version-20 digital
// templates are read-only outside the free-text documents, where the page
// also refuses typing into a text without element name.
bool AreHeadingsReadOnly(bool digitalFiling, int regime, bool digitalTemplates, int templateVersion);

// Whether a digitally filed report lets the user add and delete rows in the
// tables of document `docId`: the documents of repeated entries (an id
// ending in "Tuple", and with the K3 or latest digital template a few notes
// besides).
bool IsTupleTableDocId(const std::string& docId, bool digitalFiling, bool k3OrLatestTemplate, int regime,
                       bool digitalSubmission, int templateVersion);
// The depreciation-principle documents: repeated entries, yet their column
// titles are changed through the change-text dialog.
bool IsDepreciationPrincipleTuple(const std::string& docId);
// Whether a change of grid row `gridRow` (0 the column titles, -1 no
// current cell) goes to the change-text dialog in place of the cell:
// `usesChangeText` is the answer of UsesChangeTextDialog for the document,
// `rowEditing` that of IsTupleTableDocId. A document with row editing edits
// every cell in place, unless it is a depreciation principle; otherwise only
// the data rows are edited in place.
bool GridCellGoesToChangeText(bool usesChangeText, bool rowEditing, const std::string& docId, int gridRow);

// ---- the kept changed alternative -----------------------------------------
// "&Fortsätt;&Välj ändrat alt.;Avbryt" after "Det finns redan ett ändrat
// alternativ ...": 1 go on (the kept one is dropped at the next store),
// 2 choose the kept one, 3 cancel.
enum EKeptAltAnswer
{
    kKeptAltContinue = 1,
    kKeptAltChoose = 2,
    kKeptAltCancel = 3,
};
std::string KeptAlternativeQuestion();
std::string KeptAlternativeButtons();
} // namespace ardlg
