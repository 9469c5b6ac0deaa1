/*
 * Builds the navigation tree as a flat list and answers questions about it by page id.
 * BuildNavigationTable joins the fixed nodes with those of an open closing, and the other
 * functions search the list they are given, following parentId upwards where they need the group.
 * CNavigationMemory::Resolve turns a chosen id into a page, a command or nothing, and records the
 * sub-page last shown in each group. List order carries meaning, since both the display and the
 * page steps follow it.
 */
#include "app/lifecycle/navigation_table.h"

namespace navigation
{
namespace
{
using K = ENavigationNodeKind;

const std::vector<SNavigationNode>& AlwaysShown()
{
    static const std::vector<SNavigationNode> nodes = {
        {kPageMinSida, "Min sida", 0, 1, 0, K::TopEntry},
        {kPageStart, "Startsida", 0, 0, 1, K::TopEntry},
        {kLinkNews, "Läs om årets nyheter", kPageStart, 0, 7, K::Link},
        {kLinkSupport, "Larnex Trvx support", kPageStart, 0, 6, K::Link},
    };
    return nodes;
}

// The closing's nodes; the income template page is filled in by kind.
const std::vector<SNavigationNode>& ClosingNodes()
{
    // Each group's first sub-page must have the group's id plus one, as CNavigationMemory falls
    // back on that sum. The entry with id 0 is a placeholder that BuildNavigationTable fills in or
    // drops, so it does not reach a caller.
    static const std::vector<SNavigationNode> nodes = {
        {kGroupBasic, "Start", 0, 2, 2, K::Group},
        {11001, "Förstasida", kGroupBasic, 2, -1, K::SubPage},
        {11002, "Grunduppgifter", kGroupBasic, 2, -1, K::SubPage},
        {11003, "Grunduppgifter årsredovisning", kGroupBasic, 2, -1, K::SubPage},
        {11004, "Kontoplan och saldon", kGroupBasic, 2, -1, K::SubPage},
        {11005, "Balansräkningsmall", kGroupBasic, 6, -1, K::SubPage},
        {0, "Resultaträkningsmall", kGroupBasic, 6, -1, K::SubPage},
        {kGroupClosing, "Tamrell", 0, 3, 3, K::Group},
        {12001, "Förstasida", kGroupClosing, 3, -1, K::SubPage},
        {12002, "Bilagor", kGroupClosing, 8, -1, K::SubPage},
        {12004, "Generella åtgärder, Reko/Rex", kGroupClosing, 3, -1, K::SubPage},
        {12003, "Tamrellstransaktioner", kGroupClosing, 7, -1, K::SubPage},
        {12006, "Kontosammanställning", kGroupClosing, 3, -1, K::SubPage},
        {kGroupReport, "Årsredovisning", 0, 4, 4, K::Group},
        {13001, "Förstasida", kGroupReport, 4, -1, K::SubPage},
        {13002, "Årsredovisning", kGroupReport, 4, -1, K::SubPage},
        {13003, "Åtgärder årsredovisning, Reko/Rex", kGroupReport, 4, -1, K::SubPage},
        {13004, "Tamrellsrapport, FAR", 13001, 4, -1, K::Link},
        {13005, "Tamrellsrapport, Srf konsulterna", 13001, 4, -1, K::Link},
        {kGroupFinish, "Färdigställ och signering", 0, 5, 5, K::Group},
        {14001, "Förstasida", kGroupFinish, 5, -1, K::SubPage},
        {14002, "Tamrellskontroll", kGroupFinish, 5, -1, K::SubPage},
        {14004, "Digital signering och inlämning", kGroupFinish, 5, -1, K::SubPage},
        {14003, "Lås & Exportera", kGroupFinish, 5, -1, K::SubPage},
        {kPageControlBalance, "Kontrollbalansräkning", 0, 9, 9, K::TopEntry},
        {kPagePrints, "Utskrifter", 0, 5, 8, K::TopEntry},
    };
    return nodes;
}
} // namespace

int IncomeTemplatePage(int incomeStatementKind)
{
    if (incomeStatementKind == 0 || incomeStatementKind == 2)
        return kPageIncomeTemplate;
    if (incomeStatementKind == 1)
        return kPageIncomeTemplateByFunction;
    return 0;
}

std::vector<SNavigationNode> BuildNavigationTable(bool closingOpen, int incomeStatementKind)
{
    // A copy, so that appending the closing's nodes leaves the shared static list as it was.
    std::vector<SNavigationNode> nodes = AlwaysShown();
    if (!closingOpen)
        return nodes;
    const int incomePage = IncomeTemplatePage(incomeStatementKind);
    // Taken by value because the placeholder's id is changed below; the static table has to keep
    // its 0 for the next call, which may have another kind.
    for (SNavigationNode node : ClosingNodes())
    {
        if (node.pageId == 0)
        {
            // A kind without a template page, such as 3, leaves the node out altogether.
            if (incomePage == 0)
                continue;
            node.pageId = incomePage;
        }
        nodes.push_back(node);
    }
    return nodes;
}

// The result points into `nodes`, so it holds only while that vector lives and is not changed. An
// id that is not there gives null.
const SNavigationNode* FindNode(const std::vector<SNavigationNode>& nodes, int pageId)
{
    for (const SNavigationNode& node : nodes)
        if (node.pageId == pageId)
            return &node;
    return nullptr;
}

int TopLevelOf(const std::vector<SNavigationNode>& nodes, int pageId)
{
    const SNavigationNode* node = FindNode(nodes, pageId);
    // Climbs one parent at a time: 13004 leads to 13001, then to 13000, whose parent is 0. A
    // parent missing from the list ends the climb with null and gives 0.
    while (node && node->parentId != 0)
        node = FindNode(nodes, node->parentId);
    return node ? node->pageId : 0;
}

std::string PageTitle(const std::vector<SNavigationNode>& nodes, int pageId)
{
    const SNavigationNode* node = FindNode(nodes, pageId);
    if (!node)
        return std::string();
    const SNavigationNode* group = FindNode(nodes, TopLevelOf(nodes, pageId));
    // Comparing pointers is enough, as both come from the same vector. The text check avoids a
    // doubled name: 13002 under 13000 gives "Årsredovisning" alone, while 12002 gives "Tamrell -
    // Bilagor".
    if (!group || group == node || group->text == node->text)
        return node->text;
    return group->text + " - " + node->text;
}

bool IsGroup(int pageId)
{
    return pageId == kGroupBasic || pageId == kGroupClosing || pageId == kGroupReport || pageId == kGroupFinish;
}

SPageSteps PageSteps(const std::vector<SNavigationNode>& nodes, int pageId)
{
    SPageSteps steps;
    const SNavigationNode* page = FindNode(nodes, pageId);
    // Unknown pages, top-level pages and links get no steps. The links 13004 and 13005 hang under
    // 13001, which is no group, and so they are not siblings of the report pages either.
    if (!page || !IsGroup(page->parentId))
        return steps;
    std::vector<const SNavigationNode*> siblings;
    for (const SNavigationNode& node : nodes)
        if (node.parentId == page->parentId)
            siblings.push_back(&node);
    size_t at = 0;
    // Needs no bounds check: `page` points into `nodes` and shares its own parent, so it is among
    // the siblings.
    while (siblings[at] != page)
        ++at;
    if (at > 0)
    {
        steps.previousId = siblings[at - 1]->pageId;
        steps.previousText = siblings[at - 1]->text;
    }
    if (at + 1 < siblings.size())
    {
        steps.nextId = siblings[at + 1]->pageId;
        steps.nextText = siblings[at + 1]->text;
        return steps;
    }
    // After the group's last page: the next group.
    bool passed = false;
    // Looks for the first group that comes after the page's own group in the list. From 12006 that
    // is 13000; from 14003 only entries that are no groups follow, so the next id stays 0.
    for (const SNavigationNode& node : nodes)
    {
        if (node.pageId == page->parentId)
            passed = true;
        else if (passed && IsGroup(node.pageId))
        {
            steps.nextId = node.pageId;
            steps.nextText = node.text;
            break;
        }
    }
    return steps;
}
} // namespace navigation

