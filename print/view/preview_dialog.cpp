/*
 * Carries a print job from its prepared pages to paper, PDF or mail through a preview window.
 * ShowPrintPreview prepares a job for the modal preview, while CPreviewDlg shows one as a window;
 * the shared base owns the job and lends its page store to the preview control.
 * CreatePreviewControls builds the controls, and InitPreview must come after it, because it finds
 * them by id and puts the real preview in the place of a plain window. Button presses run through
 * RunAction, whose true result makes CPreviewDlg close. Printing also sets a global print scale,
 * which has to be back at 100 afterwards.
 */
#include "print/view/preview_dialog.h"

#include "print/view/modal_preview_dlg.h"

#include "util/file/message_box.h"
#include "util/value/res_string.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <cstdlib>

namespace
{
// Texts here are UTF-8, such as "&Hjälp", so they are converted explicitly instead of by the
// current locale.
wxString U(const std::string& text) { return wxString::FromUTF8(text); }

// The text with its first "%d" replaced by the number.
std::string WithNumber(const std::string& format, int value)
{
    // Plain replacement, not printf formatting: "av %d" with 12 gives "av 12", a second "%d" stays
    // as it is, and a text without one comes back unchanged.
    std::string text = format;
    const std::size_t at = text.find("%d");
    if (at != std::string::npos)
        text.replace(at, 2, std::to_string(value));
    return text;
}
}

// ---- CPreviewDlgButton ------------------------------------------------------

void CPreviewDlgButton::Hook(wxButton* button)
{
    // Lets go of the earlier button first, so that hooking again never leaves two key handlers
    // bound. A null button, as InitPreview passes for a control the dialog lacks, just leaves
    // nothing hooked.
    Unhook();
    m_button = button;
    if (!button)
        return;
    button->Bind(wxEVT_KEY_DOWN, &CPreviewDlgButton::OnKeyDown, this);
    button->Bind(wxEVT_DESTROY, [this, button](wxWindowDestroyEvent& event) {
        if (event.GetEventObject() == button)
            m_button = nullptr;
        event.Skip();
    });
}

void CPreviewDlgButton::Unhook()
{
    if (m_button)
        m_button->Unbind(wxEVT_KEY_DOWN, &CPreviewDlgButton::OnKeyDown, this);
    m_button = nullptr;
}

// True means the key is used up, and OnKeyDown then stops its further handling. The scroll keys
// are looked up first, then Tab and Escape, which also need a hooked button.
bool CPreviewDlgButton::HandleKey(int keyCode, bool shift)
{
    if (!m_target)
        return true; // without a target the key is swallowed
    const struct
    {
        int key;
        wxEventType code;
        int orientation;
    } keys[] = {{WXK_PAGEUP, wxEVT_SCROLLWIN_PAGEUP, wxVERTICAL},   {WXK_PAGEDOWN, wxEVT_SCROLLWIN_PAGEDOWN, wxVERTICAL},
                {WXK_END, wxEVT_SCROLLWIN_BOTTOM, wxVERTICAL},      {WXK_HOME, wxEVT_SCROLLWIN_TOP, wxVERTICAL},
                {WXK_LEFT, wxEVT_SCROLLWIN_LINEUP, wxHORIZONTAL},   {WXK_UP, wxEVT_SCROLLWIN_LINEUP, wxVERTICAL},
                {WXK_RIGHT, wxEVT_SCROLLWIN_LINEDOWN, wxHORIZONTAL}, {WXK_DOWN, wxEVT_SCROLLWIN_LINEDOWN, wxVERTICAL}};
    for (const auto& k : keys)
    {
        if (k.key == keyCode)
        {
            // The result of the scroll is ignored: at the end of the pages the key still counts as
            // handled, so an arrow key does not move the focus instead.
            m_target->OnScroll(k.code, k.orientation, 0, true);
            return true;
        }
    }
    if (keyCode == WXK_TAB && m_button)
    {
        m_button->Navigate(shift ? wxNavigationKeyEvent::IsBackward : wxNavigationKeyEvent::IsForward);
        return true;
    }
    if (keyCode == WXK_ESCAPE && m_button)
    {
        // The press of the close button is posted, not handled on the spot, so this key handler
        // has returned before the top window reacts to it.
        wxCommandEvent cancel(wxEVT_BUTTON, CPreviewDlgBase::kCloseId);
        if (wxWindow* top = wxGetTopLevelParent(m_button))
            wxPostEvent(top, cancel);
        return true;
    }
    return false;
}

