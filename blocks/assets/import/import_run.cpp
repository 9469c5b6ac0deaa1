/*
 * Runs the import of an asset register from file to finished appendices. Import opens and checks
 * the source, Collect spreads the assets over lists and makes one creator for each group that will
 * become appendices, and the user's ticks decide which creators and tax rules go on to
 * CreateBlocks. The choice rows are tied to creators and rules by position alone, so RuleRow,
 * ChoiceRows and ApplyChoice must keep the same order. The host makes, marks and removes the
 * appendices, and earlier imported ones are removed only after the new ones exist.
 */
#include "blocks/assets/import/import_run.h"

#include <algorithm>
#include <set>

#include "util/file/message_box.h"

namespace
{
constexpr char kNothing[] = "Det fanns inget att importera.";
// Import recognises a complete success by this text at the start of the report, so CreateBlocks
// must return it first and only when nothing failed or was refused.
constexpr char kDone[] = "Import från Larnex Ormaro klar";
constexpr char kCannotFill[] = " (bilagan kan inte fyllas av importen)";

bool TypeIs(const CImportValues& asset, const char* type) { return CXMLReader::TextIs(asset.depreciationType, type); }

// The titles of the 022 groups by their code.
struct SScheduleTitle
{
    const char* code;
    const char* title;
};
constexpr SScheduleTitle kScheduleTitles[] = {
    {"022.A", "Skattem avskr skogsvägar före tax 84"},   {"022.B", "Skattem avskr markanl före 900701"},
    {"022.C", "Skattem avskr maskutr hyrfast f 900701"}, {"022.E", "Skattem avskr täckdiken skogsv e 1982"},
    {"022.F", "Skattem avskr markanl fr o m 900701"},
};
} // namespace

// Type and asset account together define a group: two purchases on different accounts get separate
// creators and so separate appendices.
bool CBlk2Create::Matches(int typeIndex, const CImportValues& asset) const
{
    return typeIndex == GetTypeIndex() && asset.Account(kAssetAccount) == GetAccount();
}

bool CBlk2Create022::Matches(int typeIndex, const CImportValues& asset) const
{
    return CBlk2Create::Matches(typeIndex, asset) && m_first &&
           CXMLReader::TextIs(asset.appendixCode, m_first->appendixCode);
}

// A code outside the table gives an empty title.
std::string CBlk2Create022::GetTitle() const
{
    for (const SScheduleTitle& entry : kScheduleTitles)
        if (m_first && CXMLReader::TextIs(m_first->appendixCode, entry.code))
            return entry.title;
    return {};
}

// Takes away one surrounding pair of single quotes and leaves other texts as they are. A lone
// quote is both front and back and gives an empty title.
std::string UnquotedTitle(const std::string& title)
{
    if (!title.empty() && title.front() == '\'' && title.back() == '\'')
        return title.size() == 1 ? std::string() : title.substr(1, title.size() - 2);
    return title;
}

CImportAnl::CImportAnl(IAssetImportHost& host, ChooseFunction choose) : m_host(host), m_choose(std::move(choose)) {}

CImportAnl::~CImportAnl() = default;

bool CImportAnl::Open(const std::string& pathOrText)
{
    // The dates are fetched before the reader starts, because both its checks and the later tests
    // in WithinYear and Collect depend on them.
    m_dates = m_host.Dates();
    m_reader.SetFromText(m_fromText);
    m_reader.SetDates(m_dates);
    if (!m_reader.Init(pathOrText))
    {
        PMessageBoxWarning(InvalidRegisterFileText(m_reader.SourceName(), 1), std::string("OK"));
        return false;
    }
    // The checks run in this order and stop at the first that fails. CheckAssetWarning has the
    // opposite sense to its neighbours: true ends the import.
    return m_reader.CheckRoot() && !m_reader.CheckAssetWarning() && m_reader.CheckFiscalYear();
}

