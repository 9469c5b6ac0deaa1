/*
 * Holds the factories and handlers that work areas register under a number, in three separate
 * vectors searched from the front. Registering a number again overwrites its entry, so each number
 * occurs once per vector. The Find methods return pointers into these vectors, or null when there
 * is nothing to call. An entry with an empty function counts as not registered for them.
 */
#include "ui/frame/work_registry.h"

#include <algorithm>

CWorkRegistry& CWorkRegistry::Get()
{
    // Built on the first call, so areas can register at start-up without depending on the order in
    // which globals are constructed.
    static CWorkRegistry registry;
    return registry;
}

void CWorkRegistry::RegisterPage(int pageId, PageDialogFactory factory)
{
    // A later registration replaces an earlier one, so a test can put its own page in.
    for (SPage& page : m_pages)
        if (page.id == pageId)
        {
            page.factory = std::move(factory);
            return;
        }
    // Growing the vector may move its entries, so a pointer from FindPage must not be kept across
    // a later registration.
    m_pages.push_back({pageId, std::move(factory)});
}

const PageDialogFactory* CWorkRegistry::FindPage(int pageId) const
{
    for (const SPage& page : m_pages)
        if (page.id == pageId && page.factory)
            return &page.factory;
    return nullptr;
}

void CWorkRegistry::RegisterCommand(int commandId, WorkCommandHandler handler, WorkCommandEnabler enabler)
{
    for (SCommand& command : m_commands)
        if (command.id == commandId)
        {
            // Both parts are replaced: registering again without an enabler drops the old one, and
            // the command is then enabled in every context.
            command.handler = std::move(handler);
            command.enabler = std::move(enabler);
            return;
        }
    m_commands.push_back({commandId, std::move(handler), std::move(enabler)});
}

const WorkCommandHandler* CWorkRegistry::FindCommand(int commandId) const
{
    for (const SCommand& command : m_commands)
        if (command.id == commandId && command.handler)
            return &command.handler;
    return nullptr;
}

bool CWorkRegistry::IsCommandEnabled(int commandId, const SWorkContext& context) const
{
    // A missing command or one with an empty handler is disabled, and its enabler is not asked.
    for (const SCommand& command : m_commands)
        if (command.id == commandId && command.handler)
            return !command.enabler || command.enabler(context);
    return false;
}

void CWorkRegistry::RegisterViewExtension(unsigned viewNumber, WorkViewExtensionFactory factory)
{
    for (SViewExtension& extension : m_viewExtensions)
        if (extension.viewNumber == viewNumber)
        {
            extension.factory = std::move(factory);
            return;
        }
    m_viewExtensions.push_back({viewNumber, std::move(factory)});
}

const WorkViewExtensionFactory* CWorkRegistry::FindViewExtension(unsigned viewNumber) const
{
    for (const SViewExtension& extension : m_viewExtensions)
        if (extension.viewNumber == viewNumber && extension.factory)
            return &extension.factory;
    return nullptr;
}

std::vector<int> CWorkRegistry::GetPageIds() const
{
    std::vector<int> ids;
    for (const SPage& page : m_pages)
        ids.push_back(page.id);
    // The vector is in registration order; sorting makes the result independent of which area
    // registered first. Ids with an empty factory are listed too.
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::vector<int> CWorkRegistry::GetCommandIds() const
{
    std::vector<int> ids;
    for (const SCommand& command : m_commands)
        ids.push_back(command.id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

void CWorkRegistry::Clear()
{
    // Pointers obtained from the Find methods are invalid after this.
    m_pages.clear();
    m_commands.clear();
    m_viewExtensions.clear();
}