void CPreviewDlgButton::OnKeyDown(wxKeyEvent& event)
{
    if (!HandleKey(event.GetKeyCode(), event.ShiftDown()))
        event.Skip();
}

// ---- CPreviewDlgBase ----------------------------------------------------------

CPreviewDlgBase::CPreviewDlgBase(std::unique_ptr<CPrintHandler> job, int firstPage, int lastPage, int defaultCopies)
    : m_job(std::move(job)), m_defaultCopies(defaultCopies), m_lastPage(lastPage), m_firstPage(firstPage)
{
}

// CPreviewDlg names this class after CMDIDialog among its bases, so this destructor runs before
// the one of the window part.
CPreviewDlgBase::~CPreviewDlgBase()
{
    // The preview window may outlive this part for a moment: it must not
    // look at the job's pages any more.
    if (m_preview)
    {
        m_preview->SetPageEdit(nullptr);
        m_preview->SetZoomCombo(nullptr);
        m_preview->SetPageStore(nullptr);
    }
    for (CPreviewDlgButton& button : m_buttons)
        button.Unhook();
    // Comes last because the page store lives inside the job, and the preview pointed to it until
    // SetPageStore(nullptr) above.
    m_job.reset();
}

void CPreviewDlgBase::SetPrintScale(int percent)
{
    // Kept here as well, so a scale set before the preview exists is not lost: InitPreview hands
    // it on.
    m_printScale = percent;
    if (m_preview)
        m_preview->SetPrintScale(percent);
}

void CPreviewDlgBase::InitPreview(wxWindow* dialog)
{
    m_pageEdit = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(kPageEditId));
    m_zoomCombo = dynamic_cast<wxComboBox*>(dialog->FindWindow(kZoomId));

    wxWindow* placeholder = dialog->FindWindow(kPreviewId);
    wxWindow* parent = placeholder ? placeholder->GetParent() : dialog;
    m_preview = new CPreviewCtrlMeta();
    m_preview->Create(parent, wxID_ANY, placeholder ? placeholder->GetPosition() : wxDefaultPosition,
                      placeholder ? placeholder->GetSize() : wxDefaultSize);
    if (placeholder)
    {
        // Replacing before destroying lets the preview take over the placeholder's slot in the
        // sizer, with its growth and border.
        if (wxSizer* sizer = placeholder->GetContainingSizer())
            sizer->Replace(placeholder, m_preview);
        placeholder->Destroy();
    }
    // Given only now, so that the placeholder and the preview do not share the id while both
    // exist.
    m_preview->SetId(kPreviewId);
    m_preview->SetPageStore(m_job ? &m_job->GetPageStore() : nullptr);
    m_preview->SetPageEdit(m_pageEdit);
    m_preview->SetZoomCombo(m_zoomCombo);
    // An empty saved text leaves the zoom as it is. Setting the combo's value from code raises
    // neither of the events bound further down, so the zoom has to be applied by a call.
    const std::string saved = GetSavedZoomText();
    if (m_zoomCombo && !saved.empty())
    {
        m_zoomCombo->SetValue(U(saved));
        m_preview->ApplyZoomFromCombo();
    }
    m_preview->SetPrintScale(m_printScale);

    if (auto* count = dynamic_cast<wxStaticText*>(dialog->FindWindow(kPageCountId)))
        count->SetLabel(U(WithNumber(LoadResString(795), m_job ? m_job->GetPageStore().GetPageCount() : 0)));

    // The loop below runs over m_buttons and reads this table by the same index, so the table
    // needs as many rows as the array has elements, now 5. A further button means changing both.
    const struct
    {
        int id;
        int letter;
    } hooks[] = {{kPrintId, 'U'}, {kSelectionId, 'V'}, {kPdfId, 0}, {kMailId, 0}, {kCloseId, 'S'}};
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
    {
        m_buttons[i].SetPreviewTarget(m_preview, hooks[i].letter);
        m_buttons[i].Hook(dynamic_cast<wxButton*>(dialog->FindWindow(hooks[i].id)));
    }
    if (m_zoomCombo)
    {
        m_zoomCombo->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnPreviewCommand(kZoomId); });
        m_zoomCombo->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { OnPreviewCommand(kZoomId); });
    }
    // This event comes with each edit, not at Enter: typing 12 asks for page 1 first and then for
    // page 12.
    if (m_pageEdit)
        m_pageEdit->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnPreviewCommand(kPageEditId); });
    dialog->Layout();
    if (wxWindow* close = dialog->FindWindow(kCloseId))
        close->SetFocus();
}