// Both ends count as inside: with a year of 1 January to 31 December, a sale on 31 December
// belongs to it. A missing start or closing date leaves that end open, while an empty or
// unreadable text is never within the year.
bool CImportAnl::WithinYear(const std::string& dateText) const
{
    CPDate date(EDateInit::Unset);
    if (dateText.empty() || !date.Parse(dateText) || !date.HasValue())
        return false;
    if (m_dates.fiscalStart.HasValue() && date.GetDayNumber() < m_dates.fiscalStart.GetDayNumber())
        return false;
    return !m_dates.closingDate.HasValue() || date.GetDayNumber() <= m_dates.closingDate.GetDayNumber();
}

// Every list gets a record of its own, so an asset in three lists has three records, each with the
// creator of its group. The creator is given the record's address, which stays the same when the
// unique_ptr moves into the list and again in SortAssets.
void CImportAnl::Add(int list, int typeIndex, CXMLReader::Node element)
{
    auto record = std::make_unique<CImportValues>(element);
    record->creator = GetCreator(typeIndex, *record);
    m_lists[static_cast<std::size_t>(list)].push_back(std::move(record));
}

// Returns the group the asset belongs to and makes it at the first asset that needs it. The order
// of first need therefore becomes the order of the choice rows and of creation. The returned
// pointer survives growth of m_creators, since the vector holds unique_ptrs.
CBlk2Create* CImportAnl::GetCreator(int typeIndex, CImportValues& asset)
{
    for (const auto& creator : m_creators)
        if (creator->Matches(typeIndex, asset))
            return creator.get();
    std::unique_ptr<CBlk2Create> made;
    switch (typeIndex)
    {
    case kImportPurchaseType: made = std::make_unique<CBlk2Create017>(&asset); break;
    case kImportDisposalType: made = std::make_unique<CBlk2Create018>(&asset); break;
    case kImportScheduleType: made = std::make_unique<CBlk2Create022>(&asset); break;
    case kImportPlanType: made = std::make_unique<CBlk2Create022p>(&asset); break;
    case kImportBuildingType: made = std::make_unique<CBlk2Create022d>(&asset); break;
    default: return nullptr;
    }
    m_creators.push_back(std::move(made));
    return m_creators.back().get();
}

// The tests are independent, so one asset can land in several lists. A machine of type
// "Maskiner/inventarier" bought and sold within the year goes to purchases, disposals and plan.
void CImportAnl::Collect()
{
    for (CXMLReader::Node element = m_reader.GetNextAsset(nullptr); element; element = m_reader.GetNextAsset(element))
    {
        const CImportValues probe(element);
        const CPDate acquired = probe.AcquisitionDate();
        // An asset with no usable acquisition date, or acquired after the closing date, is left
        // out of all lists, disposals included.
        if (!acquired.HasValue() ||
            (m_dates.closingDate.HasValue() && acquired.GetDayNumber() > m_dates.closingDate.GetDayNumber()))
            continue;
        // Assets that are not depreciated are kept out of the purchases only; their sale within
        // the year is still collected below.
        if (!TypeIs(probe, "Ej avskrivningsbar") && WithinYear(probe.acquisitionDate))
            Add(kPurchases, kImportPurchaseType, element);
        if (WithinYear(probe.disposalDate))
            Add(kDisposals, kImportDisposalType, element);
        const std::pair<int, const char*> schedules[] = {{k022A, "022.A"}, {k022B, "022.B"}, {k022C, "022.C"}};
        for (const auto& [list, code] : schedules)
            if (CXMLReader::TextIs(probe.appendixCode, code))
                Add(list, kImportScheduleType, element);
        if (TypeIs(probe, "Fastigheter") || TypeIs(probe, "Byggnader"))
            Add(kBuildings, kImportBuildingType, element);
        // These codes are tested after the buildings, so when one asset opens both groups the
        // building group comes first among the creators.
        const std::pair<int, const char*> later[] = {{k022E, "022.E"}, {k022F, "022.F"}};
        for (const auto& [list, code] : later)
            if (CXMLReader::TextIs(probe.appendixCode, code))
                Add(list, kImportScheduleType, element);
        for (const char* type : {"Maskiner/inventarier", "Patent mm", "Anläggningsdjur", "Immateriella, skattemässiga",
                                 "Immateriella, ej skattemässiga"})
            if (TypeIs(probe, type))
            {
                Add(kPlan, kImportPlanType, element);
                // One plan record for an asset is enough, whichever type matched.
                break;
            }
    }
    for (CXMLReader::Node element = m_reader.GetNextTaxRule(nullptr); element;
         element = m_reader.GetNextTaxRule(element))
    {
        const std::string type = CXMLReader::GetAttribute(element, "RAPPORTTYP");
        const char* const names[3] = {"Maskiner/Inventarier", "Patent mm", "Total"};
        // The position in names is the rule's kind, so the texts must follow the order of
        // CImportTaxRule::EKind.
        for (int kind = 0; kind < 3; ++kind)
            if (CXMLReader::TextIs(type, names[kind]))
                Rule(kind).Read(element);
    }
}

