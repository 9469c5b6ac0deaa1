#pragma once

#include "print/page_store.h"
#include "print/view/page_range_rules.h"

#include "ui/dialog/extended_dialog.h"

class wxChoice;
class wxRadioButton;
class wxSpinButton;
class wxTextCtrl;

// What the preview asks of a print-selection dialog; tests script it.
class IPreviewSelection
{
public:
    virtual ~IPreviewSelection() = default;
    // Shows the dialog: 1 print, 9602 PDF, 1634 mail, anything else cancel.
    virtual int RunSelection(int currentPage, int defaultCopies) = 0;
    virtual CPageSelection GetSelection() = 0;
};

// "Skriv ut - urval": all pages, the page in view or a range, copies, and odd
// or even pages; ends with print (1), PDF (9602) or mail (1634).
//
// The dialog is a panel in the dialog container; Open makes both.
class CPreviewSelBaseDlg : public CPDialog2, public IPreviewSelection
{
public:
    enum
    {
        kAllId = 7000,
        kCurrentId = 7001,
        kPagesId = 7002,
        kFromId = 7003,
        kToId = 7004,
        kCopiesId = 7005,
        kParityId = 7006,
        kPrintId = 1000,
        kPdfId = 9602,
        kMailId = 1634,
        kHelpId = wxID_HELP // 57670 does not fit a window id
    };
    static constexpr int kTemplateId = 701;

    CPreviewSelBaseDlg();
    // The dialog in a container window over `parent`; RunSelection shows it.
    // Null when it could not be made.
    static CPreviewSelBaseDlg* Open(wxWindow* parent);
    // Makes the controls as a child of `parent`.
    bool Create(wxWindow* parent);
    // Destroys the window that holds the dialog.
    bool Destroy() override;

    int RunSelection(int currentPage, int defaultCopies) override;
    CPageSelection GetSelection() override;

    void SetCurrentPage(int page) { m_currentPage = page; }
    void SetCopiesText(const std::string& text);
    // The fields as the rules read them.
    page_range::CSelectionFields GetFields() const;

private:
    void OnCopiesChanged();
    void OnPageFieldChanged();
    void Step(bool stepTo, int delta);
    wxTextCtrl* AddNumberField(wxWindow* parent, int id, wxSizer* sizer, bool stepTo);

    int m_currentPage = -1;
    bool m_updating = false;
    wxRadioButton* m_all = nullptr;
    wxRadioButton* m_current = nullptr;
    wxRadioButton* m_pages = nullptr;
    wxTextCtrl* m_from = nullptr;
    wxTextCtrl* m_to = nullptr;
    wxTextCtrl* m_copies = nullptr;
    wxChoice* m_parity = nullptr;
};
