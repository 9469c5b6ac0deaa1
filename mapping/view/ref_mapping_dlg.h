#pragma once

#include <memory>
#include <string>

#include "mapping/ref_mapping.h"
#include "ui/frame/base_dialog.h"
#include "ui/grid/grid_data.h"

class CPGrid;
class wxCheckBox;
class wxChoice;
class wxTextCtrl;
class CReportDoc;

// The grid over the connection of one table: rows or amount cells and the
// group program's rows they are connected to; the reference cells offer the
// chosen document's rows.
class CARKopplaRefData : public CPGridData
{
public:
    explicit CARKopplaRefData(CRefMapping& mapping) : m_mapping(mapping) {}

    int GetRowCount() override { return m_mapping.RowCount(); }
    int GetColCount() override { return m_mapping.ColCount(); }
    void GetCellText(std::string& out, int r, int c) override { out = m_mapping.CellText(r, c); }
    bool StoreCellText(int r, int c, const std::string& text) override;
    bool HasColumnTitles() override { return true; }
    void GetColumnTitle(std::string& out, int c) override { out = m_mapping.ColumnTitle(c); }
    bool IsCellReadOnly(int r, int c) override { return m_mapping.IsReadOnly(r, c); }
    int GetColumnPercent(int) override { return 100 / std::max(1, m_mapping.ColCount()); }
    int GetColumnMinWidth(int c) override { return m_mapping.MinColumnWidth(c); }
    int GetColumnMaxWidth(int c) override { return m_mapping.MaxColumnWidth(c); }
    int GetCellControl(int r, int c) override;
    void GetChoiceList(std::string& out, int r, int c) override;

    // Told of every stored change.
    std::function<void()> changed;

private:
    CRefMapping& m_mapping;
};

// "Koppla referenser" (219): the group program's document, alternative and
// source of rows for the heading, the grid, and row or cell level. OK
// writes the connection into the report; cancelling after a change asks
// whether to keep it. Shown in the modal container (CBaseDialog::RunModal).
class CARKopplaRefDlg : public CBaseDialog
{
public:
    static constexpr int kTemplateId = 219;
    enum : int
    {
        kIdHeading = 2852,
        kIdDocuments = 2502,
        kIdAlternatives = 2503,
        kIdSource = 2504,
        kIdChooseFile = 2738,
        kIdGrid = 2916,
        kIdRowLevel = 2915,
        kIdOk = 1000,
        kIdPreview = 1004,
    };

    CARKopplaRefDlg(CRefMapping& mapping, CReportDoc* report, const std::string& defaultTemplate,
                    const std::string& fileFolder);
    ~CARKopplaRefDlg() override;

    // "&OK" confirms; "Avbryt", Escape and the close box cancel.
    void OnOK() override { Confirm(); }
    void OnCancel() override { Cancel(); }

    CRefMapping& Mapping() { return m_mapping; }
    wxChoice* Documents() const { return m_documents; }
    wxChoice* Alternatives() const { return m_alternatives; }
    wxChoice* Source() const { return m_source; }
    wxCheckBox* RowLevel() const { return m_rowLevel; }
    CPGrid* Grid() const { return m_grid; }
    bool IsChanged() const { return m_changed; }

    // The steps behind the controls, for the buttons and for tests.
    void SelectSource(int item);
    void ChooseTemplateFile();
    void SwitchRowLevel(bool on);
    void SelectDocument(int index);
    void SelectAlternative(int index);
    void Confirm();
    // The notes' connection of this table as the export would write it.
    void Preview();
    void Cancel();

    // The default group template of a report: "VadrikMallK3.xml" for K3.
    static std::string DefaultTemplateName(int regime);

protected:
    void CreateControls() override;

private:
    bool Load(const std::string& path);
    void FillDocuments();
    void FillAlternatives();
    void UpdateSourceItems();
    void Refresh();
    void Finish(int code);

    CRefMapping& m_mapping;
    CARKopplaRefData m_data;
    CReportDoc* m_report;
    std::string m_defaultTemplate;
    std::string m_fileFolder;
    std::string m_chosenFile;
    bool m_chosenActive = false;
    bool m_changed = false;
    wxTextCtrl* m_heading = nullptr;
    wxChoice* m_documents = nullptr;
    wxChoice* m_alternatives = nullptr;
    wxChoice* m_source = nullptr;
    wxCheckBox* m_rowLevel = nullptr;
    CPGrid* m_grid = nullptr;
};

// Installs the dialog as the report editor's reference connection (45008).
void InstallReferenceMappingDialog();
