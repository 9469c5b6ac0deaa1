/*
 * Lets the user connect a report table to rows of a template file and writes the connection back
 * on OK. The controls and the grid work on one shared CRefMapping: choosing a source loads its
 * lists, the lists fill the document and alternative choices, and those choices set the mapping's
 * selection before the grid is read again. The source must be selected before a file is loaded,
 * because the selection decides which form the file is read in. The report's connection is written
 * on confirmation, and cancelling after a change offers that same path.
 */
#include "mapping/view/ref_mapping_dlg.h"

#include <filesystem>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/app.h>
#include <wx/utils.h>

#include "accounts/print/koppling_ref_kontroll.h"
#include "accounts/view/print_run_parts.h"
#include "closing/bokf_data.h"
#include "export/note_reference.h"
#include "print/print_handler.h"
#include "print/view/preview_dialog.h"
#include "closing/settings/app_settings.h"
#include "report/editor/editor_links.h"
#include "report/model/report_closing.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"
#include "report/print/visitor/annual_report_printable.h"
#include "sie/view/sie_work.h"
#include "ui/grid/grid_types.h"
#include "ui/grid/grid_window.h"
#include "util/file/file_dialog.h"
#include "util/file/message_box.h"
#include "util/value/text_or_id.h"

namespace {

wxString U(const std::string& text)
{
    // The texts here are UTF-8. Building a wxString straight from the char pointer would use the
    // locale's encoding and could garble letters such as "ö".
    return wxString::FromUTF8(text.c_str());
}

const char kPrompt[] = "Välj mallfil från Larnex Vadrik";

// The file chosen last time the dialog was confirmed, for this run.
struct CRememberedChoice
{
    std::string path;
    bool active = false;
};
// A static inside the function makes the choice outlive each dialog; Confirm writes it and the
// next CreateControls reads it.
CRememberedChoice& Remembered()
{
    static CRememberedChoice choice;
    return choice;
}

std::string FileTitle(const std::string& path)
{
    return std::filesystem::path(path).stem().string();
}

} // namespace

bool CARKopplaRefData::StoreCellText(int r, int c, const std::string& text)
{
    // A picked list item is "name<TAB>reference": the reference is stored.
    const auto tab = text.rfind('\t');
    // The last tab separates the two parts, so "Varulager<TAB>N12" gives "N12" even if the name
    // itself has a tab. Typed text without a tab is taken whole.
    const std::string reference = tab == std::string::npos ? text : text.substr(tab + 1);
    const bool stored = m_mapping.Store(r, c, reference);
    if (stored && changed)
        changed();
    return stored;
}

int CARKopplaRefData::GetCellControl(int r, int c)
{
    // Both conditions are needed: a reference cell that is read-only must not offer a list, and a
    // writable cell of another kind has no rows to pick from.
    return m_mapping.IsReferenceCell(r, c) && !m_mapping.IsReadOnly(r, c) ? GRIDCTRL_COMBO : GRIDCTRL_EDIT;
}

void CARKopplaRefData::GetChoiceList(std::string& out, int, int)
{
    out.clear();
    // Items are separated by line breaks and each holds name, tab and reference. StoreCellText
    // takes this format apart again, so the two must change together.
    for (const CNotRadInfo& row : m_mapping.ReferenceRows())
        out += (out.empty() ? "" : "\n") + row.RadNamn + "\t" + row.KopplingsRef;
}

std::string CARKopplaRefDlg::DefaultTemplateName(int regime)
{
    return regime == 3 ? "VadrikMallK3.xml" : "VadrikMall.xml";
}

CARKopplaRefDlg::CARKopplaRefDlg(CRefMapping& mapping, CReportDoc* report, const std::string& defaultTemplate,
                                 const std::string& fileFolder)
    : CBaseDialog(kTemplateId), m_mapping(mapping), m_data(mapping), m_report(report),
      m_defaultTemplate(defaultTemplate), m_fileFolder(fileFolder)
{
    // The grid grows with the window, which never gets smaller than designed.
    SetSizable(true);
}

