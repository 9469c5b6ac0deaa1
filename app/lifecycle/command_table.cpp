/*
 * Decides which frame commands are enabled and checked, which page each one shows and where it
 * sits in the menus. The constant command table is the centre: a row names its rule, and
 * EvaluateRule applies that rule to a state the caller has filled, partly through
 * FillClosingState. The remaining functions look rows up by command id or give the titles of menus
 * and sub-menus. The sub-menus of "Arbeta med" come from a second table, tied to the first by
 * command ids alone, so a change to one may need a change to the other.
 */
#include "app/lifecycle/command_table.h"

#include "app/lifecycle/navigation_table.h"
#include "closing/bokf_data.h"

SRuleResult EvaluateRule(ECommandRule rule, const SFrameState& s)
{
    // Starts as disabled with no say about the check mark, so a rule value without a case below
    // leaves its command disabled. Cases that don't assign `checked` leave the mark as it is,
    // which differs from setting it to false.
    SRuleResult r;
    switch (rule)
    {
    case ECommandRule::Always: r.enabled = true; break;
    case ECommandRule::Open: r.enabled = s.closingOpen; break;
    case ECommandRule::OpenNoCheck: r.enabled = s.closingOpen; r.checked = false; break;
    case ECommandRule::Mdi: r.enabled = s.activeChild; r.checked = false; break;
    // Looks at the linked program alone, not at whether a closing is open; values other than 1 and
    // 2 count as no link.
    case ECommandRule::AccProg: r.enabled = s.accountingProgram == 1 || s.accountingProgram == 2; break;
    case ECommandRule::NotAlone: r.enabled = !s.standAlone; r.checked = false; break;
    case ECommandRule::Alone: r.enabled = s.standAlone; break;
    case ECommandRule::Nav:
        // The check mark follows the navigation bar even while the command is disabled.
        r.enabled = s.activeChild && s.activeWorkPage;
        r.checked = s.navigationShown;
        break;
    // The preview flag counts only together with an active window, so a flag left set after the
    // last window has gone doesn't block printing.
    case ECommandRule::Print: r.enabled = s.closingOpen && !(s.activeChild && s.activePreview); break;
    case ECommandRule::Account: r.enabled = s.activeChild && s.appendixWithBlock; r.checked = false; break;
    case ECommandRule::LastApp:
        // Enabling and checking are decided apart: with a last appendix recorded but another kind
        // of window active, the command is enabled and unchecked.
        r.enabled = s.closingOpen && s.lastAppendix;
        r.checked = s.activeChild && s.appendixWithBlock;
        break;
    case ECommandRule::Actions: r.enabled = s.closingOpen && s.activeChild && s.actionsReady; break;
    case ECommandRule::ArTempl:
        // Doesn't test for an open closing itself; FillClosingState clears both digital flags when
        // none is open, which disables the command.
        r.enabled = s.regime == 2 && s.digitalFiling && s.digitalSubmission && s.templateVersion == 20;
        break;
    case ECommandRule::Change: r.enabled = s.closingOpen && s.closingChangeable; break;
    case ECommandRule::ChangeNotAlone: r.enabled = s.closingOpen && s.closingChangeable && !s.standAlone; break;
    case ECommandRule::ReportPresent: r.enabled = s.closingOpen && s.annualReport; break;
    case ECommandRule::VouchersPresent: r.enabled = s.closingOpen && s.vouchersPresent; break;
    case ECommandRule::Page: r.enabled = s.activeChild && s.activeWorkPage; break;
    case ECommandRule::None: r.enabled = false; break;
    }
    return r;
}

void FillClosingState(SFrameState& state, const CBokfData& closing, bool userMayWrite)
{
    state.closingOpen = closing.IsOpen();
    // The lock is read from the closing, the permission comes from the caller; either one alone is
    // enough to make the closing unchangeable.
    state.closingChangeable = state.closingOpen && closing.m_closingLocked.GetValue() == 0 && userMayWrite;
    state.regime = closing.m_framework;
    // Choosing digital filing sets digital submission too; a closing without
    // a framework has no digital submission.
    state.digitalFiling = state.closingOpen && closing.m_kFrameworkReport;
    // Tests the framework as well as the flag, so a submission flag still set in a closing with
    // framework 0 has no effect.
    state.digitalSubmission = state.closingOpen && closing.m_framework != 0 && closing.m_digitalReport;
    state.templateVersion = closing.GetTemplateVersion();
    // The cast only makes Hooks() callable on a const closing; the hook is merely asked a question
    // here.
    const IReportDocumentHook* report = const_cast<CBokfData&>(closing).Hooks().report;
    // False without a report hook. It isn't tied to an open closing, which is why the
    // ReportPresent rule tests closingOpen too.
    state.annualReport = report && report->HasReportData();
}