void CPreviewDlgBase::OnPreviewCommand(int ctrlId)
{
    if (!m_preview)
        return;
    if (ctrlId == kZoomId && m_zoomCombo)
    {
        // Read before ShowZoomText writes its own text into the combo, so that the user's entry is
        // what gets saved.
        const std::string text = m_zoomCombo->GetValue().utf8_string();
        m_preview->ApplyZoomFromCombo();
        m_preview->ShowZoomText();
        // Only the first letter decides: entries starting with a capital F or H are saved as the
        // fixed resource text, and others, such as "150%", as they were entered.
        if (!text.empty() && text[0] == 'F')
            SaveZoomText(LoadResString(768));
        else if (!text.empty() && text[0] == 'H')
            SaveZoomText(LoadResString(767));
        else
            SaveZoomText(text);
    }
    else if (ctrlId == kPageEditId && m_pageEdit)
    {
        // An empty field or one starting with letters gives 0 and leaves the preview where it is.
        // The field counts from 1 and GoToPage from 0, so 3 goes to index 2.
        const int number = std::atoi(m_pageEdit->GetValue().utf8_string().c_str());
        if (number > 0)
            m_preview->GoToPage(number - 1);
    }
}

int CPreviewDlgBase::PrintStored(const CPageSelection* selection)
{
    // The result is the number of pages printed, and PrintPages takes 0 or less as failure. The
    // job is not tested here, since PrintPages returns early when there is none.
    if (m_preview)
        return m_preview->PrintStoredPages(selection);
    return m_job->GetPageStore().PrintToPrinterDirect(selection, PrintDocumentName());
}