void CARKopplaRefDlg::CreateControls()
{
    // The callback captures this dialog while the mapping is owned by the caller, so the
    // destructor has to clear it. Only the first button, "OK", counts as a yes.
    m_mapping.ask = [this](const std::string& question) {
        return PMessageBoxQuestion(question, std::string("OK;Avbryt"), 1, 2) == 1;
    };
    m_data.changed = [this] {
        m_changed = true;
        Refresh();
    };
    m_mapping.Recount(m_report, false);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // The caption; the modal container shows it as its own.
    sizer->Add(new wxStaticText(this, CModalContainerDlg::kTitleTextId, U("Koppla referenser")), 0,
               wxLEFT | wxTOP, 8);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(new wxStaticText(this, wxID_ANY, U("&Dokument:")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    m_heading = new wxTextCtrl(this, kIdHeading, U(m_mapping.HeadingText()), wxDefaultPosition, wxDefaultSize,
                               wxTE_READONLY);
    top->Add(m_heading, 1);
    sizer->Add(top, 0, wxEXPAND | wxALL, 8);

    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, U("Koppling Larnex Vadrik"));
    auto* lists = new wxFlexGridSizer(4, 6, 6);
    // Columns 1 and 3 hold the lists and share spare width two to one; the label columns keep
    // their natural size.
    lists->AddGrowableCol(1, 2);
    lists->AddGrowableCol(3, 1);
    lists->Add(new wxStaticText(box->GetStaticBox(), wxID_ANY, U("Dokumen&t:")), 0, wxALIGN_CENTER_VERTICAL);
    m_documents = new wxChoice(box->GetStaticBox(), kIdDocuments);
    lists->Add(m_documents, 1, wxEXPAND);
    lists->Add(new wxStaticText(box->GetStaticBox(), wxID_ANY, U("&Alt.:")), 0, wxALIGN_CENTER_VERTICAL);
    m_alternatives = new wxChoice(box->GetStaticBox(), kIdAlternatives);
    lists->Add(m_alternatives, 1, wxEXPAND);
    lists->Add(new wxStaticText(box->GetStaticBox(), wxID_ANY, U("&Radreferenser hämtas från:")), 0,
               wxALIGN_CENTER_VERTICAL);
    m_source = new wxChoice(box->GetStaticBox(), kIdSource);
    lists->Add(m_source, 1, wxEXPAND);
    // An empty cell fills the third column, which puts the file button in the fourth, below the
    // list of alternatives.
    lists->AddSpacer(0);
    lists->Add(new wxButton(box->GetStaticBox(), kIdChooseFile, U("&Sökväg till mallfil ...")), 0);
    box->Add(lists, 0, wxEXPAND | wxALL, 4);
    sizer->Add(box, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);

    m_grid = new CPGrid(this, kIdGrid);
    sizer->Add(m_grid, 1, wxEXPAND | wxALL, 8);
    auto* bottom = new wxBoxSizer(wxHORIZONTAL);
    m_rowLevel = new wxCheckBox(this, kIdRowLevel, U("Ange referenser &på radnivå"));
    m_rowLevel->SetValue(m_mapping.rowLevel);
    bottom->Add(new wxButton(this, kIdPreview, U("&Förhandsgranska ...")), 0, wxRIGHT, 12);
    bottom->Add(m_rowLevel, 0, wxALIGN_CENTER_VERTICAL);
    bottom->AddStretchSpacer();
    auto* ok = new wxButton(this, kIdOk, U("&OK"));
    ok->SetDefault();
    bottom->Add(ok, 0, wxRIGHT, 6);
    bottom->Add(new wxButton(this, wxID_CANCEL, U("Avbryt")), 0, wxRIGHT, 6);
    bottom->Add(new wxButton(this, wxID_HELP, U("&Hjälp")), 0);
    sizer->Add(bottom, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizer(sizer);
    SetMinSize(wxSize(820, 520));
    m_grid->AttachData(&m_data);

    // Read before the lists are filled and applied last, since FillAlternatives selects the
    // document's default and would otherwise hide the stored choice.
    const int storedAlternative = m_mapping.groupAlternativeIndex;
    // The file chosen at the last confirmation, when it still reads.
    m_chosenFile = Remembered().path;
    m_chosenActive = Remembered().active;
    UpdateSourceItems();
    // Load reads the form from this selection, so it is set before any file is loaded.
    m_source->SetSelection(0);
    if (m_chosenActive && !m_chosenFile.empty())
    {
        m_source->SetSelection(1);
        if (Load(m_chosenFile))
            FillDocuments();
        else
        {
            // A remembered file that no longer loads is forgotten for this dialog, and the
            // selection returns to 0 so that the next step loads the default template.
            m_chosenFile.clear();
            m_chosenActive = false;
            UpdateSourceItems();
            m_source->SetSelection(0);
        }
    }
    if (m_source->GetSelection() == 0 && Load(m_defaultTemplate))
        FillDocuments();
    // The heading's own alternative, when the document has that many.
    if (storedAlternative != -1 && storedAlternative < static_cast<int>(m_alternatives->GetCount()))
        SelectAlternative(storedAlternative);
    // Alternatives belong to the group form, which is source 0; the note-reference form lists its
    // rows directly under a document.
    m_alternatives->Enable(m_source->GetSelection() == 0);
    // Setting up the controls is not an edit. The flag starts false here so that Cancel asks only
    // after something has been changed.
    m_changed = false;

    // Command events travel up through the static box to the dialog, so one binding per id here
    // catches them.
    Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        m_changed = true;
        SelectDocument(m_documents->GetSelection());
    }, kIdDocuments);
    Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        m_changed = true;
        SelectAlternative(m_alternatives->GetSelection());
    }, kIdAlternatives);
    Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        m_changed = true;
        SelectSource(m_source->GetSelection());
    }, kIdSource);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ChooseTemplateFile(); }, kIdChooseFile);
    Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        m_changed = true;
        SwitchRowLevel(m_rowLevel->GetValue());
    }, kIdRowLevel);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Confirm(); }, kIdOk);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Preview(); }, kIdPreview);
}

