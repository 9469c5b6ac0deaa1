#pragma once

#include <functional>
#include <map>
#include <string>

#include "ui/frame/base_dialog.h"

// A page dialog around one panel of this area: the panel is made with the
// dialog's window and fills it. The page's leave check is the given one
// (none: the page may always be left).
class CPanelPageDialog : public CTamrellBaseDialog
{
public:
    using PanelFactory = std::function<wxWindow*(wxWindow* parent)>;

    CPanelPageDialog(int templateId, std::string headerText, PanelFactory makePanel, bool annualReport = false);

    wxWindow* GetPanel() const { return m_panel; }
    // True when the page may be left (a save question may run first).
    void SetLeaveCheck(std::function<bool()> mayLeave) { m_mayLeave = std::move(mayLeave); }
    // Runs after the dialog's window and its panel were made.
    void SetOnCreated(std::function<void(CPanelPageDialog&)> created) { m_created = std::move(created); }

    // A command of the page (from the frame's menu, tool bar or header):
    // the frame routes it here, Ctrl+N and Ctrl+R reach 40800 and 40803.
    void AddCommand(int id, std::function<void()> run);
    // A command that changes no data (a step to another record): no unlock
    // question; `enabled` decides whether the frame's menu and tool bar offer it.
    void AddViewCommand(int id, std::function<void()> run, std::function<bool()> enabled);
    bool RunCommand(int id);
    bool WantsCommand(int id) override;
    std::optional<bool> IsCommandEnabled(int id) override;

    int GetLeaveVerdict() override;

protected:
    void CreateControls() override;
    bool OnInitDialog() override;

private:
    std::string m_headerText;
    PanelFactory m_makePanel;
    wxWindow* m_panel = nullptr;
    std::function<bool()> m_mayLeave;
    std::function<void(CPanelPageDialog&)> m_created;
    std::map<int, std::function<void()>> m_commands;
    std::map<int, std::function<bool()>> m_enabled;
};