bool CPreviewDlgBase::PrintPages(const CPageSelection* selection)
{
    // This setting is shared by all stores, so each way out of this method puts it back to 100. A
    // new return must do the same, or later print jobs would inherit this scale.
    CMetaHandleStorage::SetGlobalPrintScale(m_printScale);
    if (!m_job)
    {
        CMetaHandleStorage::SetGlobalPrintScale(100);
        ShowWarningBoxRes(791);
        return false;
    }
    if (m_job->ContainsOle())
    {
        // Embedded documents print whole, so the job is laid out again for paper.
        const bool yes = AskQuestion(MB_YESNO, LoadResString(789)) == IDYES;
        bool printed = false;
        if (yes)
        {
            // The preview must not read the store while the job rebuilds its pages. It gets the
            // store back below even if the preparation failed.
            if (m_preview)
                m_preview->SetPageStore(nullptr);
            m_job->FinishLayout(true);
            // ShowPrintPreview sets 1 here for the screen. The value has to change before
            // PreparePrinterPages lays out the pages.
            m_job->SetPreview(0);
            const bool prepared = m_job->PreparePrinterPages(m_firstPage, m_lastPage);
            if (m_preview)
                m_preview->SetPageStore(&m_job->GetPageStore());
            printed = prepared && PrintStored(selection) > 0;
        }
        CMetaHandleStorage::SetGlobalPrintScale(100);
        // Answering no is not a failure: no warning appears, and the false returned below keeps
        // the preview open.
        if (yes && !printed)
        {
            ShowWarningBoxRes(791);
            return false;
        }
        return yes;
    }
    const int pages = PrintStored(selection);
    CMetaHandleStorage::SetGlobalPrintScale(100);
    if (pages <= 0)
    {
        ShowWarningBoxRes(791);
        return false;
    }
    std::string text = pages == 1 ? LoadResString(790) : WithNumber(LoadResString(792), pages);
    // The pages are already printed at this point. Answer 2 returns true and lets the preview
    // close, and any other answer keeps it open.
    return PMessageBoxQuestion(text, LoadResString(778), 2, 1) == 2;
}

bool CPreviewDlgBase::SaveSelectionAsPdf(bool mail, const CPageSelection* selection)
{
    if (!m_job)
        return false;
    // Jobs with embedded documents are turned down with a message, and false leaves the preview
    // open.
    if (m_job->ContainsOle())
    {
        ShowWarningBoxRes(614);
        return false;
    }
    return m_job->SaveAsPdf(mail, true, m_pdfFolderText, selection, false, 0, 0, std::string());
}

bool CPreviewDlgBase::OnSelection(IPreviewSelection& selectionDialog)
{
    const int currentPage = m_preview ? m_preview->GetPageEditNumber() : 0;
    const int result = selectionDialog.RunSelection(currentPage, m_defaultCopies);
    // 1 stands for printing, and the PDF and mail ids for those buttons. Any other result ends
    // here with the preview still open.
    if (result != 1 && result != kPdfId && result != kMailId)
        return false;
    const CPageSelection selection = selectionDialog.GetSelection();
    const int count = page_range::SelectedPageCount(selection, m_job ? m_job->GetPageStore().GetPageCount() : 0);
    // 100 pages pass without a question, 101 ask first. Here answer 2 means stop, unlike at the
    // end of PrintPages, where it closes the preview.
    if (count > 100 && PMessageBoxQuestion(WithNumber(LoadResString(7620), count), LoadResString(7621), 1, 2) == 2)
        return false;
    if (result == 1)
        return PrintPages(&selection);
    return SaveSelectionAsPdf(result == kMailId, &selection);
}

void CPreviewDlgBase::AddPrintMenuItem(wxMenu& menu)
{
    // The separator only sets the entry off from items already there, so an empty menu does not
    // begin with a line.
    if (menu.GetMenuItemCount() > 0)
        menu.AppendSeparator();
    menu.Append(kPrintId, U(LoadResString(794)));
}

bool CPreviewDlgBase::RunAction(int id, wxWindow* dialog)
{
    switch (id)
    {
    // ConfirmPrint is asked first, and its false skips the printing altogether.
    case kPrintId: return ConfirmPrint(PageCount()) && PrintPages(nullptr);
    case kSelectionId:
    {
        CPreviewSelBaseDlg* selection = CPreviewSelBaseDlg::Open(dialog);
        const bool done = selection && OnSelection(*selection);
        // Destroyed only after OnSelection, which still uses the dialog to read the choice.
        if (selection)
            selection->Destroy();
        return done;
    }
    case kPdfId:
    case kMailId: return SaveSelectionAsPdf(id == kMailId, nullptr);
    default: return false;
    }
}

int CPreviewDlgBase::PageCount() const
{
    return m_job ? m_job->GetPageStore().GetPageCount() : 0;
}

