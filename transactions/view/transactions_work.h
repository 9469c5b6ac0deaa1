#pragma once

#include <functional>

// The navigation pages of this area: the closing transactions, the general
// action list and the annual report's action list.
inline constexpr int kTransPageId = 12003;
inline constexpr int kGeneralActionsPageId = 12004;
inline constexpr int kAnnualActionsPageId = 13003;
// The income statement by function.
inline constexpr int kRRFunkPageId = 11007;
// Their dialog templates.
inline constexpr int kTransPageTemplate = 109;
inline constexpr int kActionsPageTemplate = 174;
// The note edit of an action list.
inline constexpr int kActionsNoteId = 1665;

// The main frame's commands of this area.
inline constexpr int kCmdTransPage = 33122;      // "Tamrells&transaktioner"
inline constexpr int kCmdGeneralActions = 33111; // "&Generella åtgärder, Reko/Rex"
inline constexpr int kCmdAnnualActions = 33158;  // "Åt&gärder årsredovisning, Reko/Rex"
inline constexpr int kCmdKontoAnalys = 33018;    // "Visa ko&ntoanalys"
inline constexpr int kCmdAppendixActions = 33053; // "&Åtgärder balans- och resultatkonton..."
// The page commands "&Skapa..." and "&Ta bort".
inline constexpr int kCmdCreate = 40800;
inline constexpr int kCmdRemove = 40803;

#include <memory>
#include <string>
#include <vector>

#include "transactions/vouchers/trans_booking.h"

class wxWindow;

class CBlk000;
class CBokfData;
class IRRFunkStatement;
struct CRRFunkPageContext;

// The main appendix chosen in the appendix list, for "&Åtgärder balans- och
// resultatkonton..." (the appendix view sets it; null: none is chosen).
void SetSelectedMainAppendixSource(std::function<CBlk000*()> source);

// The income statement by function of the open closing for its page, and
// the page's ties to the program (the report values set them; without a
// statement the page cannot be shown). Without `context` the page changes
// what an open, unlocked closing allows and marks it changed.
using RRFunkStatementSource = std::function<std::unique_ptr<IRRFunkStatement>(CBokfData&)>;
using RRFunkContextSource = std::function<CRRFunkPageContext(CBokfData&)>;
void SetRRFunkStatementSource(RRFunkStatementSource statement, RRFunkContextSource context = nullptr);

// Whether the first change of a stored closing transaction on its page asks
// "Starta redigering?" first: the program's setting, read at each change.
// Without it nothing is asked.
void SetStartEditQuestionSetting(std::function<bool()> ask);

// The booking dialog ("Tamrellstransaktion") over the open closing's
// closing transactions, filled with proposed rows and their text; while a
// transaction is being edited on its page the user is told to finish it
// first. True when the rows were saved as a new transaction or added to one.
bool BookProposal(wxWindow* parent, const std::vector<BookingEntry>& entries, const std::string& text);

// Whether the closing-transactions page is shown with a transaction whose
// change is not saved yet (exports wait for it).
bool IsTransactionEditPending();

// Registers the pages and commands of the closing transactions, actions and analyses with the main frame's work
// registry (ui/frame/work_registry.h); the program calls it once at start-up.
void RegisterTransactionsWork();
