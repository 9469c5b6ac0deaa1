#pragma once

#include "util/file/file_dialog.h"

#include <memory>
#include <string>

class wxWindow;
class wxFileDialog;
class wxDirDialog;

// The program's file chooser: a legal proposed name, an initial folder that
// exists, a caption and the filter entry of the default extension selected.
class CPFileDialog
{
public:
    CPFileDialog(bool open, const std::string& defaultExtension, const CTextOrId& fileName, const std::string& filter,
                 wxWindow* parent, const std::string& initialFolder = {});
    ~CPFileDialog();

    void SetInitialFolder(const std::string& folder);
    void SetCaption(const std::string& caption) { m_request.caption = caption; }
    // IDOK or IDCANCEL.
    int DoModal();
    std::string GetPathName() const { return m_request.path; }
    int GetFilterIndex() const { return m_request.filterIndex; }
    const CFileDialogRequest& GetRequest() const { return m_request; }
    // The window (built on first use); for tests.
    wxFileDialog* GetWindow();

private:
    CFileDialogRequest m_request;
    wxWindow* m_parent;
    std::unique_ptr<wxFileDialog> m_window;
};

// Choosing a folder: opens in an existing folder (see ResolveInitialFolder),
// titled "Välj mapp" unless a caption is set.
class CSelectFolderDialog
{
public:
    explicit CSelectFolderDialog(wxWindow* parent, const std::string& initialFolder = {});
    bool SetInitialFolder(const std::string& folder);
    void SetCaption(const std::string& caption) { m_caption = caption; }
    int DoModal();
    std::string GetPathName() const { return m_chosenFolder; }
    const std::string& GetInitialFolder() const { return m_initialFolder; }

private:
    wxWindow* m_parent;
    std::string m_chosenFolder;
    std::string m_caption;
    std::string m_initialFolder;
};

// The folder browser; the selected folder stays the initial one until the
// user picks another.
class CFolderDialog
{
public:
    CFolderDialog(const std::string& initialFolder, const std::string& title, wxWindow* owner);
    int DoModal();
    const std::string& GetSelectedFolder() const { return m_selectedFolder; }

private:
    std::string m_initialFolder;
    std::string m_selectedFolder;
    std::string m_title;
    wxWindow* m_owner;
};

// The window presenter of the headless choosers.
class CWindowFileDialogPresenter : public IFileDialogPresenter
{
public:
    bool ChooseFile(CFileDialogRequest& request) override;
    bool ChooseFolder(const std::string& initialFolder, const std::string& caption, std::string& chosen) override;
};

void InstallWindowFileDialogPresenter();

// A filter in the program's form ("text|pattern|...||") for wxWidgets.
std::string ToWxWildcard(const std::string& filter);

// Makes the filters of a file chooser list names whatever the case of their
// letters ("SIE-filer (*.se)" lists "Test4.SE"): each of the toolkit's
// filters also gets the case-blind forms of its patterns. The filter texts,
// the wildcard the dialog reports and the chosen entry stay as they are.
// Done once per chooser; every chooser the program shows gets it as it
// opens (installed with the window presenter).
void MakeFiltersCaseBlind(wxFileDialog& dialog);