bool CPreviewDlgBase::IsPageCommand(int command)
{
    // Relies on the four command ids being consecutive, 40806 to 40809, with the first and last
    // page at the ends.
    return command >= kCmdFirstPage && command <= kCmdLastPage;
}

bool CPreviewDlgBase::IsPageCommandEnabled(int command, int current, int count)
{
    // Pages count from 0: with 5 pages, page 4 has neither a next nor a last page to go to. With
    // no pages and current 0, all four commands are off.
    switch (command)
    {
    case kCmdFirstPage: return current != 0;
    case kCmdPreviousPage: return current > 0;
    case kCmdNextPage: return current < count - 1;
    case kCmdLastPage: return current != count - 1 && count > 0;
    default: return false;
    }
}

int CPreviewDlgBase::PageCommandTarget(int command, int current, int count)
{
    // The result is not limited here: "previous" on page 0 gives -1, as does "last" with no pages.
    switch (command)
    {
    case kCmdFirstPage: return 0;
    case kCmdPreviousPage: return current - 1;
    case kCmdNextPage: return current + 1;
    case kCmdLastPage: return count - 1;
    default: return current;
    }
}

bool CPreviewDlgBase::RunPageCommand(int command)
{
    if (!IsPageCommand(command) || !m_preview)
        return false;
    // GoToPage keeps the page within the printout.
    m_preview->GoToPage(PageCommandTarget(command, m_preview->GetCurrentPage(), PageCount()));
    return true;
}

std::optional<bool> CPreviewDlgBase::IsPageCommandEnabledNow(int command) const
{
    // An empty result says the command is not one of the preview's, which differs from false, a
    // page command that is disabled now. Without a preview, page commands are disabled.
    if (!IsPageCommand(command))
        return std::nullopt;
    return m_preview && IsPageCommandEnabled(command, m_preview->GetCurrentPage(), PageCount());
}

