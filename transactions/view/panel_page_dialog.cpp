/*
 * Hosts one factory-made panel under a header text and routes the page's commands to stored
 * callbacks. AddCommand and AddViewCommand register by id, and a bound event ends in RunCommand,
 * which looks the callback up at that moment. An id with an entry in m_enabled runs without the
 * unlock question.
 */
#include "transactions/view/panel_page_dialog.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

#include "ui/frame/frame_commands.h"
#include "ui/frame/command_binding.h"

CPanelPageDialog::CPanelPageDialog(int templateId, std::string headerText, PanelFactory makePanel,
                                   bool annualReport)
    : CTamrellBaseDialog(templateId, annualReport), m_headerText(std::move(headerText)),
      m_makePanel(std::move(makePanel))
{
}

void CPanelPageDialog::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // The page's title for the work view's header.
    sizer->Add(new wxStaticText(this, kHeaderTextId, wxString::FromUTF8(m_headerText)), 0, wxALL, 4);
    if (m_makePanel)
        m_panel = m_makePanel(this);
    if (m_panel)
        sizer->Add(m_panel, 1, wxEXPAND);
    SetSizer(sizer);
}

bool CPanelPageDialog::OnInitDialog()
{
    const bool done = CTamrellBaseDialog::OnInitDialog();
    // Called once the base class has finished its part, so a callback set later than this does not
    // run.
    if (m_created)
        m_created(*this);
    wxAcceleratorEntry keys[] = {{wxACCEL_CTRL, 'N', 40800}, {wxACCEL_CTRL, 'R', 40803}};
    SetAcceleratorTable(wxAcceleratorTable(2, keys));
    return done;
}

int CPanelPageDialog::GetLeaveVerdict()
{
    // 0: no check is set; 1: the check allowed leaving; 3: it refused.
    if (!m_mayLeave)
        return 0;
    return m_mayLeave() ? 1 : 3;
}

void CPanelPageDialog::AddViewCommand(int id, std::function<void()> run, std::function<bool()> enabled)
{
    m_enabled[id] = std::move(enabled);
    AddCommand(id, std::move(run));
}

void CPanelPageDialog::AddCommand(int id, std::function<void()> run)
{
    const bool first = m_commands.find(id) == m_commands.end();
    m_commands[id] = std::move(run);
    // The bound handler finds its callback by id when it runs, so adding an id again swaps the
    // callback and needs no second binding.
    if (first)
    {
        BindCommand(*this, id, [this, id] { RunCommand(id); });
    }
}

bool CPanelPageDialog::RunCommand(int id)
{
    const auto it = m_commands.find(id);
    // False is kept for an id without a callback; a refused unlock below still returns true.
    if (it == m_commands.end() || !it->second)
        return false;
    // A locked closing is unlocked first; a refusal changes nothing.
    if (m_enabled.count(id) == 0 && !OnCtrlMayInput(id, 0))
        return true;
    it->second();
    return true;
}

bool CPanelPageDialog::WantsCommand(int id)
{
    return m_commands.count(id) != 0;
}

std::optional<bool> CPanelPageDialog::IsCommandEnabled(int id)
{
    const auto it = m_enabled.find(id);
    if (it == m_enabled.end())
        return std::nullopt;
    return it->second();
}
