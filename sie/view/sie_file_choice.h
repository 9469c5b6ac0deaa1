#pragma once

#include <string>
#include <vector>

#include "sie/sie_file_list.h"
#include "ui/frame/base_dialog.h"
#include "util/value/date.h"

class wxListCtrl;
class wxListEvent;
class wxStaticText;
class wxTextCtrl;

// A folder picker: the folder shown (ending with '/') and, when the picker
// lists files (a pattern such as "*.se"), the file chosen in it. Runs
// through the program's file-dialog presenter (util/file/file_dialog.h).
class CMySelectFolderDialog
{
public:
    // An empty pattern picks a folder only.
    CMySelectFolderDialog(std::string title, std::string initialFolder, std::string filePattern = {});
    // wxID_OK when something was chosen.
    int DoModal();
    const std::string& GetFolder() const { return m_folder; }
    const std::string& GetFilePath() const { return m_filePath; }

private:
    std::string m_title;
    std::string m_initialFolder;
    std::string m_pattern;
    std::string m_folder;
    std::string m_filePath;
};

// What the SIE choice dialogs are given.
struct CSieChoiceInputs
{
    std::string folder;
    std::string preselectName;
    bool filterByYear = false;
    CPDateEx yearStart;
    CPDateEx yearEnd;
    std::string companyName;
};

// "Import från bokföringen (SIE-fil)": the SIE files of one folder with
// their header facts; OK gives the chosen path and its SIE type. Runs in
// the modal container (CSieDialogRun); it can be made larger than its
// start size, never smaller.
class CSieImportFileListDlg2 : public CBaseDialog
{
public:
    enum : int
    {
        kIdList = 2096,
        kIdFolder = 2097,
        kIdGuidance = 1487,
        kIdOk = 1000,
        kIdBrowse = 1843,
        kIdBack = 1413,
        kIdHelp = wxID_HELP,
    };
    static constexpr int kTemplateList = 220;
    static constexpr int kTemplateGuide = 125;

    // requiredType 0: SIE 2 or 3; 1: SIE 4; 2: any.
    CSieImportFileListDlg2(int templateId, int listMode, int requiredType, const CSieChoiceInputs& inputs);

    const std::string& GetChosenPath() const { return m_chosenPath; }
    int GetChosenType() const { return m_chosenType; }
    const std::vector<CSieFileRow>& GetRows() const { return m_rows; }
    wxListCtrl* GetList() const { return m_list; }
    const std::string& GetFolder() const { return m_inputs.folder; }
    // The commands, also for tests.
    void SelectRow(int row);
    void RunOk();
    void RunBrowse();
    void SortByColumn(int column);
    // Return and the OK command.
    void OnOK() override { RunOk(); }

protected:
    void CreateControls() override;
    bool OnInitDialog() override;

private:
    void Scan();
    void Fill();
    void UpdateButtons();

    CSieChoiceInputs m_inputs;
    int m_templateId;
    int m_listMode;
    int m_requiredType;
    std::vector<CSieFileRow> m_rows;
    int m_sortColumn = -1;
    bool m_sortDescending = false;
    std::string m_chosenPath;
    int m_chosenType = -1;
    wxListCtrl* m_list = nullptr;
    wxStaticText* m_folderText = nullptr;
};

// "Välj SIE-filer för import": a balance file (SIE 2) and a voucher file
// (SIE 4), each chosen through the list. Runs in the modal container.
class CSelectSieFilesDlg : public CBaseDialog
{
public:
    enum : int
    {
        kIdSie2 = 2911,
        kIdSie4 = 2912,
        kIdChoose2 = 2906,
        kIdChoose4 = 2907,
        kIdGuidance = 1487,
        kIdNext = 1000,
        kIdBack = 1413,
    };
    static constexpr int kTemplateChoice = 227;
    static constexpr int kTemplateGuide = 228;

    CSelectSieFilesDlg(bool newClosingGuide, int listMode, const CSieChoiceInputs& inputs, int importedVoucherCount);

    const std::string& GetSie2Path() const { return m_sie2; }
    const std::string& GetSie4Path() const { return m_sie4; }
    void SetPaths(const std::string& sie2, const std::string& sie4);
    void RunChoose(bool sie4);
    void RunOk();
    // Return and the OK command.
    void OnOK() override { RunOk(); }

protected:
    void CreateControls() override;

private:
    bool m_newClosingGuide;
    int m_listMode;
    CSieChoiceInputs m_inputs;
    int m_importedVoucherCount;
    std::string m_sie2;
    std::string m_sie4;
    wxTextCtrl* m_edit2 = nullptr;
    wxTextCtrl* m_edit4 = nullptr;
};

// Runs the SIE file choice of an import: mode 1 one file from the list (an
// SIE 4 file serves as both), any other mode the two-file dialog.
class CSieFileChoice
{
public:
    explicit CSieFileChoice(bool newClosingGuide = false) : m_newClosingGuide(newClosingGuide) {}

    CSieChoiceInputs inputs;
    int importedVoucherCount = 0;
    wxWindow* parent = nullptr;
    // The files chosen when the two-file dialog was last left: it shows
    // them again (the guide's "<< Föregående" leads back to it).
    std::string shownSie2;
    std::string shownSie4;

    // The dialog's end code (wxID_OK when files were chosen).
    int Run(int mode);
    int RunList();
    int RunPair();
    const std::string& GetSie2Path() const { return m_sie2; }
    const std::string& GetSie4Path() const { return m_sie4; }

private:
    bool m_newClosingGuide;
    int m_mode = 1;
    std::string m_sie2;
    std::string m_sie4;
};