void CPreviewDlgBase::CreatePreviewControls(wxWindow* dialog, const std::string& pageLabel,
                                            std::function<void(int)> onButton)
{
    // The order in which the controls are created is also the order in which Tab visits them.
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* bar = new wxBoxSizer(wxHORIZONTAL);
    bar->Add(new wxStaticText(dialog, kPageLabelId, U(pageLabel)), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 6);
    bar->Add(new wxTextCtrl(dialog, kPageEditId, "1", wxDefaultPosition, wxSize(70, -1)), 0, wxALIGN_CENTER_VERTICAL);
    auto* spin = new wxSpinButton(dialog, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
    // The spin's value is never read; only the direction of a press counts. The range reaches far
    // both ways because at the lower end of the default range, 0, the down arrow would do nothing.
    spin->SetRange(-100000, 100000);
    bar->Add(spin, 0, wxALIGN_CENTER_VERTICAL);
    bar->Add(new wxStaticText(dialog, kPageCountId, " av 0"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
    // Without wxTE_PROCESS_ENTER the combo would not send the Enter event that InitPreview binds
    // to apply a typed zoom.
    bar->Add(new wxComboBox(dialog, kZoomId, "", wxDefaultPosition, wxSize(130, -1), 0, nullptr, wxTE_PROCESS_ENTER),
             0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
    const struct
    {
        int id;
        const char* label;
    } buttons[] = {{kPrintId, "Skriv &ut"}, {kPdfId, "&PDF-fil ..."}, {kMailId, "&E-post ..."},
                   {kSelectionId, "Ur&val ..."}, {kHelpId, "&Hjälp"}, {kCloseId, "&Stäng"}};
    // Each handler keeps its own copy of the id and of onButton, as this table and the parameter
    // are gone by the time a button is pressed.
    for (const auto& b : buttons)
    {
        auto* button = new wxButton(dialog, b.id, U(b.label));
        bar->Add(button, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
        // Bound on the button itself: the dialog's own OK and Cancel
        // handling never sees these presses.
        button->Bind(wxEVT_BUTTON, [onButton, id = b.id](wxCommandEvent&) { onButton(id); });
    }
    top->Add(new wxWindow(dialog, kPreviewId), 1, wxEXPAND | wxALL, 4);
    top->Add(bar, 0, wxEXPAND | wxALL, 4);
    dialog->SetSizer(top);

    // Up ("+") counts the page number up, as every spin field does.
    spin->Bind(wxEVT_SPIN_UP, [this](wxSpinEvent&) {
        // The spin exists before InitPreview has made the preview, so the pointer can still be
        // null.
        if (m_preview)
            m_preview->GoToPage(m_preview->GetCurrentPage() + 1);
    });
    spin->Bind(wxEVT_SPIN_DOWN, [this](wxSpinEvent&) {
        if (m_preview)
            m_preview->GoToPage(m_preview->GetCurrentPage() - 1);
    });
    // The context menu's "Skriv ut" prints as the button does.
    dialog->Bind(wxEVT_RIGHT_DOWN, [this, dialog](wxMouseEvent& event) {
        // Mouse events do not travel up from child windows, so this menu answers clicks on the
        // dialog's own surface. PopupMenu returns only once the menu is closed, so a local menu
        // lives long enough.
        wxMenu menu;
        AddPrintMenuItem(menu);
        dialog->PopupMenu(&menu, event.GetPosition());
    });
    dialog->Bind(wxEVT_MENU, [onButton](wxCommandEvent&) { onButton(kPrintId); }, kPrintId);
    dialog->Bind(wxEVT_SIZE, [this, dialog](wxSizeEvent& event) {
        // Skipped so that the default handling still lays out the sizer.
        event.Skip();
        wxWindow* top = wxGetTopLevelParent(dialog);
        const bool minimised = top && top->IsTopLevel() && static_cast<wxTopLevelWindow*>(top)->IsIconized();
        // The base class has to be named, because CPreviewCtrlMeta declares a Refresh without
        // parameters that hides this one. False repaints without erasing the background first.
        if (!minimised && m_preview)
            m_preview->wxWindow::Refresh(false);
    });
}

// ---- CPreviewDlg ----------------------------------------------------------------

CPreviewDlg::CPreviewDlg(std::unique_ptr<CPrintHandler> job, int firstPage, int lastPage, int copies)
    : CMDIDialog(kTemplateId), CPreviewDlgBase(std::move(job), firstPage, lastPage, copies)
{
    // "Stäng" has the focus first, so the page keys scroll the preview.
    SetInitialFocusId(kCloseId);
}

void CPreviewDlg::CreateControls()
{
    CreatePreviewControls(this, "S&ida", [this](int id) { OnButton(id); });
}

bool CPreviewDlg::OnInitDialog()
{
    // Goes before InitPreview, which looks the controls up by id and therefore needs them to
    // exist.
    const bool done = CMDIDialog::OnInitDialog();
    InitPreview(this);
    return done;
}

void CPreviewDlg::OnButton(int id)
{
    // Help leaves the preview open and "Stäng" closes it at once. The other buttons close it only
    // if RunAction reports success, so a failed or cancelled print keeps the pages on screen.
    if (id == kHelpId)
    {
        if (CBaseMDI* frame = GetFrame())
            frame->OnCommandHelp();
    }
    else if (id == kCloseId || RunAction(id, this))
        RequestClose();
}

bool ShowPrintPreview(wxWindow* parent, std::unique_ptr<CPrintHandler> job)
{
    if (!job)
        return false;
    // Set before the pages are prepared, because they are laid out for the screen here. If that
    // fails, the job is destroyed on return, since this function owns it.
    job->SetPreview(1);
    if (!job->PreparePrinterPages(job->GetFirstPage(), job->GetLastPage()))
        return false;
    CModalPreviewDlg::Run(parent, std::move(job));
    // True tells that the preview was shown, not that anything was printed.
    return true;
}