CARKopplaRefDlg::~CARKopplaRefDlg()
{
    // The grid is a child window and is destroyed by the base class, after the member m_data is
    // gone. Detaching it first keeps it from reaching dead data.
    if (m_grid)
        m_grid->SetData(nullptr);
    m_mapping.ask = nullptr;
}

bool CARKopplaRefDlg::Load(const std::string& path)
{
    // Source 1 is the note-reference form and any other selection is the group form. A failed load
    // leaves the mapping's lists as they were, so callers must clear the controls or load another
    // file.
    m_mapping.groupForm = m_source->GetSelection() != 1;
    std::string error;
    if (LoadTemplateFile(path, m_mapping.groupForm, m_mapping.lists, error))
        return true;
    PMessageBoxWarning(error, std::string("OK"));
    return false;
}

void CARKopplaRefDlg::UpdateSourceItems()
{
    // Clear drops the selection, so it is saved and put back. Callers can then change a title
    // without changing the source; on the first call there is nothing to restore.
    const int selection = m_source->GetSelection();
    m_source->Clear();
    m_source->Append(U(FileTitle(m_defaultTemplate)));
    m_source->Append(U(m_chosenFile.empty() ? std::string(kPrompt) : FileTitle(m_chosenFile)));
    if (selection != wxNOT_FOUND)
        m_source->SetSelection(selection);
}

void CARKopplaRefDlg::FillDocuments()
{
    // Taken before Clear, so that a document of the same name stays chosen when another file has
    // been loaded.
    const wxString last = m_documents->GetStringSelection();
    m_documents->Clear();
    m_alternatives->Clear();
    for (const CRubrikRadInfo& document : m_mapping.lists.documents)
        m_documents->Append(U(document.RadNamn));
    int chosen = last.empty() ? wxNOT_FOUND : m_documents->FindString(last);
    // A document that matches the heading takes precedence over the name chosen before. If neither
    // is found, the selection is wxNOT_FOUND.
    const int matching = m_mapping.MatchingDocument();
    if (matching >= 0)
        chosen = matching;
    m_documents->SetSelection(chosen);
    // SetSelection on a wxChoice sends no event, so the mapping has to be told here. The heading's
    // group document id is left alone; SelectDocument is what changes it.
    m_mapping.selectedDocument = chosen;
    if (m_source->GetSelection() == 0)
        FillAlternatives();
    Refresh();
}

void CARKopplaRefDlg::FillAlternatives()
{
    m_alternatives->Clear();
    // Reset before the early return, so that without a document no alternative from the previous
    // one stays selected.
    m_mapping.selectedAlternative = -1;
    const int document = m_documents->GetSelection();
    if (document == wxNOT_FOUND)
        return;
    // The range excludes its end: {3, 5} puts alternatives 3 and 4 at list positions 0 and 1.
    // Selected indexes therefore count from the document's first alternative, not from the start
    // of the whole vector.
    const auto [first, end] = m_mapping.lists.AlternativesOf(document);
    for (int i = first; i < end; ++i)
        m_alternatives->Append(U(m_mapping.lists.alternatives[static_cast<std::size_t>(i)].Namn));
    // The list shows the default; the heading's stored index changes only
    // when the user picks an alternative.
    const int chosen = m_mapping.DefaultAlternative(document);
    m_alternatives->SetSelection(chosen);
    m_mapping.selectedAlternative = chosen;
}

