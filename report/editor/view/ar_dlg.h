#pragma once

#include <functional>
#include <memory>

#include <string>
#include <utility>
#include <vector>

#include "ui/frame/mdi_dialog.h"
#include "report/editor/ar_doc_tree.h"
#include "report/editor/review_click.h"
#include "report/view/rich_edit_ctrl.h"
#include "report/editor/view/alt_grid.h"
#include "report/editor/alt_grid_translate.h"
#include "report/editor/view/translate_edit.h"
#include "report/editor/view/translate_rich_edit_converter.h"

class CArCtrl;
struct CStandardDocContext;
class CElementProps;
class CPreviewCtrlMeta;
class CPrintHandler;
class CModifyDocModel;
class IDocumentFileChooser;
class CReportCtrl;
class CReportDoc;
class CRepTabell;
class wxChoice;
class wxGrid;
class wxMenu;
class CRButtonMenu;
class wxStaticText;
class wxTextCtrl;
class CArTreeListBox;
class wxWindow;
class wxToggleButton;
class wxPoint;
class wxSizer;

// The annual-report page: the document tree on the left; the heading and
// the parts of its alternative on the right (up to two texts and a table,
// in the order the alternative holds them). In review mode nothing can be
// changed. Every change asks the lock question first. The annual-report
// work view hosts it as its page and hands it its commands.
class CArDlg : public CMDIDialog
{
public:
    static constexpr int kTemplateId = 819;
    static constexpr int kPageId = 13002;
    static constexpr int kIdTree = 9724;
    static constexpr int kIdHeading = 9725;
    static constexpr int kIdBody = 9828;
    static constexpr int kIdGrid = 9829;
    static constexpr int kIdSecondBody = 9830;
    static constexpr int kIdPreview = 7008;
    static constexpr int kIdAlternatives = 2679;
    static constexpr int kIdAlternativeCount = 1053;
    static constexpr int kCmdBold = 45010;
    static constexpr int kCmdItalic = 45011;
    static constexpr int kCmdUnderline = 45016;
    static constexpr int kCmdEdit = 45018;
    static constexpr int kCmdEnglish = 45024;
    static constexpr int kCmdSwedish = 45025;
    static constexpr int kCmdTranslate = 45023;
    static constexpr int kCmdMoveDown = 9831;
    static constexpr int kCmdMoveUp = 9832;
    static constexpr int kCmdDeleteDocument = 45028;
    static constexpr int kCmdCopyBalance = 45031;
    static constexpr int kCmdCreateDocument = 40800;
    static constexpr int kCmdModifyDocument = 45000;
    static constexpr int kCmdModifyDocumentKey = 40801;
    static constexpr int kCmdExportDocument = 45021;
    static constexpr int kCmdImportDocument = 45022;
    static constexpr int kCmdSuperscript = 45012;
    static constexpr int kCmdTraceAccount = 45009;
    static constexpr int kCmdInsertPicture = 45026;
    static constexpr int kCmdPreviewSwedish = 9840;
    static constexpr int kCmdDeleteRow = 505;
    static constexpr int kCmdCollapseAll = 9833;
    static constexpr int kCmdOpenBranch = 9834;
    static constexpr int kCmdExpandAll = 9835;
    static constexpr int kCmdInsertRow = 506;
    static constexpr int kCmdPreviewEnglish = 9842;
    static constexpr int kCmdFields = 9836;
    static constexpr int kCmdFieldsMenu = 45017;
    static constexpr int kCmdRowProperties = 45003;
    static constexpr int kCmdCellProperties = 45004;
    static constexpr int kCmdTextProperties = 45005;
    static constexpr int kCmdHeadingProperties = 45006;
    static constexpr int kCmdPropertiesOfFocus = 33063;
    static constexpr int kCmdLinkReferences = 45008;
    static constexpr int kCmdCreateJson = 45030;
    static constexpr int kCmdDescription = 45019;
    static constexpr int kCmdReadyMark = 33033;

    explicit CArDlg(CReportCtrl* report, bool reviewMode = false);