namespace commands
{
namespace
{
using R = ECommandRule;
using M = EFrameMenu;

// Row order is menu order within each menu, and the separator flag belongs to the row below the
// line. Keep each id unique, since a lookup stops at the first match. Several ids may show the
// same page: 33104 from the menu and 32852 without a menu item both lead to 11004.
const std::vector<SFrameCommand> kCommands = {
    // Arkiv
    {33062, M::File, "&Nytt tamrell...|BTNNEW", R::Always},
    {33061, M::File, "&Öppna tamrell...|BTNOPEN", R::Always},
    {57603, M::File, "&Spara\tCtrl+S", R::Open},
    {33123, M::File, "Ta bort &årsredovisning", R::ReportPresent, 0, true},
    {33039, M::File, "Uppdatera saldo från Larnex &Fendral/Pyldra...", R::AccProg, 0, true},
    {33040, M::File, "&Uppdatera saldo från SIE-fil...", R::Change},
    {33036, M::File, "Årsredovisningsmall &från fil...", R::Change, 0, true},
    {33076, M::File, "&Importera från Larnex Ormaro...", R::Change},
    {33093, M::File, "&Balans-/Resultaträkningsmall från fil...", R::Open},
    {33131, M::File, "&Åtgärder från fil...", R::Change},
    {33153, M::File, "&Kund- && levreskontra från Larnex Fendral/Pyldra...", R::AccProg},
    {33041, M::File, "Bokföringsorder till Larnex &Fendral/Pyldra...", R::AccProg, 0, true},
    {33042, M::File, "Bokförings&order till SIE-fil...", R::Open},
    {32886, M::File, "&Saldon till SIE 1...", R::Open},
    {32888, M::File, "Saldon och verifikationer till SIE &4", R::VouchersPresent},
    {33088, M::File, "&Visa bevakningsaktivitet i Larnex Gelvik", R::Open},
    {33044, M::File, "Revisionsunderlag till Larnex &Nodra...", R::Open},
    {33067, M::File, "&Export till Larnex Fjolm/Vadrik/Senla...", R::Open},
    {33090, M::File, "Export till Larnex Fjolm/&Vadrik/Senla...", R::Open},
    {33034, M::File, "&Årsredovisning till textfil...", R::ReportPresent, 0, true},
    {33049, M::File, "E&ngelsk årsredovisning till textfil...", R::ReportPresent},
    {33037, M::File, "&Kontrollbalansräkning till textfil...", R::Open},
    {33035, M::File, "Årsredovisningsmall till &fil...", R::ReportPresent},
    {33092, M::File, "&Balans-/Resultaträkningsmall till fil...", R::Open},
    {33124, M::File, "Å&tgärder till fil...", R::Open},
    {33084, M::File, "S&kicka tamrell...", R::Always, 0, true},
    {33085, M::File, "Ta e&mot tamrell...", R::Always},
    {33056, M::File, "&Utskriftscentral...\tCtrl+Skift+P|PRINTCENTRALBTN", R::Print, 0, true},
    {23350, M::File, "&Funktionsindelad resultatrapport...", R::Print},
    {57606, M::File, "&Skrivarinställningar...", R::Always},
    {33086, M::File, "&Säkerhetskopiera...", R::Always, 0, true},
    {33087, M::File, "&Återställ säkerhetskopia...", R::Always},
    {33066, M::File, "&Procentsatser via internet", R::Always, 0, true},
    {33096, M::File, "&Mallar (ÅR, BR och RR) via internet", R::Always},
    {33095, M::File, "&Uppdatera till senaste årsredovisningsmallen...", R::ArTempl},
    // Arbeta med
    {32803, M::WorkWith, "&Startsida\tF2", R::Always, 10000},
    {33101, M::WorkWith, "&Förstasida", R::Open, 11001, true},
    {33102, M::WorkWith, "&Grunduppgifter", R::Open, 11002},
    {33103, M::WorkWith, "Grunduppgifter &årsredovisning", R::Open, 11003},
    {33104, M::WorkWith, "&Kontoplan och saldon\tCtrl+A", R::Open, 11004},
    {33105, M::WorkWith, "&Balansräkningsmall\tCtrl+I", R::Open, 11005},
    {33106, M::WorkWith, "&Resultaträkningsmall\tCtrl+J", R::Open, navigation::kPageIncomeTemplate},
    {32853, M::WorkWith, "Kopplings&tabell\tCtrl+Q", R::Open},
    {33109, M::WorkWith, "&Förstasida", R::Open, 12001, true},
    {33110, M::WorkWith, "&Bilagor", R::Open, 12002},
    {33111, M::WorkWith, "&Generella åtgärder, Reko/Rex\tCtrl+G", R::Open, 12004},
    {33122, M::WorkWith, "Tamrells&transaktioner\tCtrl+T", R::Open, 12003},
    {33113, M::WorkWith, "&Kontosammanställning\tCtrl+Alt+K", R::Open, 12006},
    {33114, M::WorkWith, "&Förstasida", R::Open, 13001, true},
    {33115, M::WorkWith, "&Årsredovisning\tCtrl+Skift+Å", R::Open, 13002},
    {33158, M::WorkWith, "Åt&gärder årsredovisning, Reko/Rex\tCtrl+Skift+G", R::Open, 13003},
    {33159, M::WorkWith, "Hämta tamrellsrapport från F&AR", R::Always},
    {33160, M::WorkWith, "Hämta tamrellsrapport från &Srf konsulterna ", R::Always},
    {33116, M::WorkWith, "&Förstasida", R::Open, 14001, true},
    {33117, M::WorkWith, "&Tamrellskontroll\tF11|KONTROLL", R::Open, 14002},
    {33135, M::WorkWith, "&Digital signering och inlämning", R::Open, 14004},
    {33119, M::WorkWith, "&Lås && Exportera", R::Open, 14003},
    {33165, M::WorkWith, "&Kontrollbalansräkning", R::Open, 14500, true},
    // Kommando: the first three are the active page's create, change and delete.
    {40800, M::Command, "&Skapa... \tCtrl+N", R::Page},
    {40801, M::Command, "&Ändra uppgifter...\tCtrl+Ä", R::Page},
    {40803, M::Command, "&Ta bort \tCtrl+R", R::Page},
    {45001, M::Command, "Välj &konto...\tCtrl+K", R::Account, 0, true},
    {33032, M::Command, "Sk&apa konto...\tCtrl+Y", R::Open},
    {33018, M::Command, "Visa ko&ntoanalys\tCtrl+D|VISAKONTO", R::OpenNoCheck, 0, true},
    {32867, M::Command, "V&isa resultat|MENU_RESULTAT", R::OpenNoCheck},
    {33053, M::Command, "&Åtgärder balans- och resultatkonton...\tCtrl+Å|ATGARDER", R::Actions, 0, true},
    {45002, M::Command, "&Föreslå tamrellstransaktion...|TRANSAKTION", R::Actions},
    {33033, M::Command, "K&larmarkera\tCtrl+Skift+K|KLAR", R::Actions},
    {33046, M::Command, "T&amrellskontroll...|KONTROLL", R::Open, 0, true},
    // Fönster and Hjälp (the frame base has its own window commands)
    {33098, M::Window, "Visa &navigeringsfönster", R::Nav, 0, true},
    {33055, M::Help, "Arbetsgången i Larnex &Tamrell", R::Always, 0, true},
    {33161, M::Help, "&Checklista för tamrell", R::Always},
    // Without a menu item
    {32852, M::None, "Konto", R::Open, 11004},
    {32860, M::None, "Visa balansrapport\nVisa balansrapport", R::Open},
    {32861, M::None, "Visa resultatrapport\nVisa resultatrapport", R::Open},
    {32883, M::None, "Visa Åtgärder för balans- eller resultatkonton\nÅtgärder", R::Open},
    {32896, M::None, "Visa senast använda bilaga\nSenaste bilaga", R::LastApp},
    {33012, M::None, "", R::Open},
    {33149, M::None, "", R::Always},
    {33013, M::None, "Grunduppgifter", R::Open, 11002},
    {33054, M::None, "Visa åtgärder för resultatkonton", R::Open, 12004},
    {33043, M::None, "Lås aktuellt tamrell", R::Open, 14003},
    // The report group's links to the associations' web pages.
    {13004, M::None, "", R::Always},
    {13005, M::None, "", R::Always},
    {33045, M::None, "Uppdatera från Larnex Gelvik", R::ChangeNotAlone},
    {33023, M::None, "Larnex Gelvik\nLarnex Gelvik", R::NotAlone},
    {33094, M::None, "Min sida", R::Always, navigation::kPageMinSida},
    {33136, M::None, "", R::Open, navigation::kPageIncomeTemplate},
    {33137, M::None, "", R::Open, navigation::kPageIncomeTemplate},
    {33146, M::None, "", R::Open, navigation::kGroupBasic},
    {33145, M::None, "", R::Open, navigation::kGroupClosing},
    {33147, M::None, "", R::Open, navigation::kGroupReport},
    {33144, M::None, "", R::Open, navigation::kGroupFinish},
    {33118, M::None, "Utskriftscentral", R::Open, navigation::kPageStart},
    {33120, M::None, "Export", R::Open, navigation::kPageStart},
    {33121, M::None, "Skicka tamrell", R::Open, navigation::kPageStart},
    {33155, M::None, "Lämna in årsredovisningen till Bolagsverket", R::None},
    {33156, M::None, "Exportera revisionsberättelse till Bolagsverket", R::None},
};
} // namespace

const std::vector<SFrameCommand>& GetFrameCommands()
{
    return kCommands;
}

// Null for an id outside the table. The table is constant and lives as long as the program, so the
// pointer may be kept.
const SFrameCommand* FindFrameCommand(int id)
{
    for (const SFrameCommand& command : kCommands)
        if (command.id == id)
            return &command;
    return nullptr;
}

// An unknown id and a command that runs instead of showing a page both give 0; use
// FindFrameCommand to tell them apart.
int PageOfCommand(int id, int incomeStatementKind)
{
    const SFrameCommand* command = FindFrameCommand(id);
    if (!command)
        return 0;
    // In the table this page id serves as a marker for "the template page of the current kind".
    // Commands 33106, 33136 and 33137 carry it, and the kind passed in settles the page at each
    // call.
    if (command->pageId == navigation::kPageIncomeTemplate)
        return navigation::IncomeTemplatePage(incomeStatementKind);
    return command->pageId;
}

namespace
{
// One sub-menu of "Arbeta med" with the commands that belong in it.
struct SWorkWithGroup
{
    const char* title;
    std::vector<int> ids;
};
// Ids here must match the WorkWith rows of the command table. A row added there but not here ends
// up directly in the menu, as 32803 and 33165 do.
const std::vector<SWorkWithGroup>& WorkWithGroups()
{
    static const std::vector<SWorkWithGroup> groups = {
        {"S&tart", {33101, 33102, 33103, 33104, 33105, 33106, 32853}},
        {"&Tamrell", {33109, 33110, 33111, 33122, 33113}},
        {"&Årsredovisning", {33114, 33115, 33158, 33159, 33160}},
        {"&Färdigställ", {33116, 33117, 33135, 33119}},
    };
    return groups;
}
} // namespace

// Searches by id without looking at the command's menu, so ids of other menus, such as 33062, give
// null as well.
const char* WorkWithSubMenuOf(int id)
{
    for (const SWorkWithGroup& group : WorkWithGroups())
        for (int member : group.ids)
            if (member == id)
                return group.title;
    return nullptr;
}

const std::vector<const char*>& WorkWithSubMenus()
{
    // Built once from the groups on the first call. The titles are the same pointers
    // WorkWithSubMenuOf returns, so a command can be matched to its sub-menu by address.
    static const std::vector<const char*> titles = [] {
        std::vector<const char*> list;
        for (const SWorkWithGroup& group : WorkWithGroups())
            list.push_back(group.title);
        return list;
    }();
    return titles;
}

const char* MenuTitle(EFrameMenu menu)
{
    // Without a default label, a compiler that warns about unhandled enum values can point out a
    // menu added later.
    switch (menu)
    {
    case EFrameMenu::File: return "&Arkiv";
    case EFrameMenu::WorkWith: return "Ar&beta med";
    case EFrameMenu::Command: return "&Kommando";
    case EFrameMenu::Window: return "&Fönster";
    case EFrameMenu::Help: return "&Hjälp";
    // Gives an empty title rather than null, so callers can use the result as a string unchecked.
    case EFrameMenu::None: break;
    }
    return "";
}
} // namespace commands
