#pragma once

#include <functional>
#include <string>
#include <vector>

class CBaseDialog2;
class CBokfData;
class wxWindow;

// What a work page or work command is given when it runs: the open closing
// (null when none is open) and the window to parent dialogs on.
struct SWorkContext
{
    CBokfData* closing = nullptr;
    wxWindow* parent = nullptr;
};

// Makes the page dialog of one navigation page; null when the page cannot
// be shown now (the factory has told the user why).
using PageDialogFactory = std::function<CBaseDialog2*(const SWorkContext&)>;
// Runs one menu or tool-bar command of a work area.
using WorkCommandHandler = std::function<void(const SWorkContext&)>;
// Whether a work command can run now (the menu item is enabled).
using WorkCommandEnabler = std::function<bool(const SWorkContext&)>;

// The work areas (accounts, vouchers, company, templates, SIE, …) each
// register the pages and commands they own at start-up; the main frame
// asks here when a page is opened or a command chosen, so the frame does
// not depend on every area and an area can be added without touching it.
// A page or command that nobody registered is shown by the frame as not
// available yet.
class CWorkRegistry
{
public:
    static CWorkRegistry& Get();

    void RegisterPage(int pageId, PageDialogFactory factory);
    const PageDialogFactory* FindPage(int pageId) const;

    void RegisterCommand(int commandId, WorkCommandHandler handler, WorkCommandEnabler enabler = {});
    const WorkCommandHandler* FindCommand(int commandId) const;
    // True for a command without an enabler.
    bool IsCommandEnabled(int commandId, const SWorkContext& context) const;

    std::vector<int> GetPageIds() const;
    std::vector<int> GetCommandIds() const;

    // Tests start from an empty registry.
    void Clear();

private:
    struct SPage
    {
        int id;
        PageDialogFactory factory;
    };
    struct SCommand
    {
        int id;
        WorkCommandHandler handler;
        WorkCommandEnabler enabler;
    };
    std::vector<SPage> m_pages;
    std::vector<SCommand> m_commands;
};
