#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/dialog.h>

#include "blocks/assets/import/import_run.h"
#include "blocks/assets/import/register_link.h"

class CPrintHandler;
class wxButton;
class wxCheckListBox;
class wxListCtrl;
struct SWorkContext;

// "Larnex Tamrell" (223): import from an exported file or straight from
// the register program; the second button is enabled only when the
// register's export object can be made.
class CImportAnlComVilkenDlg : public wxDialog
{
public:
    enum : int
    {
        kIdIcon = 9001,
        kIdFile = 1000,
        kIdRegister = 2738,
        kIdHelp = wxID_HELP, // the help command 57670 lies outside the toolkit's id range
    };
    CImportAnlComVilkenDlg(wxWindow* parent, bool registerAvailable);
    wxButton* RegisterButton() const { return m_register; }

private:
    wxButton* m_register = nullptr;
};

// "Välj företag i Larnex Ormaro" (222): the register's companies of the
// open closing's organisation number; OK while one is selected.
class CImportAnlComDlg : public wxDialog
{
public:
    enum : int
    {
        kIdList = 9714,
        kIdOk = 1000,
    };
    CImportAnlComDlg(wxWindow* parent, const std::vector<CForetagsInfo>& companies);
    wxListCtrl* List() const { return m_list; }
    wxButton* OkButton() const { return m_ok; }
    // The company of the selected line; -1 without one.
    int GetChosenId() const { return m_chosen; }
    void Choose();

private:
    void UpdateOk();

    const std::vector<CForetagsInfo>& m_companies;
    wxListCtrl* m_list = nullptr;
    wxButton* m_ok = nullptr;
    int m_chosen = -1;
};

// "Import från Larnex Ormaro" (189): the appendices the import can make,
// ticked as offered; the total and its two parts exclude each other.
class CImportAnlDlg : public wxDialog
{
public:
    enum : int
    {
        kIdList = 9714,
        kIdOk = 1000,
        kIdPrint = 1004,
    };
    CImportAnlDlg(wxWindow* parent, CImportAnl& run, std::vector<CImportChoiceRow>& rows);
    wxCheckListBox* List() const { return m_list; }
    // Takes the ticks into the rows.
    void ReadTicks();
    void OnTicked(int row);
    // The choice as it stands, ticks included, for the print preview.
    std::unique_ptr<CPrintHandler> MakePrintJob();

private:
    CImportAnl& m_run;
    std::vector<CImportChoiceRow>& m_rows;
    wxCheckListBox* m_list = nullptr;
};

// How the import's dialogs run modal: ShowModal unless a runner is set
// (window tests answer for the user).
using CAssetImportDialogRunner = std::function<int(wxDialog&)>;
void SetAssetImportDialogRunner(CAssetImportDialogRunner runner);
int RunAssetImportDialog(wxDialog& dialog);

// The main window's command "&Importera från Larnex Ormaro...".
inline constexpr int kCmdImportFromAssetRegister = 33076;

// 1 exported file, 2 the register program, 3 cancelled.
int AskImportSource(wxWindow* parent);
// The menu command "Importera från Larnex Ormaro...".
void RunAssetImportCommand(const SWorkContext& context);