bool CImportAnl::HasSomething() const
{
    for (const auto& list : m_lists)
        if (!list.empty())
            return true;
    return m_rules[0].read || m_rules[1].read || m_rules[2].read;
}

// Sorts each list by acquisition date with a stable insertion: a record goes in front of the first
// one with a later date, so equal dates keep the order of the register. With 3 March (a), 1
// February and 3 March (b) the result is February, a, b. The creators keep their order.
void CImportAnl::SortAssets()
{
    for (auto& list : m_lists)
    {
        std::vector<std::unique_ptr<CImportValues>> sorted;
        for (auto& record : list)
        {
            const CPDate date = record->AcquisitionDate();
            auto at = std::find_if(sorted.begin(), sorted.end(), [&](const std::unique_ptr<CImportValues>& placed) {
                const CPDate other = placed->AcquisitionDate();
                return date.HasValue() && other.HasValue() && other.GetDayNumber() > date.GetDayNumber();
            });
            sorted.insert(at, std::move(record));
        }
        list = std::move(sorted);
    }
}

// The choice rows and the list of failures use this same text, so a failed group can be recognised
// from the dialog.
std::string CImportAnl::DescribeCreator(const CBlk2Create& creator) const
{
    const int account = creator.GetAccount();
    if (m_host.AccountExists(account))
        return "'" + creator.GetTitle() + "' Konto " + std::to_string(account) + " '" + m_host.AccountName(account) +
               "'";
    return "'" + creator.GetTitle() + "' Konto " + std::to_string(account) + " saknas i kontoplanen";
}

// Rule rows follow all creator rows, and a rule that was not read takes no row. With four creators
// and only machinery and total read, machinery is row 4, total is row 5 and patents gives -1.
int CImportAnl::RuleRow(int kind) const
{
    if (!Rule(kind).read)
        return -1;
    int row = static_cast<int>(m_creators.size());
    for (int k = 0; k < kind; ++k)
        row += Rule(k).read ? 1 : 0;
    return row;
}

std::vector<CImportChoiceRow> CImportAnl::ChoiceRows() const
{
    std::vector<CImportChoiceRow> rows;
    for (const auto& creator : m_creators)
    {
        const bool fillable = m_host.CanFill(creator->GetTypeIndex());
        // A group starts ticked only if the host can fill its type and its account exists. The
        // other groups still get a row, as leaving one out would shift all rows after it.
        rows.push_back({DescribeCreator(*creator) + (fillable ? "" : kCannotFill),
                        fillable && creator->selected && m_host.AccountExists(creator->GetAccount())});
    }
    for (int kind = 0; kind < 3; ++kind)
        if (Rule(kind).read)
            rows.push_back({Rule(kind).Describe(), Rule(kind).selected});
    // The total only when neither part is ticked.
    const int total = RuleRow(CImportTaxRule::kTotal);
    // Counting the total beside one of its parts would take the same depreciation twice, so a
    // ticked part clears it.
    if (total >= 0)
        for (int kind : {0, 1})
            if (const int row = RuleRow(kind); row >= 0 && rows[static_cast<std::size_t>(row)].ticked)
                rows[static_cast<std::size_t>(total)].ticked = false;
    return rows;
}

