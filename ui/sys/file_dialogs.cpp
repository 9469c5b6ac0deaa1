/*
 * Shows the file and folder choosers through wxWidgets and hands their results back in UTF-8. Once
 * InstallWindowFileDialogPresenter has run, a request reaches CWindowFileDialogPresenter, which
 * builds a dialog object over the main window, runs it and copies the answer out. CPFileDialog
 * keeps its state in a request and builds the wxFileDialog from it on first use, so settings made
 * before that still count. A modal hook extends the GTK filters of a wxFileDialog as it opens.
 */
#include "ui/sys/file_dialogs.h"

#include "util/file/file_ops.h"
#include "util/file/message_box.h"
#include "util/value/res_string.h"

#include <gtk/gtk.h>

#include <wx/app.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/modalhook.h>
#include <wx/stdpaths.h>

namespace
{
constexpr int kTextSelectFolder = 758;

wxString FromUtf8(const std::string& text)
{
    return wxString::FromUTF8(text);
}

wxWindow* MainWindow()
{
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

// Marks a toolkit filter whose case-blind patterns are added.
constexpr char kCaseBlindMark[] = "tamrell-case-blind";

// Every file chooser, whoever made it, gets case-blind filters as it opens.
class CCaseBlindFilterHook : public wxModalDialogHook
{
protected:
    int Enter(wxDialog* dialog) override
    {
        if (auto* chooser = dynamic_cast<wxFileDialog*>(dialog))
            MakeFiltersCaseBlind(*chooser);
        // wxID_NONE lets the dialog go on to show; another value would be returned as its result
        // without showing it.
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}
};
}

void MakeFiltersCaseBlind(wxFileDialog& dialog)
{
    GtkWidget* widget = dialog.GetHandle();
    if (!widget || !GTK_IS_FILE_CHOOSER(widget))
        return;
    wxArrayString descriptions, patterns;
    wxParseCommonDialogsFilter(dialog.GetWildcard(), descriptions, patterns);
    // wxWidgets makes one toolkit filter per entry, in the entries' order.
    GSList* filters = gtk_file_chooser_list_filters(GTK_FILE_CHOOSER(widget));
    // The toolkit's list and the patterns are walked in step, and the loop ends with the shorter
    // one.
    size_t entry = 0;
    for (GSList* item = filters; item && entry < patterns.size(); item = item->next, ++entry)
    {
        GtkFileFilter* filter = GTK_FILE_FILTER(item->data);
        // A chooser shown a second time enters the hook again; the mark stops its patterns from
        // being added twice.
        if (g_object_get_data(G_OBJECT(filter), kCaseBlindMark))
            continue;
        for (const std::string& pattern : CaseBlindPatterns(patterns[entry].utf8_string()))
            gtk_file_filter_add_pattern(filter, pattern.c_str());
        g_object_set_data(G_OBJECT(filter), kCaseBlindMark, GINT_TO_POINTER(1));
    }
    // Only the list itself is freed; the filters belong to the chooser.
    g_slist_free(filters);
}

std::string ToWxWildcard(const std::string& filter)
{
    std::string wildcard;
    for (const auto& [description, pattern] : SplitFilter(filter))
    {
        // Bars go between entries only: "Text|*.txt|Alla|*.*||" becomes "Text|*.txt|Alla|*.*".
        if (!wildcard.empty())
            wildcard += '|';
        wildcard += description + "|" + pattern;
    }
    return wildcard;
}

CPFileDialog::CPFileDialog(bool open, const std::string& defaultExtension, const CTextOrId& fileName,
                           const std::string& filter, wxWindow* parent, const std::string& initialFolder)
    : m_request(MakeFileDialogRequest(open, defaultExtension, fileName, filter, initialFolder)), m_parent(parent)
{
}

// Defined here, where wxFileDialog is a complete type, as the unique_ptr needs to delete it.
CPFileDialog::~CPFileDialog() = default;

void CPFileDialog::SetInitialFolder(const std::string& folder)
{
    m_request.initialFolder = folder;
    if (!folder.empty())
        CreateFolderTree(folder);
    // The folder is read only when the window is built, so an existing window is dropped, and a
    // pointer got from GetWindow dies with it.
    m_window.reset();
}

wxFileDialog* CPFileDialog::GetWindow()
{
    if (!m_window)
    {
        const long style = m_request.open ? (wxFD_OPEN | wxFD_FILE_MUST_EXIST) : (wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
        // Without a folder of its own the chooser would open where the
        // program was started: the user's documents folder instead.
        const wxString folder = m_request.initialFolder.empty() ? wxStandardPaths::Get().GetDocumentsDir()
                                                                : FromUtf8(m_request.initialFolder);
        m_window = std::make_unique<wxFileDialog>(
            m_parent, m_request.caption.empty() ? wxString(wxFileSelectorPromptStr) : FromUtf8(m_request.caption),
            folder, FromUtf8(m_request.fileName), FromUtf8(ToWxWildcard(m_request.filter)), style);
        // A negative index leaves the chooser's own choice of filter.
        if (m_request.filterIndex >= 0)
            m_window->SetFilterIndex(m_request.filterIndex);
    }
    return m_window.get();
}

int CPFileDialog::DoModal()
{
    wxFileDialog* window = GetWindow();
    // The caption may have been set after GetWindow built the window.
    if (!m_request.caption.empty())
        window->SetTitle(FromUtf8(m_request.caption));
    const bool chosen = window->ShowModal() == wxID_OK;
    // The filter choice is kept even on cancel, while the path changes only on OK.
    m_request.filterIndex = window->GetFilterIndex();
    if (chosen)
        m_request.path = window->GetPath().utf8_string();
    return chosen ? IDOK : IDCANCEL;
}

CSelectFolderDialog::CSelectFolderDialog(wxWindow* parent, const std::string& initialFolder) : m_parent(parent)
{
    SetInitialFolder(initialFolder);
}

bool CSelectFolderDialog::SetInitialFolder(const std::string& folder)
{
    return ResolveInitialFolder(folder, m_initialFolder);
}

int CSelectFolderDialog::DoModal()
{
    const std::string caption = m_caption.empty() ? LoadResString(kTextSelectFolder) : m_caption;
    // The desktop's folder chooser shows only folders: the folder browser is
    // the whole dialog.
    CFolderDialog browser(m_initialFolder, caption, m_parent);
    if (browser.DoModal() != IDOK)
        return IDCANCEL;
    // Reached only on OK, so a cancel keeps the folder chosen before.
    m_chosenFolder = browser.GetSelectedFolder();
    return IDOK;
}

CFolderDialog::CFolderDialog(const std::string& initialFolder, const std::string& title, wxWindow* owner)
    : m_initialFolder(initialFolder), m_selectedFolder(initialFolder), m_title(title), m_owner(owner)
{
}

int CFolderDialog::DoModal()
{
    // A second run starts from the initial folder again, so a cancel does not report the earlier
    // pick.
    m_selectedFolder = m_initialFolder;
    wxDirDialog dialog(m_owner, FromUtf8(m_title), FromUtf8(m_initialFolder), wxDD_DEFAULT_STYLE);
    if (dialog.ShowModal() != wxID_OK)
        return IDCANCEL;
    m_selectedFolder = dialog.GetPath().utf8_string();
    return IDOK;
}

bool CWindowFileDialogPresenter::ChooseFile(CFileDialogRequest& request)
{
    CPFileDialog dialog(request.open, request.defaultExtension, request.fileName, request.filter, MainWindow(),
                        request.initialFolder);
    dialog.SetCaption(request.caption);
    const bool chosen = dialog.DoModal() == IDOK;
    // Filter and path go back on cancel too, so callers must go by the return value.
    request.filterIndex = dialog.GetFilterIndex();
    request.path = dialog.GetPathName();
    return chosen;
}

bool CWindowFileDialogPresenter::ChooseFolder(const std::string& initialFolder, const std::string& caption,
                                              std::string& chosen)
{
    CSelectFolderDialog dialog(MainWindow(), initialFolder);
    dialog.SetCaption(caption);
    if (dialog.DoModal() != IDOK)
        return false;
    chosen = dialog.GetPathName();
    return true;
}

void InstallWindowFileDialogPresenter()
{
    // Static because the presenter is registered by address and must outlive this call.
    static CWindowFileDialogPresenter presenter;
    SetFileDialogPresenter(&presenter);
    // Kept to the end of the process: unregistered at static destruction it
    // would reach wxWidgets after its shutdown.
    static CCaseBlindFilterHook* hook = nullptr;
    // Repeated calls set the presenter again but register just one hook.
    if (!hook)
    {
        hook = new CCaseBlindFilterHook;
        hook->Register();
    }
}
