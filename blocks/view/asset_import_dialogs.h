#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/dialog.h>

#include "blocks/assets/import/import_run.h"
#include "blocks/assets/import/register_link.h"
#include "ui/dialog/extended_dialog.h"
#include "ui/dialog/modal_container_dlg.h"
#include "ui/frame/base_dialog.h"

class CPList;
class CPrintHandler;
class wxButton;
class wxCheckListBox;
struct SWorkContext;

// "Larnex Tamrell" (223): import from an exported file or straight from
// the register program; the second button is enabled only when the
// register's export object can be made. A dialog of the library shown in a
// modal container; 1000 ends it with OK, 2738 with 2738.
class CImportAnlComVilkenDlg : public CPDialog2
{
public:
    static constexpr int kTemplateId = 223;
    enum : int
    {
        kIdIcon = 9001,
        kIdFile = 1000,
        kIdRegister = 2738,
        kIdHelp = wxID_HELP, // the help command 57670 lies outside the toolkit's id range
    };
    explicit CImportAnlComVilkenDlg(bool registerAvailable);
    // Makes the dialog as the page of a new modal container over `parent`,
    // not yet shown; `dialog` is null when it could not be made.
    static std::unique_ptr<CModalContainerDlg> MakeInContainer(wxWindow* parent, bool registerAvailable,
                                                               CImportAnlComVilkenDlg*& dialog);
    bool Create(wxWindow* parent);
    wxButton* RegisterButton() const { return m_register; }

protected:
    bool OnInitDialog() override;

private:
    bool m_registerMissing;
    wxButton* m_register = nullptr;
};

// "Välj företag i Larnex Ormaro" (222): the register's companies of the
// open closing's organisation number in the library's list (9714, one line
// per company: its number and name, its id as the line's data); OK while
// one is selected.
class CImportAnlComDlg : public CPDialog2
{
public:
    static constexpr int kTemplateId = 222;
    enum : int
    {
        kIdList = 9714,
        kIdOk = 1000,
    };
    explicit CImportAnlComDlg(const std::vector<CForetagsInfo>& companies);
    static std::unique_ptr<CModalContainerDlg> MakeInContainer(wxWindow* parent,
                                                               const std::vector<CForetagsInfo>& companies,
                                                               CImportAnlComDlg*& dialog);
    bool Create(wxWindow* parent);
    CPList* List() const { return m_list; }
    wxButton* OkButton() const { return m_ok; }
    // The company of the selected line; -1 without one.
    int GetChosenId() const { return m_chosen; }
    // OK and a double click on a company: takes the selected company.
    void OnOK() override;
    void FillList();

protected:
    bool OnInitDialog() override;

private:
    void UpdateOk();

    const std::vector<CForetagsInfo>& m_companies;
    CPList* m_list = nullptr;
    wxButton* m_ok = nullptr;
    int m_chosen = -1;
};

// "Import från Larnex Ormaro" (189): the appendices the import can make,
// ticked as offered; the total and its two parts exclude each other. On the
// closing's dialog base, shown in the modal container.
class CImportAnlDlg : public CTamrellBaseDialog
{
public:
    static constexpr int kTemplateId = 189;
    enum : int
    {
        kIdList = 9714,
        kIdOk = 1000,
        kIdPrint = 1004,
    };
    CImportAnlDlg(CImportAnl& run, std::vector<CImportChoiceRow>& rows);
    static std::unique_ptr<CModalContainerDlg> MakeInContainer(wxWindow* parent, CImportAnl& run,
                                                               std::vector<CImportChoiceRow>& rows,
                                                               CImportAnlDlg*& dialog);
    wxCheckListBox* List() const { return m_list; }
    // Takes the ticks into the rows.
    void ReadTicks();
    void OnTicked(int row);
    // Button 1000 and a double click: the ticks become the choice.
    void OnOK() override;
    // The choice as it stands, ticks included, for the print preview.
    std::unique_ptr<CPrintHandler> MakePrintJob();

protected:
    void CreateControls() override;

private:
    CImportAnl& m_run;
    std::vector<CImportChoiceRow>& m_rows;
    wxCheckListBox* m_list = nullptr;
};

// How the import's dialogs run modal: ShowModal unless a runner is set
// (window tests answer for the user). The dialogs of the library come as
// their modal container.
using CAssetImportDialogRunner = std::function<int(wxDialog&)>;
void SetAssetImportDialogRunner(CAssetImportDialogRunner runner);
int RunAssetImportDialog(wxDialog& dialog);

// The main window's command "&Importera från Larnex Ormaro...".
inline constexpr int kCmdImportFromAssetRegister = 33076;

// 1 exported file, 2 the register program, 3 cancelled.
int AskImportSource(wxWindow* parent);
// The menu command "Importera från Larnex Ormaro...".
void RunAssetImportCommand(const SWorkContext& context);