// Keeps the total and its two parts from being ticked together. Only a new tick has an effect;
// unticking changes no other row.
void CImportAnl::OnCheckChange(std::vector<CImportChoiceRow>& rows, int row) const
{
    if (row < 0 || row >= static_cast<int>(rows.size()) || !rows[static_cast<std::size_t>(row)].ticked)
        return;
    // RuleRow gives -1 for a rule that was not read, and the range check makes that harmless here.
    auto untick = [&rows](int r) {
        if (r >= 0 && r < static_cast<int>(rows.size()))
            rows[static_cast<std::size_t>(r)].ticked = false;
    };
    const int total = RuleRow(CImportTaxRule::kTotal);
    if (row == RuleRow(CImportTaxRule::kMachinery) || row == RuleRow(CImportTaxRule::kPatents))
        untick(total);
    else if (row == total)
    {
        untick(RuleRow(CImportTaxRule::kMachinery));
        untick(RuleRow(CImportTaxRule::kPatents));
    }
}

// Reads the ticks back in the order ChoiceRows wrote them. If rows is too short, the creators and
// rules left over count as not chosen.
void CImportAnl::ApplyChoice(const std::vector<CImportChoiceRow>& rows)
{
    std::size_t row = 0;
    for (auto& creator : m_creators)
        creator->selected = row < rows.size() && rows[row++].ticked;
    for (int kind = 0; kind < 3; ++kind)
        if (Rule(kind).read)
            Rule(kind).selected = row < rows.size() && rows[row++].ticked;
}

// Tells which list a block of this type takes its assets from, the code being needed only for the
// schedules. The pairs must agree with those in Collect. Other types and unknown codes give -1.
int CImportAnl::ListOfBlock(int typeIndex, const std::string& code)
{
    switch (typeIndex)
    {
    case kImportPurchaseType: return kPurchases;
    case kImportDisposalType: return kDisposals;
    case kImportBuildingType: return kBuildings;
    case kImportPlanType: return kPlan;
    case kImportScheduleType:
        for (const auto& [list, name] : std::initializer_list<std::pair<int, const char*>>{
                 {k022A, "022.A"}, {k022B, "022.B"}, {k022C, "022.C"}, {k022E, "022.E"}, {k022F, "022.F"}})
            if (CXMLReader::TextIs(code, name))
                return list;
        return -1;
    default: return -1;
    }
}

// Makes as many appendices as the group's assets need and tells whether at least one was made. A
// group can both count as made and stand among the failures, when a later block could not be
// created or took nothing.
bool CImportAnl::CreateGroup(CBlk2Create& creator, std::vector<std::string>& failures,
                             std::vector<std::string>& refused)
{
    const int account = creator.GetAccount();
    // Asked again here because a row that began unticked may have been ticked by the user.
    if (!m_host.CanFill(creator.GetTypeIndex()))
    {
        failures.push_back(DescribeCreator(creator));
        return false;
    }
    if (!m_host.HasMainAppendix(account))
    {
        PMessageBoxWarning("Konto " + std::to_string(account) + " fanns inte på någon huvudbilaga.",
                           std::string("OK"));
        failures.push_back(DescribeCreator(creator));
        return false;
    }
    bool made = false;
    int position = 0;
    // ImportRows moves position on to where the next block must continue and sets -1 when all
    // assets are placed. The sequence 0, 12, -1 makes two blocks.
    while (position != -1)
    {
        IAssetImportTarget* block =
            m_host.CreateBelowAccount(creator.GetTypeIndex(), account, UnquotedTitle(creator.GetTitle()), creator.GetCode());
        if (!block)
        {
            failures.push_back(DescribeCreator(creator));
            break;
        }
        made = true;
        block->SetImported(true);
        m_host.SetImportFlag(*block, true);
        const int before = position;
        block->ImportRows(creator, *this, position);
        for (std::string& line : block->TakeRefused())
            refused.push_back(std::move(line));
        // The import flag is on only while rows are brought in, whereas SetImported is not taken
        // back.
        m_host.SetImportFlag(*block, false);
        m_host.SetModified(*block);
        // A block that takes nothing would be followed by another that
        // takes nothing as well.
        if (position != -1 && position <= before)
        {
            failures.push_back(DescribeCreator(creator));
            break;
        }
    }
    return made;
}