    // The closing's English annual report setting (the translation needs it on).
    void SetEnglishReportOn(bool on) { m_englishReportOn = on; }
    void SetDigitalFiling(bool on) { m_digitalFiling = on; }
    ~CArDlg() override;

    // Shows the heading of tree line `index`; stores the one shown first.
    bool SelectLine(int index);
    int GetSelectedLine() const { return m_selected; }
    void SetReviewMode(bool review);
    bool IsReviewMode() const { return m_review; }
    void SetEnglish(bool english);
    bool IsEnglish() const { return m_english; }
    // Writes what the boxes hold into the report; false when the lock
    // question was answered no (the boxes then show the stored texts again).
    bool StoreShown();
    // Opens the translation dialog over the focused control (the heading
    // box, the body box or the grid's current cell); what it changed is
    // stored at once.
    bool TranslateShown();
    // The translating object of the focused control: the heading box or the
    // body box with the element's texts loaded into it (the Swedish one shown,
    // the English one beside it), the grid's current cell; null for any other
    // control. The translation and the change-text dialog both work on it.
    CTranslateInterface* GetTranslateInterface();
    ArChangeTextInterface::CArChangeTextInterface* GetChangeTextInterface();
    // Writes the heading box into the shown heading (its English twin too
    // when English is available); nothing is asked.
    void StoreHeading();
    // Writes the text boxes into the texts they show, likewise; a box whose
    // content is the stored text is left alone.
    void StoreTexts();
    // The control that last had the focus (-1: none of the page's own).
    int GetFocusedId() const { return m_focusedId; }
    void OnCtrlGotFocus(int ctrlId, int code) override;
    // Moves the shown document one place among its siblings, or deletes it
    // after the refusal rules and the question; the tree is filled again
    // and the document (or the one in its place) shown.
    bool MoveShownDocument(bool down);
    bool DeleteShownDocument();
    // Puts the balance text the grid's menu prepared on the clipboard.
    bool CopyBalanceToClipboard();
    // "Skapa ny not/dokument" and then the document dialog; the new
    // document is shown afterwards. Documents from the template come from
    // the standard-document dialog (not here).
    bool CreateDocument();
    // The document dialog over the shown document (create: a new one under
    // it); after OK its heading, place and parts are applied and it is shown.
    bool OpenModifyDocumentDialog(bool create, bool ownNote);
    // "Skapa standarddokument" in add mode; the chosen template headings are
    // added to the report and the tree is filled again.
    bool CreateStandardDocuments();
    // "Hämta grunduppgifter": the picked field goes in as "#name#" at the
    // body text's insertion point, or into the grid's current cell.
    bool InsertField(bool intoGrid);
    // A style of the body text's selection, after the lock question; with
    // digital filing bold, italic and underline only in the free-text
    // documents.
    bool ToggleBodyStyle(int command);
    // Bold, italic or underline (45010, 45011, 45016) on the focused
    // control: the heading box toggles the heading's own style, the grid its
    // current cell, any other control the body box's selection.
    bool ToggleTextStyle(int command);
    // `which` 1 bold, 2 italic, 3 underline: the heading's own override
    // becomes the opposite of its computed format; the heading box gets the
    // new font.
    bool ToggleHeadingStyle(int which);
    // "Spåra konto" over the grid's current cell; the formula is written
    // back after the lock question.
    bool TraceAccount();
    // A picture file into the grid's current, empty cell: copied into the
    // closing folder under a free picture name, referred to from the cell.
    bool InsertPicture();
    // The print preview of the document that holds the shown heading (the
    // whole report when none is shown), in Swedish or English.
    bool PreviewReport(bool swedish);
    // A new row above the grid's current row, or the current row removed,
    // after the lock question; with digital filing only in the free-text
    // documents and in those of repeated entries.
    bool InsertOrDeleteRow(bool insert);
    // The commands of the grid's menu, in their order.
    std::vector<int> GridMenuCommands() const;
    // The properties dialogs, after the lock question: of the grid's current
    // row, of its current cell (row -1: the heading of the current column),
    // of the body text and of the heading. With digital filing the row and
    // cell formats are only shown.
    bool OpenRowProperties();
    bool OpenCellProperties(bool columnHeading = false);
    bool OpenTextProperties();
    bool OpenHeadingProperties();
    // The properties of whatever has the focus (the document list: the
    // document dialog).
    bool OpenPropertiesOfFocus();
    void SetClosingFolder(const std::string& folder) { m_closingFolder = folder; }
    // "Koppla referenser": the reference-mapping dialog over the shown
    // heading and its table, while the grid or the document list has the
    // focus (or `focusChecked` says the caller has made sure of it). A cell
    // being edited is stored first.
    bool LinkReferences(bool focusChecked = false);
    // The digital-submission data text of the report onto the clipboard.
    bool CopySubmissionDataToClipboard();