void CARKopplaRefDlg::SelectDocument(int index)
{
    m_documents->SetSelection(index);
    m_mapping.selectedDocument = index;
    // An index of -1, no selection, passes through to the mapping above but has no document to
    // take an id from, so the stored id is kept.
    if (index >= 0 && index < static_cast<int>(m_mapping.lists.documents.size()))
    {
        const std::string& id = m_mapping.lists.documents[static_cast<std::size_t>(index)].DocID;
        if (id != m_mapping.groupDocumentId)
            m_mapping.groupDocumentId = id;
    }
    if (m_source->GetSelection() == 0)
        FillAlternatives();
    Refresh();
}

void CARKopplaRefDlg::SelectAlternative(int index)
{
    m_alternatives->SetSelection(index);
    m_mapping.selectedAlternative = index;
    // This is the index kept for the heading, unlike selectedAlternative, which also follows the
    // default shown by FillAlternatives.
    m_mapping.groupAlternativeIndex = index;
    Refresh();
}

void CARKopplaRefDlg::SelectSource(int item)
{
    m_source->SetSelection(item);
    // Without a chosen file, item 1 is only the prompt, so picking it opens the file dialog.
    // ChooseTemplateFile then does the loading and sets the alternatives' state itself.
    if (item == 1 && m_chosenFile.empty())
    {
        ChooseTemplateFile();
        return;
    }
    if (Load(item == 1 ? m_chosenFile : m_defaultTemplate))
    {
        FillDocuments();
        // Changed only after a successful load, because Confirm remembers it as the source to open
        // with next time.
        m_chosenActive = item == 1;
    }
    else
    {
        // The lists of the former source no longer belong to the selected item, so the choices are
        // emptied and the mapping is left without a selection.
        m_documents->Clear();
        m_alternatives->Clear();
        m_mapping.selectedDocument = -1;
        m_mapping.selectedAlternative = -1;
    }
    m_alternatives->Enable(m_source->GetSelection() == 0);
    Refresh();
}

void CARKopplaRefDlg::ChooseTemplateFile()
{
    // Keeps a second file dialog from opening while one is up. The flag is shared by all
    // instances, so any new way out of this method after it is set must also reset it.
    static bool open = false;
    if (open)
        return;
    open = true;
    const bool hadFile = !m_chosenFile.empty();
    IFileDialogPresenter* presenter = GetFileDialogPresenter();
    CFileDialogRequest request =
        MakeFileDialogRequest(true, "*.xml", CTextOrId(std::string()),
                              "VADRIK mall xml-filer (VADRIK*.xml)|VADRIK*.xml|xml-filer (*.xml)|*.xml|Alla filer (*.*)|*.*||",
                              m_fileFolder);
    request.caption = "Välj mallfil vadrik";
    if (presenter && presenter->ChooseFile(request))
    {
        m_chosenFile = request.path;
        // Selected before Load so that the file is read in the note-reference form.
        m_source->SetSelection(1);
        if (Load(m_chosenFile))
        {
            FillDocuments();
            m_chosenActive = true;
            UpdateSourceItems();
        }
        else
        {
            // After a failed load the default template is selected and read again, since the
            // mapping was already switched to the other form.
            m_chosenFile.clear();
            m_chosenActive = false;
            UpdateSourceItems();
            m_source->SetSelection(0);
            if (Load(m_defaultTemplate))
                FillDocuments();
        }
        m_changed = true;
    }
    else if (!hadFile)
        m_source->SetSelection(0);
    m_alternatives->Enable(m_source->GetSelection() == 0);
    Refresh();
    open = false;
}

void CARKopplaRefDlg::SwitchRowLevel(bool on)
{
    // The question comes only when going from cells to rows, and an empty text means there is
    // nothing to ask.
    if (on && !m_mapping.rowMode)
    {
        const std::string question = m_mapping.SeveralYearColumnsQuestion();
        if (!question.empty() && PMessageBoxQuestion(question, std::string("OK;Avbryt"), 1, 2) != 1)
        {
            // The user's click has already ticked the box, so declining has to untick it; the
            // mapping has not been touched yet.
            m_rowLevel->SetValue(false);
            return;
        }
    }
    m_rowLevel->SetValue(on);
    m_mapping.SetRowMode(on);
    m_mapping.Recount(m_report, true);
    // Read again only after the mode and the counts have changed, so the grid shows the columns of
    // the new mode before a current cell is set.
    m_grid->RefreshFromData();
    if (m_mapping.RowCount() > 0)
        m_grid->SetCurCellQuiet(on ? 0 : 1, on ? 2 : 2);
    Refresh();
}

