#pragma once

#include "check/check.h"

class CBokfData;
class wxWindow;

// Goes to the fix of a finding through the main frame: its pages and
// commands, and the closing's block collection.
class CFrameCheckNavigator : public ICheckNavigator
{
public:
    CFrameCheckNavigator(CBokfData& closing, wxWindow* anyWindow) : m_closing(closing), m_window(anyWindow) {}

    void ShowPage(int pageId) override;
    void PostCommand(int commandId) override;
    bool OpenBlockView(int blockType, int number) override;
    void FocusBlockCell(int, int, int) override {}
    void ShowAnnualReportElement(const std::string&) override { ShowPage(13002); }
    void ShowAnnualReportDocument(const std::string&) override { ShowPage(13002); }
    void OpenMappingForAccount(int) override { PostCommand(32853); }
    void SelectTransaction(int) override {}
    int GetIncomeStatementLayout() const override;

private:
    CBokfData& m_closing;
    wxWindow* m_window;
};