    // The modal dialogs of the commands; tests put their own in place.
    struct CDocumentDialogs
    {
        std::function<int()> chooseNew;                // 9518, 1007, 9519 or 0
        std::function<bool(CModifyDocModel&)> modify;  // true after OK
        std::function<bool(CArCtrl&, const CStandardDocContext&)> standardDocs; // true after "Skapa"
        std::function<int(bool textTarget, std::string& name)> fields; // the field dialog's result
        std::function<bool(std::string& formula)> trace;               // true after OK
        std::function<std::string()> choosePicture;                    // empty: cancelled
        std::function<void(std::unique_ptr<CPrintHandler>)> preview;   // shows the print job
        std::function<bool(const CElementProps&, bool readOnly)> properties; // true after OK
    };
    void SetDocumentDialogs(CDocumentDialogs dialogs) { m_dialogs = std::move(dialogs); }
    // The file dialogs of the export and import (null: the program's own).
    void SetFileChooser(IDocumentFileChooser* files) { m_files = files; }
    bool ExportShownDocument();
    bool ImportDocument();
    // The commands of the document list's menu, in their order.
    std::vector<int> DocumentMenuCommands() const;

    const std::vector<CArTreeLine>& GetLines() const { return m_lines; }
    // The icon the document tree shows for line `line` (readymark::EDocumentIcon), -1 for none.
    int GetTreeIcon(int line) const;
    // The text the document tree shows for line `line`, empty for none.
    std::string GetTreeTitle(int line) const;
    CArTreeListBox* GetTree() const { return m_tree; }
    CPTranslateEdit* GetHeadingBox() const { return m_heading; }
    // The alternatives of the shown heading; choosing one (the user's
    // choice, after the lock question) makes it the heading's own.
    wxChoice* GetAlternativesBox() const { return m_alternatives; }
    bool ChooseAlternativeEntry(int entry);
    CPRichEditCtrl* GetBodyBox() const { return m_body; }
    // The box of the alternative's second text (shown only when it has one).
    CPRichEditCtrl* GetSecondBodyBox() const { return m_secondBody; }
    CAltGrid* GetGrid() const { return m_grid; }
    CPreviewCtrlMeta* GetPreview() const { return m_preview; }
    // The pages review mode shows (null outside review mode).
    CPrintHandlerClick* GetReviewJob() const { return m_reviewJob.get(); }
    // A right click at `point` of the review preview: the document whose
    // heading the page shows there (or last showed above it) is selected
    // and editing goes on there. False off the pages or without a heading.
    bool SelectDocumentAtPreviewPoint(const wxPoint& point);

    // The box menu of a text box (9828, 9830) or of the heading box (9725):
    // fields, properties, the box's edit commands and styles, translation.
    // Its commands work on the box that was clicked.
    static constexpr int kBoxMenuProperties = 100;
    // The page's own entries, after the box's edit entries of the program's
    // text menu; each comes back as menu command kBoxMenuCommand + item.
    static constexpr int kBoxMenuCommand = 0x7E00;
    void FillBoxMenu(int ctrlId, CRButtonMenu& menu);
    bool RunBoxMenuItem(int ctrlId, int item);

