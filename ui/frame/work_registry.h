#pragma once

#include <functional>
#include <string>
#include <vector>

#include <memory>

class CBaseDialog2;
class CBokfData;
class CDialogPageView;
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

// A work area's own part of the work view of one view number: its header
// buttons and their commands. The view tells it which page it is about to
// show (it may name another) and which page it shows now.
class IWorkViewExtension
{
public:
    virtual ~IWorkViewExtension() = default;
    virtual int ResolvePage(int pageId) { return pageId; }
    virtual void OnPageShown(int pageId) = 0;
};
using WorkViewExtensionFactory = std::function<std::unique_ptr<IWorkViewExtension>(CDialogPageView& view)>;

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

    // The one rule of a command that its menu item, tool-bar button and a
    // page's button for it share: the main frame installs its own (the
    // command table's rule with the area's enabler); without a frame every
    // command counts as enabled. Pages enable their buttons for frame
    // commands through IsCommandEnabledNow.
    using FrameCommandRule = std::function<bool(int commandId)>;
    void SetFrameCommandRule(FrameCommandRule rule) { m_frameRule = std::move(rule); }
    bool IsCommandEnabledNow(int commandId) const { return !m_frameRule || m_frameRule(commandId); }

    void RegisterViewExtension(unsigned viewNumber, WorkViewExtensionFactory factory);
    const WorkViewExtensionFactory* FindViewExtension(unsigned viewNumber) const;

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
    struct SViewExtension
    {
        unsigned viewNumber;
        WorkViewExtensionFactory factory;
    };
    std::vector<SPage> m_pages;
    std::vector<SViewExtension> m_viewExtensions;
    std::vector<SCommand> m_commands;
    FrameCommandRule m_frameRule;
};