std::string CImportAnl::CreateBlocks()
{
    // Must be taken before anything is created; afterwards the list could hold this run's own
    // appendices, and the removal below would take them too.
    const std::vector<std::pair<int, int>> earlier = m_host.ImportedAppendices();
    std::set<int> madeTypes;
    std::vector<std::string> failures, refused;
    bool chosen = false;
    for (auto& creator : m_creators)
    {
        if (!creator->selected)
            continue;
        chosen = true;
        if (CreateGroup(*creator, failures, refused))
            madeTypes.insert(creator->GetTypeIndex());
    }
    for (int kind = 0; kind < 3; ++kind)
    {
        CImportTaxRule& rule = Rule(kind);
        if (!rule.read || !rule.selected)
            continue;
        chosen = true;
        // Describe puts the name in quotes for messages, and they must not become part of the
        // title.
        IAssetImportTarget* block = m_host.CreateTaxRuleAppendix(UnquotedTitle(rule.Describe()));
        if (!block)
        {
            failures.push_back(rule.Describe());
            continue;
        }
        block->SetImported(true);
        block->ImportTaxRule(rule);
        m_host.NotifyParent(*block);
        m_host.SetModified(*block);
        // All tax rules share one type, so making any one of them lets every earlier imported tax
        // rule appendix go.
        madeTypes.insert(kImportTaxRuleType);
    }
    if (!chosen)
        return "Inga bilagor valdes. Inget har ändrats.";
    // An earlier imported appendix goes only when this run made one of its
    // kind: what could not be made again is kept.
    bool kept = false;
    for (const auto& [type, id] : earlier)
    {
        // Only the type is compared, not the account: one new purchase appendix is enough for all
        // earlier imported purchase appendices to be removed.
        if (madeTypes.count(type))
            m_host.RemoveAppendix(type, id);
        else
            kept = true;
    }
    if (!madeTypes.empty())
        m_host.Renumber();
    const std::string keptNote =
        kept ? "\n\nTidigare importerade bilagor av slag som inte skapades på nytt finns kvar." : "";
    std::string refusedNote;
    if (!refused.empty())
    {
        refusedNote = "\n\nDessa tillgångar kunde inte föras in på bilagorna:";
        for (const std::string& line : refused)
            refusedNote += "\n" + line;
    }
    // Kept appendices do not make the import incomplete, so the note about them follows the
    // success text.
    if (failures.empty() && refused.empty())
        return kDone + keptNote;
    if (failures.empty())
        return std::string("Importen från Larnex Ormaro är klar, men alla tillgångar kom inte med.") + refusedNote +
               keptNote;
    // Only the second wording contains "är klar", which Import looks for to tell a partly
    // successful run from one that made nothing.
    std::string text = madeTypes.empty() ? "Importen från Larnex Ormaro skapade inga bilagor. Dessa kunde inte skapas:"
                                         : "Importen från Larnex Ormaro är klar, men dessa bilagor kunde inte skapas:";
    for (const std::string& failure : failures)
        text += "\n" + failure;
    return text + refusedNote + keptNote;
}

// Nothing is created or removed before the user has confirmed the choice, so every return of false
// up to that point leaves the appendices as they were.
bool CImportAnl::Import(const std::string& pathOrText)
{
    if (!Open(pathOrText))
        return false;
    Collect();
    if (!HasSomething())
    {
        PMessageBoxWarning(kNothing, std::string("OK"));
        return false;
    }
    // The total starts unticked.
    if (Rule(CImportTaxRule::kTotal).read)
        Rule(CImportTaxRule::kTotal).selected = false;
    // Sorting comes before creation because ImportRows continues by position over several blocks,
    // and the order must not change between them.
    SortAssets();
    std::vector<CImportChoiceRow> rows = ChoiceRows();
    if (!m_choose || !m_choose(*this, rows))
        return false;
    ApplyChoice(rows);
    const std::string report = CreateBlocks();
    const bool done = report.rfind(kDone, 0) == 0;
    if (done)
        PMessageBoxInfo(report, std::string("OK"));
    else
        PMessageBoxWarning(report, std::string("OK"));
    // A partly successful import also returns true although its report is shown as a warning. A
    // run with nothing chosen, or with no appendix made and some that failed, returns false.
    return done || report.find("är klar") != std::string::npos;
}
