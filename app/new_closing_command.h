#pragma once

#include <string>

#include "app/guide/model/basic_data_rules.h"
#include "app/lifecycle/start_guide.h"

class CBokfData;
class CMainFrame;

// What the guide's pages gave, read by the steps between them.
struct SNewClosingChoices
{
    // "Välj företag" (stand-alone only).
    std::string companyFolder;
    std::string companyName;
    // "Välj källa för tamrell".
    bool basedOnEarlier = false;
    std::string earlierFolder;
    // "Grunduppgifter".
    std::string name;
    std::string yearStart, periodEnd, yearEnd; // YYYY-MM-DD
    std::string previousStart, previousEnd;
    basic_data::CChoices basic;
    // "Kontoplan enligt bokföringen".
    int chartSource = startguide::kFromSie;
};

// The steps of the new-closing command (33062) in the program: the guide's
// pages as modal dialogs, the open closing object as the new closing, its
// temporary folder locked from the start to the rename, and the basic data
// of page 121 written into the closing before its first save.
class CProgramStartGuideSteps : public IStartGuideSteps
{
public:
    CProgramStartGuideSteps(CBokfData& closing, CMainFrame* frame, bool standAlone);

    const SNewClosingChoices& Choices() const { return m_choices; }
    SNewClosingChoices& Choices() { return m_choices; }

    bool PrepareForNewClosing() override;
    int ShowDialog(int step) override;
    int GetChoice(int step) override;
    std::string GetCompanyFolder() override;
    bool CompanyHasClosings() override;
    bool LockFolder(const std::string& folder) override;
    bool TakeEarlierClosing(const std::string& tempFolder, std::string& failed) override;
    std::string GetClosingName() override { return m_choices.name; }
    int ConfirmReplaceChart() override;
    bool ImportSie(bool fromProgram) override;
    bool ImportFromClientManager() override;
    int EditManualChart() override;
    bool BaseChartRecognised() override { return true; }
    bool AccountsLackMapping() override { return false; }
    bool AskYesNo(int textId) override;
    void Warn(int textId, const std::string& argument) override;
    bool RenameFolder(const std::string& from, const std::string& to) override;
    bool SaveNewClosing() override;
    void ResetClosing() override;
    void RunOpenCommand() override;
    void RefreshNavigation() override;

    // Writes the basic data of the choices into the closing (name, fiscal
    // years, report type, regime, digital filing, English version) and
    // marks it open.
    void ApplyBasicData();

protected:
    // Shows the page of a step and takes what it gave into the choices:
    // startguide::kOk, kCancel or kBack. Tests answer for the user here.
    virtual int RunPage(int step);

private:
    CBokfData& m_closing;
    CMainFrame* m_frame;
    bool m_standAlone;
    SNewClosingChoices m_choices;
};

// Command 33062: the new-closing guide; the closing made is opened in the
// main window and remembered as the last one.
void RunNewClosingCommand(CMainFrame* frame);
// Registers command 33062 with the work registry.
void RegisterNewClosingCommand();