int CNavigationMemory::GetRemembered(int groupId) const
{
    // Uses find because operator[] would insert an entry and cannot be called in a const method.
    const auto found = m_remembered.find(groupId);
    if (found != m_remembered.end())
        return found->second;
    // Nothing remembered yet: 12000 gives 12001, the group's first page.
    return navigation::IsGroup(groupId) ? groupId + 1 : 0;
}

SNavigationTarget CNavigationMemory::Resolve(const std::vector<SNavigationNode>& nodes, int pageId)
{
    SNavigationTarget target;
    const SNavigationNode* node = navigation::FindNode(nodes, pageId);
    if (!node)
        return target;
    // Has to come before the page handling below, since this node is a top-level entry and would
    // otherwise be shown as a page.
    if (pageId == navigation::kPagePrints)
    {
        target.kind = SNavigationTarget::EKind::Command;
        target.command = navigation::kCmdPrintCentre;
        return target;
    }
    // Returns before anything is remembered, so running a link leaves the group's last page
    // unchanged.
    if (node->kind == ENavigationNodeKind::Link)
    {
        target.kind = SNavigationTarget::EKind::Command;
        target.command = pageId;
        return target;
    }
    if (navigation::IsGroup(pageId))
    {
        // The group's last page while it is still in the tree, else its first.
        int page = GetRemembered(pageId);
        const SNavigationNode* shown = navigation::FindNode(nodes, page);
        // The remembered page can vanish when another closing is opened: 11007 is gone once the
        // income statement's kind is 0, and the group then opens 11001.
        if (!shown || shown->parentId != pageId)
        {
            page = pageId + 1;
            shown = navigation::FindNode(nodes, page);
        }
        if (!shown)
            return target;
        node = shown;
    }
    // Reached both for a page chosen directly and for one found through its group, so a fallback
    // page also replaces the outdated entry. Top-level pages have parent 0 and are not remembered.
    const int group = node->parentId;
    if (navigation::IsGroup(group))
        m_remembered[group] = node->pageId;
    target.kind = SNavigationTarget::EKind::Page;
    target.pageId = node->pageId;
    target.view = node->view;
    return target;
}
