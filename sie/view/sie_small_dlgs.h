#pragma once

#include <string>

#include <wx/dialog.h>

#include "ui/frame/base_dialog.h"

class wxCheckListBox;
class wxListBox;
class wxRadioButton;
class wxTextCtrl;

// Which accounting program the company keeps its books in: 1 the program
// linked through its development kit, 2 the small program, 0 none. A
// program that is not installed cannot be chosen.
class CSelectAccountingPrgDlg : public wxDialog
{
public:
    enum : int
    {
        kIdFendral = 8031,
        kIdPyldra = 8032,
        kIdNone = 8033,
    };
    CSelectAccountingPrgDlg(wxWindow* parent, int choice, bool hideNone = false);
    int GetChoice() const { return m_choice; }
    void RunOk();

private:
    int m_choice;
    wxRadioButton* m_buttons[3] = {};
};

// "Import från Larnex Fendral/Pyldra": which ledgers become appendices.
// Runs in the modal container (CSieDialogRun).
class CImportFendralDlg : public CBaseDialog2
{
public:
    static constexpr int kTemplateId = 299;
    static constexpr int kIdList = 9714;
    static constexpr int kIdOk = 1000;
    CImportFendralDlg();
    bool WantsCustomers() const { return m_customers; }
    bool WantsSuppliers() const { return m_suppliers; }
    wxCheckListBox* GetList() const { return m_list; }
    void ReadChecks();
    // OK (also Return and a double click): the checks read, the dialog ended.
    void OnOK() override;

protected:
    void CreateControls() override;

private:
    bool m_customers = true;
    bool m_suppliers = true;
    wxCheckListBox* m_list = nullptr;
};

// "Importera från Larnex Ormaro": the export files of the fixed-asset
// register in one folder (the concrete form gives pattern and filter).
// Runs in the modal container (CSieDialogRun).
class CBaseFileOpenDlg : public CBaseDialog
{
public:
    static constexpr int kTemplateId = 190;
    enum : int
    {
        kIdLabel = 2651,
        kIdList = 9714,
        kIdImport = 1000,
        kIdBrowse = 1843,
    };
    CBaseFileOpenDlg(std::string folder, const std::string& companyName, std::string preselectName = {});
    // The folder listed; after wxID_OK the chosen file's full path.
    const std::string& GetFolder() const { return m_folder; }
    wxListBox* GetList() const { return m_list; }
    void RunImport();
    void RunBrowse();
    // Return and the OK command: "&Importera".
    void OnOK() override { RunImport(); }

protected:
    virtual std::string GetPattern() const = 0;
    virtual std::string GetFilter() const = 0;
    // The folder checked and the list filled, once the concrete form stands.
    void CreateControls() override;

private:
    void Fill();

    std::string m_folder;
    std::string m_companyName;
    std::string m_preselect;
    wxListBox* m_list = nullptr;
};

class COpenImportAnlDlg : public CBaseFileOpenDlg
{
public:
    COpenImportAnlDlg(std::string folder, const std::string& companyName);

protected:
    std::string GetPattern() const override { return "*.ALE"; }
    std::string GetFilter() const override { return "Alla filer (*.*)|*.*|ALE-filer (*.ALE)|*.ALE||"; }
};

// The outcome of an SIE import: per file the encoding it was read in, the
// counts, and every warning and refused line.
class CSieImportResultDlg : public wxDialog
{
public:
    CSieImportResultDlg(wxWindow* parent, const std::string& text);
    wxTextCtrl* GetText() const { return m_text; }

private:
    wxTextCtrl* m_text = nullptr;
};
