#pragma once

#include "print/print_handler.h"
#include "print/view/preview_ctrl.h"
#include "print/view/preview_selection_dlg.h"
#include "ui/frame/mdi_dialog.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class wxButton;
class wxComboBox;
class wxMenu;
class wxTextCtrl;

// Lets a dialog's button pass the navigation keys on to the preview, so the
// pages scroll whichever button has the focus.
class CPreviewDlgButton
{
public:
    CPreviewDlgButton() = default;
    ~CPreviewDlgButton() { Unhook(); }
    CPreviewDlgButton(const CPreviewDlgButton&) = delete;
    CPreviewDlgButton& operator=(const CPreviewDlgButton&) = delete;

    void SetPreviewTarget(CPreviewCtrl* target, int letter)
    {
        m_target = target;
        m_letter = letter;
    }
    void Hook(wxButton* button);
    void Unhook();
    int GetLetter() const { return m_letter; }
    // Handles one key as the hooked button would; false for keys it leaves alone.
    bool HandleKey(int keyCode, bool shift);

private:
    void OnKeyDown(wxKeyEvent& event);

    wxButton* m_button = nullptr;
    CPreviewCtrl* m_target = nullptr;
    int m_letter = 0;
};

// The part every preview dialog shares: it owns the job, holds the preview
// window, the page field and the zoom box, and prints, saves as PDF or
// mails the pages, directly or through the selection dialog.
class CPreviewDlgBase
{
public:
    enum
    {
        kPreviewId = 7008,
        kPageLabelId = 7009,
        kPageCountId = 7010,
        kPageEditId = 7011,
        kZoomId = 7012,
        kSelectionId = 7013,
        kPrintId = 1004,
        kPdfId = 9602,
        kMailId = 1634,
        kCloseId = 2,
        kHelpId = wxID_HELP, // 57670 does not fit a window id
        // The page commands of the main menu.
        kCmdFirstPage = 40806,
        kCmdPreviousPage = 40807,
        kCmdNextPage = 40808,
        kCmdLastPage = 40809,
    };

    CPreviewDlgBase(std::unique_ptr<CPrintHandler> job, int firstPage = 0, int lastPage = 10000, int defaultCopies = 1);
    virtual ~CPreviewDlgBase();
    CPreviewDlgBase(const CPreviewDlgBase&) = delete;
    CPreviewDlgBase& operator=(const CPreviewDlgBase&) = delete;

    virtual void AddPrintMenuItem(wxMenu& menu);
    virtual void SaveZoomText(const std::string&) {}
    virtual std::string GetSavedZoomText() { return "100%"; }

    // Sets up the dialog's controls: the placeholder 7008 becomes the
    // preview, with the page field 7011, the zoom box 7012, the page count
    // 7010 and the key-passing buttons.
    void InitPreview(wxWindow* dialog);
    // A change of the zoom box (id kZoomId) or of the page field (kPageEditId, by the user).
    void OnPreviewCommand(int ctrlId);
    // Prints the pages; true when the preview should close.
    bool PrintPages(const CPageSelection* selection);
    // Runs the selection dialog and prints or writes what it chose; true
    // when the preview should close.
    bool OnSelection(IPreviewSelection& selectionDialog);
    // PDF (mail false) or mail; true when the file was made.
    bool SaveSelectionAsPdf(bool mail, const CPageSelection* selection);
    // Asked before "Skriv ut" prints all pages; false keeps the preview
    // open without printing.
    virtual bool ConfirmPrint(int /*pageCount*/) { return true; }
    // The action of button `id` of `dialog`: print all pages, the selection
    // dialog, PDF or mail; true when it was done and the preview closes.
    bool RunAction(int id, wxWindow* dialog);

    // The page commands of the preview ("Visa första", "Visa föregående",
    // "Visa nästa", "Visa sista"): whether one can run on page `current` of
    // `count`, and the page it goes to.
    static bool IsPageCommand(int command);
    static bool IsPageCommandEnabled(int command, int current, int count);
    static int PageCommandTarget(int command, int current, int count);
    // Runs a page command on the preview; false when it is none.
    bool RunPageCommand(int command);
    std::optional<bool> IsPageCommandEnabledNow(int command) const;

    CPreviewCtrlMeta* GetPreview() const { return m_preview; }
    int PageCount() const;
    CPrintHandler* GetJob() const { return m_job.get(); }
    void SetPrintScale(int percent);
    int GetPrintScale() const { return m_printScale; }

protected:
    // Builds the preview's controls in `dialog`: the page label `pageLabel`
    // with the page field and its spin, the page count, the zoom box, the
    // buttons and the place of the preview, laid out by a sizer that grows
    // the preview and keeps the row below it. `onButton` gets the ids of the
    // buttons pressed and of the context menu's "Skriv ut".
    void CreatePreviewControls(wxWindow* dialog, const std::string& pageLabel, std::function<void(int)> onButton);

    std::string* m_pdfFolderText = nullptr; // handed to SaveAsPdf; not owned

private:
    // The job's pages on the printer: through the preview control when there
    // is one (it shows them), else straight from the job's store.
    int PrintStored(const CPageSelection* selection);

    std::unique_ptr<CPrintHandler> m_job;
    CPreviewCtrlMeta* m_preview = nullptr; // a child window of the dialog
    wxTextCtrl* m_pageEdit = nullptr;
    wxComboBox* m_zoomCombo = nullptr;
    int m_defaultCopies;
    int m_lastPage;
    int m_firstPage;
    std::array<CPreviewDlgButton, 5> m_buttons;
    int m_printScale = 100;
};

// The preview shown as a window beside the work pages (in a CPreviewMDI):
// "Stäng" and Escape close its window, printing and saving close it when
// done, and the page commands of the main menu move over its pages.
class CPreviewDlg : public CMDIDialog, public CPreviewDlgBase
{
public:
    static constexpr int kTemplateId = 702;

    CPreviewDlg(std::unique_ptr<CPrintHandler> job, int firstPage = 0, int lastPage = 10000, int copies = 1);

    // The page commands of the main menu come to the preview.
    bool WantsCommand(int id) override { return IsPageCommand(id); }
    std::optional<bool> IsCommandEnabled(int id) override { return IsPageCommandEnabledNow(id); }

protected:
    void CreateControls() override;
    bool OnInitDialog() override;
    // Escape closes the preview as "Stäng" does.
    void OnEscapeCommand() override { RequestClose(); }

private:
    void OnButton(int id);
};

// Builds the job's pages and shows them in the modal preview
// (CModalPreviewDlg); false when the pages could not be laid out.
bool ShowPrintPreview(wxWindow* parent, std::unique_ptr<CPrintHandler> job);
