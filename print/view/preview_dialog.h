#pragma once

#include "print/print_handler.h"
#include "print/view/preview_ctrl.h"
#include "print/view/preview_selection_dlg.h"

#include <wx/dialog.h>

#include <array>
#include <memory>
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
        kHelpId = wxID_HELP // 57670 does not fit a window id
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

    CPreviewCtrlMeta* GetPreview() const { return m_preview; }
    CPrintHandler* GetJob() const { return m_job.get(); }
    void SetPrintScale(int percent);
    int GetPrintScale() const { return m_printScale; }

protected:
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

// "Förhandsgranskning": the modal (or free-standing) preview of a print job.
class CPreviewDlg : public wxDialog, public CPreviewDlgBase
{
public:
    CPreviewDlg(wxWindow* parent, std::unique_ptr<CPrintHandler> job);

    // Asked before "Skriv ut" prints all pages; false keeps the preview open
    // without printing.
    virtual bool ConfirmPrint(int pageCount);

private:
    void OnButton(int id);
    void Finish(int result);
    void OnRightDown(wxMouseEvent& event);
};

// Builds the job's pages and shows them in a modal preview; false when the
// pages could not be laid out.
bool ShowPrintPreview(wxWindow* parent, std::unique_ptr<CPrintHandler> job);