    // The page's commands (bold, italic, underline, edit/review, language).
    bool RunCommand(int command);
    bool WantsCommand(int id) override
    {
        return id == kCmdBold || id == kCmdItalic || id == kCmdUnderline || id == kCmdEdit || id == kCmdEnglish ||
               id == kCmdSwedish || id == kCmdTranslate || id == kCmdMoveDown || id == kCmdMoveUp ||
               id == kCmdDeleteDocument || id == kCmdCopyBalance || id == kCmdCreateDocument ||
               id == kCmdModifyDocument || id == kCmdModifyDocumentKey || id == kCmdExportDocument ||
               id == kCmdImportDocument || id == kCmdFields || id == kCmdFieldsMenu ||
               id == kCmdSuperscript || id == kCmdTraceAccount ||
               id == kCmdInsertPicture || id == kCmdPreviewSwedish || id == kCmdPreviewEnglish ||
               id == kCmdDeleteRow || id == kCmdInsertRow || id == kCmdCollapseAll || id == kCmdOpenBranch ||
               id == kCmdExpandAll || id == kCmdRowProperties || id == kCmdCellProperties ||
               id == kCmdTextProperties || id == kCmdHeadingProperties || id == kCmdPropertiesOfFocus ||
               id == kCmdLinkReferences || id == kCmdCreateJson || id == kCmdReadyMark ||
               IsListStepCommand(id);
    }

    bool OnKillActive() override;
    // Chosen again: the notes numbered afresh, as the printout numbers them,
    // and the tree's titles with them.
    void RefreshPage() override;
    void NumberNotesAsPrinted();
    // Stores what the heading and the body box hold: the frame asks before
    // the page is left, the closing's save before it writes.
    void CommitEdit() override;
    // Told after storing the boxes changed the report (the closing is then
    // changed and has to be saved).
    void SetStoredListener(std::function<void()> listener) { m_storedListener = std::move(listener); }
    // Told at every real edit of the heading, a text box or a cell, from
    // the first keystroke on (before anything is stored).
    void SetChangedListener(std::function<void()> listener) { m_changedListener = std::move(listener); }

    // ---- work view, go-to buttons, settings and may-input (ar_dlg_header.cpp) ----
    // The work view's header carries the page's command buttons: the page
    // hides its own row of them.
    void SetCommandButtonsShown(bool shown);
    // Told after review mode was switched on or off.
    void SetModeListener(std::function<void()> listener) { m_modeListener = std::move(listener); }
    // The closing's income-statement form (1: by function) for "RR-mallen".
    void SetIncomeStatementForm(int form) { m_incomeForm = form; }
    // Shows a navigation page; the main frame's by default (tests put their own in).
    void SetPageShower(std::function<void(int pageId)> show) { m_showPage = std::move(show); }
    // The go-to buttons (1011, 2739, 2740, 2741): the page they lead to is shown.
    bool RunGoToButton(int id);
    wxWindow* GetGoToControl(int id) const;
    wxWindow* GetDocumentIdLabel() const { return m_docIdLabel; }
    // The change-text dialog of a digitally filed report over the heading.
    bool ChangeTextInDigitalReport();
    // The change-text dialog over a cell of the grid (model row `gridRow`,
    // 0 the column titles), named by the cell's element name.
    bool ChangeCellTextInDigitalReport(int gridRow, int column);
    bool ChangeCellTextInDigitalReport(int gridRow, int column, const std::string& cellElementName);
    // Whether control `ctrlId` may take input now (nonzero: yes): the
    // change-text rule of digitally filed reports, the lock question, the
    // ready-mark question, then the question before a kept changed
    // alternative is given up. `window` is the asking window (null: none).
    int IsEditable(int ctrlId, wxWindow* window, int code = 0);
    // The dialog base's may-input query: IsEditable's answer.
    bool OnCtrlMayInput(int ctrlId, int code) override;
    // The page lays its content out itself (LayoutContent): the base's
    // list-layout hook stays off.
    void OnListLayoutApplied() override {}
    // A finished input of the heading edit (the focus left it, or a
    // translation changed it) stores a changed heading.
    void OnCtrlInputDone(int ctrlId, int code) override;
    // A control's change: a real edit of the heading, a text box or a cell
    // marks the closing changed; the first one of an alternative makes it
    // the heading's own, modified.
    void OnCtrlChanged(int ctrlId, int code) override;
    long GetPageHelpContext() const;
    // The ready mark of the shown document (and of the ready ones above it
    // when it is not ready afterwards), after the lock question.
    bool ToggleReadyMark();
    // The page's help, or for a document "S…" the help of that document.
    int GetHelpId() const override;

