/*
 * Carries out the user side of an export with wxWidgets dialogs and the clipboard. Text arrives as
 * UTF-8 and is converted to wxString on its way into a dialog; a chosen path is converted back.
 * CPExport::Finish calls SetClipboardText for clipboard exports.
 */
#include "ui/grid/grid_export_ui.h"

#include <filesystem>

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include "ui/sys/clipboard.h"
#include "util/value/res_string.h"

namespace
{
wxString FromUtf8(const std::string& s) { return wxString::FromUTF8(s.data(), s.size()); }

// "text|pattern|text|pattern||" as the file dialog wants it (no trailing bars).
wxString DialogFilter(const std::string& filter)
{
    std::string f = filter;
    // Strips every trailing bar: "Text|*.txt||" becomes "Text|*.txt".
    while (!f.empty() && f.back() == '|')
        f.pop_back();
    return FromUtf8(f);
}

// The three button labels of "&Öppna;Öppna &mapp;&Stäng".
std::vector<wxString> ButtonLabels()
{
    std::vector<wxString> labels;
    const std::string text = LoadResString(932);
    size_t start = 0;
    // The test is <= so that the piece after the last semicolon is taken too, even when empty. At
    // the last piece end equals the size, and start then passes it and ends the loop.
    while (start <= text.size())
    {
        const size_t end = std::min(text.find(';', start), text.size());
        labels.push_back(FromUtf8(text.substr(start, end - start)));
        start = end + 1;
    }
    // OfferToOpen indexes labels 0 to 2 directly, so a shorter resource text is padded with empty
    // labels.
    while (labels.size() < 3)
        labels.emplace_back();
    return labels;
}
} // namespace

bool CWindowExportUi::AskSaveFile(const std::string& title, const std::string& defaultExtension,
                                  const std::string& filter, std::string& path)
{
    // The proposed path is split because the dialog takes folder and file name separately. On
    // cancel, path keeps its proposed value.
    const std::filesystem::path current(path);
    wxFileDialog dialog(m_owner, FromUtf8(title), FromUtf8(current.parent_path().string()),
                        FromUtf8(current.filename().string()), DialogFilter(filter),
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    (void)defaultExtension;
    if (dialog.ShowModal() != wxID_OK)
        return false;
    path = std::string(dialog.GetPath().utf8_str());
    return true;
}

bool CWindowExportUi::SetClipboardText(const std::string& text)
{
    CPClipboard clipboard;
    return clipboard.SetText(text);
}

void CWindowExportUi::OfferToOpen(const std::string& path)
{
    const std::vector<wxString> labels = ButtonLabels();
    wxMessageDialog dialog(m_owner, FromUtf8(LoadResString(931)), wxTheApp ? wxTheApp->GetAppDisplayName() : "",
                           wxYES_NO | wxCANCEL | wxYES_DEFAULT | wxICON_INFORMATION);
    // The standard buttons get new meanings: Yes opens the workbook, No opens its folder, and
    // Cancel or closing the dialog does nothing.
    dialog.SetYesNoCancelLabels(labels[0], labels[1], labels[2]);
    const int answer = dialog.ShowModal();
    // Opened with the desktop's own program for the file, with the path as one argument.
    if (answer == wxID_YES)
        wxLaunchDefaultApplication(FromUtf8(path));
    else if (answer == wxID_NO)
        wxLaunchDefaultApplication(FromUtf8(std::filesystem::path(path).parent_path().string()));
}

void CWindowExportUi::ShowError(const std::string& message)
{
    wxMessageBox(FromUtf8(message), wxTheApp ? wxTheApp->GetAppDisplayName() : "", wxOK | wxICON_ERROR, m_owner);
}
