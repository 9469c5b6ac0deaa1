#pragma once

#include <map>
#include <string>
#include <vector>

// The program's navigation tree as data: which pages it shows, under which
// group, by which dialog view, for the open closing's state.

enum class ENavigationNodeKind
{
    TopEntry, // a page of its own at the top level
    Group,    // a top-level group of sub-pages
    SubPage,
    Link,     // a command under the start page (its id is the command id)
};

struct SNavigationNode
{
    int pageId = 0;
    std::string text;
    int parentId = 0; // 0: top level
    int view = -1;    // dialog-view number of the page table
    int image = -1;   // index in the tree's image list, -1 none
    ENavigationNodeKind kind = ENavigationNodeKind::SubPage;
};

namespace navigation
{
constexpr int kPageMinSida = 46000;
constexpr int kPageStart = 10000;
constexpr int kLinkNews = 40775;
constexpr int kLinkSupport = 40779;
constexpr int kGroupBasic = 11000;
constexpr int kGroupClosing = 12000;
constexpr int kGroupReport = 13000;
constexpr int kGroupFinish = 14000;
constexpr int kPageControlBalance = 14500;
constexpr int kPagePrints = 15000;
constexpr int kCmdPrintCentre = 33056;
constexpr int kPageIncomeTemplate = 11006;
constexpr int kPageIncomeTemplateByFunction = 11007;

// The nodes in display order. Without a closing only "Min sida", the start
// page and its two links; with one every group and page. The income
// statement's template page is 11006 for kind 0 or 2, 11007 for kind 1 and
// missing for any other kind.
std::vector<SNavigationNode> BuildNavigationTable(bool closingOpen, int incomeStatementKind);
// The income-statement template page of the kind; 0 for none.
int IncomeTemplatePage(int incomeStatementKind);
const SNavigationNode* FindNode(const std::vector<SNavigationNode>& nodes, int pageId);
// The top-level node above the page (itself for a top-level node); 0 when
// the page is not in the tree.
int TopLevelOf(const std::vector<SNavigationNode>& nodes, int pageId);
bool IsGroup(int pageId);
// The title of a shown page (its tab and the frame's title): the text of
// the group it stands under and its own, or its own alone at the top level.
std::string PageTitle(const std::vector<SNavigationNode>& nodes, int pageId);

// The neighbours of a sub-page for the page-step buttons: the sub-pages of
// its group in tree order; past the group's last page the next group (by
// its name). A group's first page has no previous one. 0 and "" for none.
struct SPageSteps
{
    int previousId = 0;
    std::string previousText;
    int nextId = 0;
    std::string nextText;
};
SPageSteps PageSteps(const std::vector<SNavigationNode>& nodes, int pageId);
} // namespace navigation

// What choosing a node does: show a page, run a command, or nothing.
struct SNavigationTarget
{
    enum class EKind
    {
        None,    // the page is not in the tree: nothing changes
        Page,    // show `pageId` by its `view`
        Command, // run `command` and keep the current page
    };
    EKind kind = EKind::None;
    int pageId = 0;
    int view = -1;
    int command = 0;
};

// The sub-page each of the four groups showed last, for the whole run: a
// group chosen by itself shows that page again, or its first page when the
// remembered one is no longer in the tree.
class CNavigationMemory
{
public:
    // Where choosing `pageId` leads in `nodes`; remembers a group's page.
    SNavigationTarget Resolve(const std::vector<SNavigationNode>& nodes, int pageId);
    // The page a group shows when chosen by itself (0 unknown group).
    int GetRemembered(int groupId) const;
    void Clear() { m_remembered.clear(); }

private:
    std::map<int, int> m_remembered;
};