    // The list steps 40806-40809 and the description window 45019
    // (ar_dlg_steps.cpp).
    static bool IsListStepCommand(int id);
    bool RunListStep(int command);
    bool IsListStepEnabled(int command) const;

protected:
    void CreateControls() override;
    bool OnInitDialog() override;

private:
    // The lock question of the annual report, then the base's may-input
    // (the page's own rules are IsEditable's).
    bool ConfirmReportChange(int ctrlId, int code);
    void FillTree();
    void FillAlternatives();
    // Attaches `ctrl` to the data document with the shown heading selected;
    // false when the document no longer holds it.
    bool SelectShownHeading(CArCtrl& ctrl) const;
    // The tree's six document icons (ar_dlg_tree_icons.cpp), and each line's
    // icon set again from its ready mark.
    void CreateTreeIcons();
    void UpdateTreeIcons();
    // Gives tree line `line` its heading's current title.
    void RefreshTreeTitle(int line);
    void ShowHeading();
    void ShowHeadingParts();
    void ShowTable(CRepTabell* table);
    // One of the two text boxes with the text item it shows (part -1: none).
    struct STextBoxView
    {
        int id = -1;
        CPRichEditCtrl* box = nullptr;
        CTranslateRichEditTxtConverter* text = nullptr;
        std::string* storedEnglish = nullptr;
        int part = -1;
    };
    // The text box of control `ctrlId` (9828, 9830); an empty view for others.
    STextBoxView TextBoxView(int ctrlId);
    // The text box the style, field and properties commands work on: the
    // one that last had the focus, else the first.
    STextBoxView CommandTextBox();
    // Whether the box holds a change not stored yet (typed, or its English twin).
    bool IsTextBoxPending(const STextBoxView& view) const;
    bool AreTextBoxesPending();
    // Puts markup into the box; its selection (or caret) stays where it was.
    void SetBoxMarkup(const STextBoxView& view, const std::string& markup);
    // Loads the box with `part`'s text in the boxes' language.
    void LoadTextBox(const STextBoxView& view, const std::string& markup);
    void StoreTextBox(CReportRub& heading, const STextBoxView& view);
    // The text boxes and the grid in the order of their parts, each taking
    // an equal share of the height; a place without control stays empty.
    void LayoutContent();
    void UpdateEditable();
    // The shown table as the report holds it (read only).
    CRepTabell* ShownTable() const;
    // The shown table to change: the heading gets its own alternative first.
    CRepTabell* ShownTablePart();
    // The document list's selection moved to document line `line`.
    void OnTreeSelection(int line);
    // The document list's menu at a point of the list (wxDefaultPosition: by the keyboard).
    void ShowDocumentListMenu(const wxPoint& point);
    void ShowAfterStructureChange(CReportRub* select);
    // Opens every branch of the document list and shows its first item.
    void ExpandAllDocuments();
    void RenderReview();
    void WriteCell(CRepTabell* table, int row, int col, const std::string& text);
    bool RunProperties(const CElementProps& props, bool readOnly);
    // The box menu at a screen point (wxDefaultPosition: by the keyboard).
    void ShowBoxMenu(int ctrlId, const wxPoint& screen);
    void BindListSteps();
    void UpdateDescription();
    void CreateGoToControls(wxSizer* sizer);
    void UpdateDocumentIdLabel();
    bool HeadingGoesToChangeText() const;
    bool CellGoesToChangeText(int gridRow) const;
    // A digitally filed report adds and deletes rows in the document's tables.
    bool DocumentAllowsRowEditing(const std::string& docId) const;
    bool IsK3OrLatestTemplate() const;
    bool AreHeadingsReadOnly() const;
    bool ShownTextHasElementName(int ctrlId = kIdBody) const;
    // The heading edit's style: read-only while headings are.
    void ApplyHeadingStyle();
    // The heading box's font from the shown heading's computed format.
    void ApplyHeadingFont();
    bool AskAboutKeptAlternative(int ctrlId);
    // The translation path of GetTranslateInterface: the focused box with the
    // Swedish text shown and the English one beside it (null for others).
    // `swedishShown`: the boxes show the Swedish texts first.
    CTranslateTextControl* LoadFocusedTextControl(bool swedishShown);
    // The grid's current cell as a translating object (null off the grid).
    CAltGridTranslateItem* FocusedCell();
    // The text item the body box (or the box `ctrlId`) shows (null for none).
    CRepText* ShownText(int ctrlId = kIdBody) const;
    bool IsEnglishAvailable() const;
    bool AskAboutReadyMark();
    bool ToggleReviewOrCopy();
    static constexpr int kBasicDataPageId = 11003;