void CARKopplaRefDlg::Refresh()
{
    // Inside this class Refresh() rereads the grid's data; it hides wxWindow::Refresh, which
    // repaints the window.
    if (m_grid)
        m_grid->RefreshFromData();
}

void CARKopplaRefDlg::Confirm()
{
    // Text still being typed lives in the cell editor. It is stored first, or WriteBack would miss
    // the last edit.
    if (m_grid->IsCellEditControlEnabled())
    {
        m_grid->SaveEditControlValue();
        m_grid->DisableCellEditControl();
    }
    m_mapping.digitalFiling = GetClosing().IsOpen() && GetClosing().IsDigitalAnnualReport();
    m_mapping.WriteBack();
    // Remembered on confirmation only, so cancelling leaves the earlier choice of file for the
    // next dialog.
    Remembered() = {m_chosenFile, m_chosenActive};
    Finish(wxID_OK);
}

void CARKopplaRefDlg::Finish(int code)
{
    EndDialog(code);
}

void CARKopplaRefDlg::Preview()
{
    CNoteReferenceInput input;
    input.report = m_report;
    input.amountUnit = GetClosing().IsOpen() ? GetClosing().m_units[0] : 0;
    // The export is built from the report, but with the working copy in place of this table, so
    // edits not yet confirmed appear in the preview.
    input.substituted = &m_mapping.ReportTable();
    input.replacement = &m_mapping.Working();
    input.replacementRowLevel = m_mapping.rowLevel;
    // "Kontroll av kopplingsreferenser" over the export as it would be
    // written with this dialog's table; nothing in the mapping changes.
    auto check = std::make_unique<CKopplingRefKontroll>(
        GetClosing().IsOpen() ? MakeClosingKontoPrintSources(GetClosing()) : CKontoPrintSources{});
    check->m_document = "<Export>" + BuildNoteReferenceXml(input) + "</Export>";
    auto job = std::make_unique<CPrintHandler>();
    // The hook takes the plain pointer and must come before the move, which hands the object to
    // the job and leaves check null.
    job->AddHeaderHookA(check.get(), 0);
    job->AddOwnedPrintData(std::move(check), 0);
    ShowPrintPreview(this, std::move(job));
}

void CARKopplaRefDlg::Cancel()
{
    if (m_changed)
    {
        // The answers follow the button order: 1 saves, 2 falls through and closes without saving,
        // 3 keeps the dialog open.
        const int answer = PMessageBoxQuestion("Ska ändringar sparas?", std::string("Ja;Nej;Avbryt"), 1, 3);
        if (answer == 1)
        {
            // Confirm ends the dialog itself with wxID_OK, so returning here avoids ending it
            // again as cancelled.
            Confirm();
            return;
        }
        if (answer == 3)
            return;
    }
    Finish(wxID_CANCEL);
}

void InstallReferenceMappingDialog()
{
    SetReferenceLinkDialog([](const CReferenceLinkData& data) {
        if (!data.heading || !data.table)
            return false;
        // The mapping lives outside the dialog and must outlast it, because the dialog holds a
        // reference and clears the ask callback when destroyed.
        CRefMapping mapping(*data.heading, *data.table);
        CAnnualReportPrintSource source;
        // The report is null when there is no print source or it has no report; the dialog is
        // opened all the same.
        CReportDoc* report = GetAnnualReportPrintSource(source) && source.report ? source.report->GetDataDoc() : nullptr;
        const CAppSettings& settings = CAppSettings::Get();
        const std::string folder = GetClosing().IsOpen() ? GetSieFolder(GetClosing(), true) : std::string();
        const std::string groupTemplate =
            settings.GetTemplateFilePath(CARKopplaRefDlg::DefaultTemplateName(CurrentReportRegime()));
        // OK writes the connection into the report; any other way out leaves it.
        return CBaseDialog::RunModal(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, [&]() -> CBaseDialog* {
                   return new CARKopplaRefDlg(mapping, report, groupTemplate, folder);
               }) == wxID_OK;
    });
}
