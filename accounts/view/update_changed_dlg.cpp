/*
 * Shows the accounts of a CUpdateChangedKontoModel in a read-only grid and runs the model's update
 * when a button is pressed. CRowsData reads a cell from the model when the grid asks for it and
 * keeps no copy. CDialogUi answers the model's questions during the run with dialogs, unless the
 * caller gives RunUpdate another IUpdateChangedUi. The model is held by reference and must outlive
 * the dialog. Both commands end the dialog, so the grid is not refilled after a run.
 */
#include "accounts/view/update_changed_dlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "accounts/view/konto_skapa_dlg.h"
#include "ui/grid/grid_window.h"
#include "util/file/message_box.h"
#include "util/file/sys_helpers.h"

namespace
{
wxString W(const std::string& s)
{
    return wxString::FromUTF8(s);
}

class CRowsData : public CPGridData
{
public:
    explicit CRowsData(CUpdateChangedKontoModel& model) : m_model(model) {}
    int GetRowCount() override { return m_model.GetRowCount(); }
    int GetColCount() override { return 4; }
    void GetCellText(std::string& out, int r, int c) override
    {
        int flags = 0;
        // The flags come along with the texts but matter only for the colour. A column the model
        // gives no text for is shown empty.
        const std::vector<std::string> texts = m_model.GetRowTexts(r, flags);
        out = c < static_cast<int>(texts.size()) ? texts[static_cast<size_t>(c)] : std::string();
    }
    bool HasColumnTitles() override { return true; }
    void GetColumnTitle(std::string& out, int c) override
    {
        static const char* const kTitles[] = {"Kontonr", "Benämning", "Tidigare\nsaldo bokf.", "Nytt \nsaldo bokf."};
        out = c >= 0 && c < 4 ? kTitles[c] : "";
    }
    bool IsCellReadOnly(int, int) override { return true; }
    bool GetCellHorzAlignment(int, int c, int& out) override
    {
        // The two balance columns, 2 and 3, are aligned differently from the number and the name.
        out = c >= 2 ? 2 : 0;
        return true;
    }
    GridColor GetCellTextColor(int r, int c) override
    {
        int flags = 0;
        // Called for the flags alone; the texts it returns are dropped. Unchanged columns keep the
        // grid's usual colour.
        m_model.GetRowTexts(r, flags);
        // Red is 255, 0, 0 (the colour is 0xBBGGRR).
        return CUpdateChangedKontoModel::IsColumnChanged(c, flags) ? 0x0000FF : CPGridData::GetCellTextColor(r, c);
    }
    int GetColumnPercent(int c) override
    {
        // The 0 belongs to the column that GetFillColumn names; the other three take 14 + 22 + 22
        // = 58 percent.
        static const int kPercent[] = {14, 0, 22, 22};
        return kPercent[c];
    }
    int GetFillColumn() override { return 1; }
    // The grid's row number goes to the model as it is, so the rows have to stay in the model's
    // order.
    bool SortsOnTitleClick() override { return false; }

private:
    CUpdateChangedKontoModel& m_model;
};

class CDialogUi : public IUpdateChangedUi
{
public:
    CDialogUi(wxWindow* parent, CKontoHanterare& store, int companyType)
        : m_parent(parent), m_store(store), m_companyType(companyType)
    {
    }
    int CreateKonto(int& number, const std::string& name) override
    {
        return CreateImportedKonto(m_parent, m_store, m_companyType, nullptr, number, name,
                                   [](wxDialog& dialog) { return dialog.ShowModal(); });
    }
    int AskAbort() override
    {
        // Offers three ways on: abort the reading, try again, or go on with the next. The box's
        // answer goes back to the model unchanged.
        return PMessageBox("Är du säker på att du vill avbryta inläsningen av kontoplanen?",
                           "&Ja - avbryt;Nej - f&örsök igen;Nej - f&ortsätt med nästa", MB_ICONQUESTION);
    }
    void Info(const std::string& text) override { PMessageBoxInfo(text, std::string("OK")); }

private:
    wxWindow* m_parent;
    CKontoHanterare& m_store;
    int m_companyType;
};
}

CUpdateChangedKontoDlg::CUpdateChangedKontoDlg(CUpdateChangedKontoModel& model, int companyType)
    : CBaseDialog(kTemplateId), m_model(model), m_companyType(companyType),
      m_data(std::make_unique<CRowsData>(model))
{
    SetSizable(true);
}

void CUpdateChangedKontoDlg::CreateControls()
{
    auto* outer = new wxBoxSizer(wxVERTICAL);
    // The caption; the modal container shows it as its own.
    outer->Add(new wxStaticText(this, CModalContainerDlg::kTitleTextId, W("Saldo/kontoförändringar")), 0);
    m_grid = new CPGrid(this, kIdList);
    // The size is meant for 96 dpi; at 150 percent scaling the grid gets at least 1050 x 630
    // pixels.
    m_grid->SetMinSize(FromDIP(wxSize(700, 420)));
    outer->Add(m_grid, 1, wxEXPAND | wxALL, 8);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    auto* check = new wxButton(this, kIdCheck, W("&Kontrollera"));
    check->SetDefault();
    buttons->Add(check, 0, wxRIGHT, 8);
    buttons->Add(new wxButton(this, kIdApproveAll, W("&Godkänn alla")), 0, wxRIGHT, 8);
    // The template's print button has no printout behind it.
    auto* print = new wxButton(this, kIdPrint, W("&Skriv ut"));
    // A hidden window takes no room in the sizer, so the buttons beside it close up.
    print->Hide();
    print->Disable();
    buttons->Add(print, 0, wxRIGHT, 8);
    buttons->Add(new wxButton(this, wxID_CANCEL, W("Avbryt")), 0, wxRIGHT, 8);
    buttons->Add(new wxButton(this, kIdHelp, W("&Hjälp")), 0);
    outer->Add(buttons, 0, wxEXPAND | wxALL, 8);
    SetSizer(outer);
    SetMinSize(outer->GetMinSize());
    m_grid->AttachData(m_data.get());
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RunUpdate(false); }, kIdCheck);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RunUpdate(true); }, kIdApproveAll);
    // The dialog's topic through the program's help, which says when it cannot show it.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCommandHelp(); }, kIdHelp);
}

CUpdateChangedKontoDlg::~CUpdateChangedKontoDlg()
{
    // m_data is a member and is destroyed before the base class destroys the child windows.
    // Without this the grid would still point to freed data while it is torn down.
    if (m_grid)
        m_grid->AttachData(nullptr);
}

void CUpdateChangedKontoDlg::RunUpdate(bool approveAll, IUpdateChangedUi* ui)
{
    if (ui)
        m_model.Run(approveAll, *ui);
    else
    {
        // Lives for this one run; its dialogs open over this one.
        CDialogUi dialogs(this, m_model.GetStore(), m_companyType);
        m_model.Run(approveAll, dialogs);
    }
    // After an update, also an aborted one, the dialog ends with OK.
    EndDialog(wxID_OK);
}

std::unique_ptr<CModalContainerDlg> MakeUpdateChangedKontoDlg(wxWindow* parent, CUpdateChangedKontoModel& model,
                                                              int companyType, CUpdateChangedKontoDlg*& dialog)
{
    return CreatePageInModalContainer(
        parent, [&] { return new CUpdateChangedKontoDlg(model, companyType); }, dialog);
}