    CReportCtrl* m_report;
    bool m_review;
    // The box whose menu was shown last: its entries work on it.
    int m_boxMenuCtrl = -1;
    bool m_english = false;
    bool m_englishReportOn = true;
    bool m_digitalFiling = false;
    bool m_filling = false;
    // On while the controls are loaded with the shown heading.
    bool m_loading = false;
    std::vector<CArTreeLine> m_lines;
    int m_selected = -1;
    CArHeadingView m_shown;
    CArTreeListBox* m_tree = nullptr;
    CPTranslateEdit* m_heading = nullptr;
    CPRichEditCtrl* m_body = nullptr;
    std::unique_ptr<CTranslateRichEditTxtConverter> m_bodyText;
    std::string m_bodyStoredEnglish;
    CPRichEditCtrl* m_secondBody = nullptr;
    std::unique_ptr<CTranslateRichEditTxtConverter> m_secondText;
    std::string m_secondStoredEnglish;
    // The text box that last had the focus (-1: none since another control had it).
    int m_lastTextBox = -1;
    wxSizer* m_content = nullptr;
    // Whether the boxes show the English texts (the page's English mode).
    bool m_boxesEnglish = false;
    std::unique_ptr<CAltGridTranslateItem> m_cellItem;
    int m_focusedId = -1;
    CAltGrid* m_grid = nullptr;
    std::unique_ptr<CAltGridData> m_gridData;
    wxToggleButton* m_editButton = nullptr;
    wxWindow* m_headingLabel = nullptr;
    wxSizer* m_alternativeRow = nullptr;
    wxChoice* m_alternatives = nullptr;
    wxStaticText* m_alternativeCount = nullptr;
    std::vector<int> m_alternativeEntries; // the structure control's entry of each line
    wxWindow* m_bodyLabel = nullptr;
    CPreviewCtrlMeta* m_preview = nullptr;
    std::unique_ptr<CPrintHandlerClick> m_reviewJob;
    std::vector<std::pair<int, wxWindow*>> m_buttons;
    CDocumentDialogs m_dialogs;
    IDocumentFileChooser* m_files = nullptr;
    std::string m_closingFolder;
    std::function<void()> m_modeListener;
    std::function<void(int)> m_showPage;
    int m_incomeForm = 0;
    std::vector<std::pair<int, wxWindow*>> m_goTo;
    wxWindow* m_docIdLabel = nullptr;
    wxSizer* m_buttonRow = nullptr;
    std::function<void()> m_storedListener;
    std::function<void()> m_changedListener;
    // StoreShown, and the stored listener told when it stored a change.
    bool StorePendingEdits();
    // The document ids of every line, to find the documents a change added.
    std::vector<std::string> LineDocIds() const;
};
