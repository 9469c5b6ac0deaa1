/*
 * Keeps the heading tree of a report and decides which body each heading shows. A heading owns its
 * sub-headings, the alternatives on offer, one active alternative and at most one saved
 * alternative. Choosing an alternative copies it into the active slot, so edits made there leave
 * the offered one as it was. Which alternative is the default depends on the regime, company form
 * and conditions taken from the report closing. Searches give -1 on a miss, and the index-based
 * methods turn that into null or false, so the two can be chained without a check between them.
 */
#include "report/model/report_rub.h"

#include "report/model/rep_tabell.h"
#include "report/model/rep_visitor.h"
#include "report/model/report_closing.h"
#include "util/value/char_case.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kStrStateMark = 63055;    // "%s¤"
constexpr int kStrModifiedMark = 63054; // "%s*"
const char* const kAuditNoteDocId = "_NotRapportOmArsredovisningen";

// Replaces only the first "%s": "%s*" with "Intro" gives "Intro*". The value is put in as it
// stands, so a "%s" inside a name is not expanded. A pattern without "%s" comes back alone and the
// value is dropped.
std::string FillPercentS(const std::string& pattern, const std::string& value)
{
    const std::size_t pos = pattern.find("%s");
    if (pos == std::string::npos)
        return pattern;
    return pattern.substr(0, pos) + value + pattern.substr(pos + 2);
}

// On duplicate names the first match in list order wins. The entries are dereferenced unchecked,
// so the list must hold no null pointers.
template <class T> int IndexByName(const std::vector<std::unique_ptr<T>>& list, const std::string& name)
{
    for (std::size_t i = 0; i < list.size(); ++i)
    {
        if (list[i]->HasName(name))
            return static_cast<int>(i);
    }
    return -1;
}
} // namespace

std::string FormatNoteCaption(const CReportRub& heading, const std::string& text, bool swedish)
{
    const std::string word = swedish ? "Not" : "Note";
    // A note without a number (left out of the printout, or not numbered
    // yet) shows its title alone: "Not 0" would name a note that is not there.
    const bool numbered = heading.m_noteNumber > 0;
    // The audit note is handled before the prefix removal below, so its text is kept whole and
    // joined with " - " instead of two spaces.
    if (TextEqualsNoCase(heading.GetDocId(), kAuditNoteDocId))
        return numbered ? word + " " + std::to_string(heading.m_noteNumber) + " - " + text : text;
    std::string rest = text;
    const std::string prefix = word + " ";
    // Removes a leading word that the caption is about to add itself. With number 3 and the text
    // "NOT Leasing" the match ends at offset 4, leaving "Leasing" and the caption "Not 3
    // Leasing"; without this step the word would stand there twice.
    if (MatchPrefixNoCase(rest, prefix) != std::string::npos)
        rest = rest.substr(MatchPrefixNoCase(rest, prefix));
    return numbered ? prefix + std::to_string(heading.m_noteNumber) + "  " + rest : rest;
}

// ---- CRepRubIter -----------------------------------------------------------

CReportRub* CRepRubIter::First()
{
    m_index = 0;
    return Current();
}

// The cursor keeps an index into the live list, not a pointer to a heading. If the current heading
// is removed, its follower moves into the same index and a call to Next then skips it. Past the
// end the result is null.
CReportRub* CRepRubIter::Next()
{
    ++m_index;
    return Current();
}

CReportRub* CRepRubIter::Current() const
{
    return IsValid() ? (*m_list)[m_index].get() : nullptr;
}

// Covers a cursor that was never attached as well as one that has run past the end; Current relies
// on it before indexing.
bool CRepRubIter::IsValid() const
{
    return m_list && m_index >= 0 && m_index < static_cast<int>(m_list->size());
}

// ---- CReportAlt ------------------------------------------------------------

CReportAlt::CReportAlt(const std::string& name) : CReportItem(name) {}

CReportAlt::CReportAlt(int stringId) : CReportItem(stringId) {}

// Deep copy: each part is cloned, so the two alternatives share no texts or tables. The part's
// kind decides which concrete class is built, since the list only knows the common base type. A
// new kind of part needs its own branch here, or it would be cast to CRepText.
CReportAlt::CReportAlt(const CReportAlt& other)
    : CReportItem(other), m_regimeMarker(other.m_regimeMarker), m_k2NoDefault(other.m_k2NoDefault),
      m_k3NoDefault(other.m_k3NoDefault), m_k2Only(other.m_k2Only), m_k3Only(other.m_k3Only),
      m_xbrlAlternative(other.m_xbrlAlternative), m_xbrlNoExport(other.m_xbrlNoExport),
      m_version(other.m_version), m_companyForm(other.m_companyForm)
{
    for (const auto& part : other.m_parts)
    {
        std::unique_ptr<CRepAltItem> copy;
        if (part->IsTable())
            copy = std::make_unique<CRepTabell>(static_cast<const CRepTabell&>(*part));
        else
            copy = std::make_unique<CRepText>(static_cast<const CRepText&>(*part));
        // The part takes the data flag of the alternative that now owns it, as it does in Insert.
        copy->SetDataFlag(m_data);
        m_parts.push_back(std::move(copy));
        SetModified();
    }
}

CReportAlt::~CReportAlt() = default;

std::string CReportAlt::GetTitle(bool decorated)
{
    if (!decorated)
        return m_name;
    m_title = m_name;
    // The marks are nested in this order: with both flags set and the patterns noted at the
    // constants, "Intro" becomes "Intro¤" and then "Intro¤*". The undecorated title leaves m_title
    // untouched.
    if (m_state)
        m_title = FillPercentS(LoadResString(kStrStateMark), m_title);
    if (m_modified)
        m_title = FillPercentS(LoadResString(kStrModifiedMark), m_title);
    return m_title;
}

// A change may be recorded in a part alone, so the parts are asked when the alternative's own flag
// is clear. The first modified part ends the search and is passed on to the alternative through
// SetModified, which means that this query can change state.
bool CReportAlt::IsModified()
{
    if (m_modified)
        return true;
    for (const auto& part : m_parts)
    {
        if (part->IsModified())
        {
            SetModified();
            return true;
        }
    }
    return false;
}

void CReportAlt::MarkModified()
{
    CReportElement::MarkModified();
}

// Reaches only the parts present now. InsertNewText and InsertNewTable therefore switch tracking
// on for the parts they make later.
void CReportAlt::StartTracking()
{
    m_tracking = 1;
    for (const auto& part : m_parts)
        part->SetTracking(1);
}

// Does no range check: the callers must ensure that 0 <= at <= part count, and the part must not
// be null.
bool CReportAlt::Insert(int at, std::unique_ptr<CRepAltItem> part)
{
    part->SetDataFlag(m_data);
    m_parts.insert(m_parts.begin() + at, std::move(part));
    SetModified();
    return true;
}

int CReportAlt::AddText(std::unique_ptr<CRepText> part)
{
    InsertText(GetPartCount(), std::move(part));
    return GetPartCount() - 1;
}

int CReportAlt::AddTable(std::unique_ptr<CRepTabell> part)
{
    InsertTable(GetPartCount(), std::move(part));
    return GetPartCount() - 1;
}

// The part is taken by rvalue reference so that a rejected index leaves it with the caller;
// ownership moves only once the position is accepted. An index equal to the part count appends.
bool CReportAlt::InsertText(int at, std::unique_ptr<CRepText>&& part)
{
    if (at < 0 || at > GetPartCount())
        return false;
    return Insert(at, std::move(part));
}

bool CReportAlt::InsertTable(int at, std::unique_ptr<CRepTabell>&& part)
{
    if (at < 0 || at > GetPartCount())
        return false;
    return Insert(at, std::move(part));
}

// Unlike InsertText, an index out of range is no error here: the new part goes last. With three
// parts, -1, 3 and 9 all become 3.
bool CReportAlt::InsertNewText(int at)
{
    if (at < 0 || at >= GetPartCount())
        at = GetPartCount();
    auto text = std::make_unique<CRepText>();
    if (m_tracking)
        text->SetTracking(1);
    return InsertText(at, std::move(text));
}

bool CReportAlt::InsertNewTable(int at)
{
    if (at < 0 || at >= GetPartCount())
        at = GetPartCount();
    auto table = std::make_unique<CRepTabell>(1);
    table->SetDataFlag(m_data);
    if (m_tracking)
        table->StartTracking();
    return InsertTable(at, std::move(table));
}

bool CReportAlt::RemovePartAt(int i)
{
    if (i < 0 || i >= GetPartCount())
        return false;
    m_parts.erase(m_parts.begin() + i);
    SetModified();
    return true;
}

// Looks at the first part only and gives null when that is a table, even if texts follow. Calling
// this and TakeFirstTable in turn empties the alternative in display order, and the caller owns
// what it gets.
std::unique_ptr<CRepText> CReportAlt::TakeFirstText()
{
    if (m_parts.empty() || m_parts[0]->IsTable())
        return nullptr;
    // The kind was checked above, which makes the downcast valid. Releasing leaves a null slot in
    // the list, so the erase must follow at once: other methods dereference each part without a
    // check.
    std::unique_ptr<CRepText> text(static_cast<CRepText*>(m_parts[0].release()));
    m_parts.erase(m_parts.begin());
    return text;
}

std::unique_ptr<CRepTabell> CReportAlt::TakeFirstTable()
{
    if (m_parts.empty() || !m_parts[0]->IsTable())
        return nullptr;
    std::unique_ptr<CRepTabell> table(static_cast<CRepTabell*>(m_parts[0].release()));
    m_parts.erase(m_parts.begin());
    return table;
}

bool CReportAlt::IsTextAt(int i) const
{
    const CRepAltItem* part = GetPart(i);
    return part && !part->IsTable();
}

bool CReportAlt::IsTableAt(int i) const
{
    const CRepAltItem* part = GetPart(i);
    return part && part->IsTable();
}

// Compares the names and the parts pairwise, so the same parts in another order are unequal.
// Tables are compared with IsSameLayout and texts with IsEqual. Regime marker, company form and
// the other settings of the alternative play no part.
bool CReportAlt::IsEqualContent(const CReportAlt& other) const
{
    if (m_name != other.m_name || GetPartCount() != other.GetPartCount())
        return false;
    for (int i = 0; i < GetPartCount(); ++i)
    {
        const CRepAltItem& a = *m_parts[i];
        const CRepAltItem& b = *other.m_parts[i];
        // The kinds must agree before the casts below, which pick the type of both parts from the
        // first one alone.
        if (a.GetKind() != b.GetKind())
            return false;
        if (a.IsTable())
        {
            if (!static_cast<const CRepTabell&>(a).IsSameLayout(static_cast<const CRepTabell&>(b)))
                return false;
        }
        else if (!static_cast<const CRepText&>(a).IsEqual(static_cast<const CRepText&>(b)))
        {
            return false;
        }
    }
    return true;
}

void CReportAlt::Accept(CRepVisitorBase& visitor)
{
    visitor.VisitAlt(*this);
}

// ---- CReportRub ------------------------------------------------------------

CReportRub::CReportRub(const std::string& text) : CReportItem(text)
{
    m_noteDef.SetOwner(this);
}

// Copies the heading with its active, saved and offered alternatives, all as separate objects. A
// given onlySubHeading limits the copy to that direct child, compared by address, so it must point
// into the source itself. It has no effect when withSubHeadings is false.
CReportRub::CReportRub(const CReportRub& source, bool withSubHeadings, const CReportRub* onlySubHeading)
    : CReportItem(source), m_level(source.m_level), m_noteFlag(source.m_noteFlag),
      m_noteNumber(source.m_noteNumber), m_pageBreak(source.m_pageBreak), m_font(source.m_font),
      m_size(source.m_size), m_bold(source.m_bold), m_italic(source.m_italic), m_underline(source.m_underline),
      m_placement(source.m_placement), m_showPageHeader(source.m_showPageHeader),
      m_showPageNumber(source.m_showPageNumber), m_restartPageNumbering(source.m_restartPageNumbering),
      m_linkAltIndex(source.m_linkAltIndex), m_linkRowLevel(source.m_linkRowLevel),
      m_k2Default(source.m_k2Default), m_k3Default(source.m_k3Default),
      m_definitionLine(source.m_definitionLine), m_docId(source.m_docId), m_tableEmpty(source.m_tableEmpty),
      m_swedish(source.m_swedish),
      m_english(source.m_english)
{
    // The note definition refers to its owner, which must be the new heading and not the source.
    m_noteDef.SetOwner(this);
    m_noteDef.SetNamesText(source.m_noteDef.GetNamesText());
    if (source.m_activeAlt)
        m_activeAlt = std::make_unique<CReportAlt>(*source.m_activeAlt);
    if (source.m_savedAlt)
        m_savedAlt = std::make_unique<CReportAlt>(*source.m_savedAlt);
    for (const auto& alt : source.m_alternatives)
        m_alternatives.push_back(std::make_unique<CReportAlt>(*alt));
    if (withSubHeadings)
    {
        for (const auto& sub : source.m_subHeadings)
        {
            if (onlySubHeading && sub.get() != onlySubHeading)
                continue;
            SetModified();
            // The recursive call passes no filter, so a chosen sub-heading brings its whole
            // subtree along.
            m_subHeadings.push_back(std::make_unique<CReportRub>(*sub, true));
        }
    }
}

CReportRub::~CReportRub() = default;

void CReportRub::SetBilingualText(const std::string& text)
{
    SplitBilingualText(text, m_swedish, m_english);
    SetModified();
}

void CReportRub::SetSwedishText(const std::string& text)
{
    m_swedish = text;
    SetModified();
}

void CReportRub::SetEnglishText(const std::string& text)
{
    m_english = text;
    SetModified();
}

// Only mode 1 on a heading with the note flag builds a caption, with the Swedish word "Not", and
// stores it in m_caption. In other cases the plain name is returned and m_caption keeps its
// earlier value.
std::string CReportRub::GetHeadingText(int mode)
{
    if (mode == 1 && m_noteFlag)
    {
        m_caption = FormatNoteCaption(*this, m_name, true);
        return m_caption;
    }
    return m_name;
}

void CReportRub::SetLevel(int level)
{
    m_level = level;
    SetModified();
}

bool CReportRub::SetFormat(const std::string& font, int size, int bold, int italic, int underline,
                           const std::string& placement)
{
    m_font = font;
    m_size = size;
    m_bold = bold;
    m_italic = italic;
    m_underline = underline;
    m_placement = placement;
    SetModified();
    return true;
}

// The changed flag is raised only when the definition reports a real change, so setting the same
// names again does not make the report look edited.
bool CReportRub::SetNoteNames(const std::string& text)
{
    const bool changed = m_noteDef.SetNamesText(text);
    if (changed)
        SetModified();
    return changed;
}

bool CReportRub::SetNoteIds(const std::string& text)
{
    const bool changed = m_noteDef.SetIdsText(text);
    if (changed)
        SetModified();
    return changed;
}

CRepNotDef& CReportRub::GetNoteDefinition()
{
    m_noteDef.SetOwner(this);
    return m_noteDef;
}

int CReportRub::AddSubHeading(std::unique_ptr<CReportRub> heading)
{
    SetModified();
    m_subHeadings.push_back(std::move(heading));
    return GetSubHeadingCount() - 1;
}

bool CReportRub::InsertSubHeading(int at, std::unique_ptr<CReportRub>&& heading)
{
    if (at < 0 || at > GetSubHeadingCount())
        return false;
    m_subHeadings.insert(m_subHeadings.begin() + at, std::move(heading));
    SetModified();
    return true;
}

// A heading that is not a direct child gives index -1, which RemoveSubHeadingAt rejects with
// false. On success the heading is destroyed, and pointers to it or its subtree must not be used
// again; DetachSubHeadingAt is the way to keep it.
bool CReportRub::RemoveSubHeading(const CReportRub* heading)
{
    return RemoveSubHeadingAt(IndexOfSubHeading(heading));
}

bool CReportRub::RemoveSubHeadingAt(int i)
{
    if (!IsValidSubHeadingIndex(i))
        return false;
    m_subHeadings.erase(m_subHeadings.begin() + i);
    SetModified();
    return true;
}

std::unique_ptr<CReportRub> CReportRub::DetachSubHeadingAt(int i)
{
    if (!IsValidSubHeadingIndex(i))
        return nullptr;
    // The pointer is moved out before the erase, which would otherwise destroy the heading along
    // with its slot.
    std::unique_ptr<CReportRub> heading = std::move(m_subHeadings[i]);
    m_subHeadings.erase(m_subHeadings.begin() + i);
    SetModified();
    return heading;
}

// False means only that no sub-heading has the name. The last heading has nothing below it to swap
// with and stays in place, still with the result true; MoveSubHeadingUp treats the first one
// likewise.
bool CReportRub::MoveSubHeadingDown(const std::string& name)
{
    const int i = IndexOfSubHeadingByName(name);
    if (i < 0)
        return false;
    if (i + 1 < GetSubHeadingCount())
        std::swap(m_subHeadings[i], m_subHeadings[i + 1]);
    SetModified();
    return true;
}

bool CReportRub::MoveSubHeadingUp(const std::string& name)
{
    const int i = IndexOfSubHeadingByName(name);
    if (i < 0)
        return false;
    if (i > 0)
        std::swap(m_subHeadings[i], m_subHeadings[i - 1]);
    SetModified();
    return true;
}

int CReportRub::IndexOfSubHeading(const CReportRub* heading) const
{
    for (std::size_t i = 0; i < m_subHeadings.size(); ++i)
    {
        if (m_subHeadings[i].get() == heading)
            return static_cast<int>(i);
    }
    return -1;
}

int CReportRub::IndexOfSubHeadingByName(const std::string& name) const
{
    return IndexByName(m_subHeadings, name);
}

CReportRub* CReportRub::FindSubHeadingByName(const std::string& name) const
{
    return GetSubHeading(IndexOfSubHeadingByName(name));
}

CReportRub* CReportRub::GetSubHeading(int i) const
{
    return IsValidSubHeadingIndex(i) ? m_subHeadings[i].get() : nullptr;
}

// The cursor points at this heading's own list and copies nothing, so it must not outlive the
// heading.
CRepRubIter CReportRub::GetSubHeadingIterator() const
{
    CRepRubIter iter;
    iter.Attach(&m_subHeadings);
    return iter;
}

// The outer loop runs over the sub-headings, so the result is the first in heading order, whatever
// the order of the map. The keys are compared one by one because the match ignores case, which a
// lookup in the map would not. The map's values are not used.
int CReportRub::FindFirstSubHeadingInMap(const CDocIdMap& map) const
{
    for (std::size_t i = 0; i < m_subHeadings.size(); ++i)
    {
        for (const auto& entry : map)
        {
            if (TextEqualsNoCase(entry.first, m_subHeadings[i]->m_docId))
                return static_cast<int>(i);
        }
    }
    return -1;
}

void CReportRub::AddAlternative(std::unique_ptr<CReportAlt> alt)
{
    InsertAlternative(GetAlternativeCount(), std::move(alt));
}

bool CReportRub::InsertAlternative(int at, std::unique_ptr<CReportAlt>&& alt)
{
    if (at < 0 || at > GetAlternativeCount())
        return false;
    m_alternatives.insert(m_alternatives.begin() + at, std::move(alt));
    return true;
}

bool CReportRub::RemoveAlternativeAt(int i)
{
    if (!IsValidAlternativeIndex(i))
        return false;
    m_alternatives.erase(m_alternatives.begin() + i);
    return true;
}

bool CReportRub::RemoveAlternativeByName(const std::string& name)
{
    return RemoveAlternativeAt(IndexByName(m_alternatives, name));
}

CReportAlt* CReportRub::GetAlternative(int i) const
{
    return IsValidAlternativeIndex(i) ? m_alternatives[i].get() : nullptr;
}

std::string CReportRub::GetAlternativeName(int i) const
{
    return IsValidAlternativeIndex(i) ? m_alternatives[i]->GetName() : std::string();
}

std::string CReportRub::GetAlternativeCondition(int i) const
{
    return IsValidAlternativeIndex(i) ? m_alternatives[i]->GetDefaultCondition() : std::string();
}

// Alternatives for different regimes may share a name. Under regime 2 or 3 the marker must match
// too, so an unmarked alternative (-1) is not found there; under other regimes the first one with
// the name is taken.
CReportAlt* CReportRub::FindAlternativeByName(const std::string& name) const
{
    const int regime = CurrentReportRegime();
    for (const auto& alt : m_alternatives)
    {
        if (!alt->HasName(name))
            continue;
        if ((regime == 2 || regime == 3) && alt->m_regimeMarker != regime)
            continue;
        return alt.get();
    }
    return nullptr;
}

int CReportRub::DefaultAlternativeIndex() const
{
    IReportClosing& closing = GetReportClosing();
    const int regime = closing.TemplateVersion().GetRegime();
    const int count = GetAlternativeCount();
    // Under regime 2 with company form 3, alternatives made for just that pair go first, ahead of
    // general ones that stand earlier in the list. Their default flag is not looked at, only their
    // condition.
    if (regime == 2 && closing.GetCompanyForm() == 3)
    {
        for (int i = 0; i < count; ++i)
        {
            const CReportAlt& alt = *m_alternatives[i];
            if (alt.m_regimeMarker == 2 && alt.m_companyForm == 3 && closing.TestCondition(alt.GetDefaultCondition()))
                return i;
        }
    }
    // The first usable default wins, so list order matters. Under regime 3, with a K2-only
    // alternative at 0, one without default flag at 1 and a flagged one whose condition holds at
    // 2, the result is 2.
    for (int i = 0; i < count; ++i)
    {
        const CReportAlt* alt = m_alternatives[i].get();
        if (!alt || (alt->m_k3Only && regime != 3) || (alt->m_k2Only && regime != 2) || alt->GetDefaultFlag() == 0)
            continue;
        if (closing.TestCondition(alt->GetDefaultCondition()))
            return i;
    }
    // Outside regime 2 the first alternative is the fallback when no condition holds. The 0 is
    // returned for an empty list as well, so the index should go through GetAlternative, which
    // then gives null.
    if (regime != 2)
        return 0;
    for (const auto& alt : m_alternatives)
    {
        if (alt->m_regimeMarker == 2)
            return 0;
    }
    return -1;
}

CReportAlt* CReportRub::PeekActiveAlt() const
{
    if (m_activeAlt)
        return m_activeAlt.get();
    CReportAlt* alt = GetAlternative(DefaultAlternativeIndex());
    // Under regime 2 only an alternative marked for that regime may serve as body; otherwise the
    // heading has none.
    if (!alt || (CurrentReportRegime() == 2 && alt->m_regimeMarker != 2))
        return nullptr;
    return alt;
}

// Later calls return the same copy, so edits made through the pointer last. The result is null
// when no default fits, and callers must allow for that.
CReportAlt* CReportRub::GetActiveAlt()
{
    if (m_activeAlt)
        return m_activeAlt.get();
    const CReportAlt* source = PeekActiveAlt();
    if (!source)
        return nullptr;
    InstallActive(std::make_unique<CReportAlt>(*source));
    return m_activeAlt.get();
}

// Replaces and destroys the earlier active alternative, so pointers got from GetActiveAlt before
// the call are no longer valid. The new one must not be null. SetModified is left to the callers,
// because GetActiveAlt must not raise it.
void CReportRub::InstallActive(std::unique_ptr<CReportAlt> alt)
{
    m_activeAlt = std::move(alt);
    m_activeAlt->SetDataFlag(1);
    // Tracking may have been started on the heading before this alternative existed, so it is
    // passed on here.
    if (m_tracking)
        m_activeAlt->StartTracking();
}

void CReportRub::MarkActiveAltModified()
{
    if (m_activeAlt)
        m_activeAlt->MarkModified();
}

void CReportRub::SetActiveAlt(std::unique_ptr<CReportAlt> alt)
{
    // Must come before InstallActive, which destroys the old alternative. Only a modified one is
    // worth saving; an unmodified one leaves the earlier saved copy in place. There is one slot,
    // so a second modified alternative overwrites the first.
    if (m_activeAlt && m_activeAlt->IsModified())
        m_savedAlt = std::make_unique<CReportAlt>(*m_activeAlt);
    InstallActive(std::move(alt));
    SetModified();
}

bool CReportRub::SelectAlternativeByName(const std::string& name)
{
    const CReportAlt* alt = FindAlternativeByName(name);
    if (!alt)
        return false;
    // A copy is made active, so later edits do not alter the alternative on offer and it can be
    // selected afresh.
    SetActiveAlt(std::make_unique<CReportAlt>(*alt));
    SetModified();
    return true;
}

bool CReportRub::SelectAlternativeAt(int i)
{
    const CReportAlt* alt = GetAlternative(i);
    if (!alt || (CurrentReportRegime() == 2 && alt->m_regimeMarker != 2))
        return false;
    SetActiveAlt(std::make_unique<CReportAlt>(*alt));
    SetModified();
    return true;
}

void CReportRub::RestoreSavedAlt()
{
    if (!m_savedAlt)
        return;
    // The saved alternative is moved, not copied, which empties the slot. The active one it
    // replaces is discarded without being saved, so a second call does nothing.
    InstallActive(std::move(m_savedAlt));
    SetModified();
}

CReportAlt* CReportRub::SetSavedAlt(const CReportAlt& alt)
{
    m_savedAlt = std::make_unique<CReportAlt>(alt);
    return m_savedAlt.get();
}

bool CReportRub::HasXbrlAlternative() const
{
    for (const auto& alt : m_alternatives)
    {
        if (alt->m_xbrlAlternative)
            return true;
    }
    return false;
}

bool CReportRub::AllAlternativesExportable() const
{
    // Without this test an empty list would pass the loop and count as exportable.
    // AllAlternativesRegimeOnly guards against the same case.
    if (m_alternatives.empty())
        return false;
    for (const auto& alt : m_alternatives)
    {
        if (!alt->m_xbrlAlternative || alt->m_xbrlNoExport)
            return false;
    }
    return true;
}

bool CReportRub::HasK2Alternative() const
{
    for (const auto& alt : m_alternatives)
    {
        if (alt->m_regimeMarker == 2)
            return true;
    }
    return false;
}

bool CReportRub::HasK3Alternative() const
{
    for (const auto& alt : m_alternatives)
    {
        if (alt->m_regimeMarker == 3)
            return true;
    }
    return false;
}

bool CReportRub::AllAlternativesRegimeOnly() const
{
    if (m_alternatives.empty())
        return false;
    for (const auto& alt : m_alternatives)
    {
        if (!alt->m_k2Only && !alt->m_k3Only)
            return false;
    }
    return true;
}

// Either of the two document ids is enough; the name is the fallback for a heading that carries
// neither. All three comparisons ignore case.
bool CReportRub::IsContentsHeading() const
{
    if (TextEqualsNoCase(m_docId, "S0040") || TextEqualsNoCase(m_docId, "S0042"))
        return true;
    return TextEqualsNoCase(m_name, "Innehållsförteckning årstamrell");
}

bool CReportRub::IsAutomaticContents()
{
    // Tested first so that other headings are not given an active alternative just by being asked:
    // GetActiveAlt makes one when there is none, which is also why this method is not const.
    if (!IsContentsHeading())
        return false;
    const CReportAlt* alt = GetActiveAlt();
    return alt && FindNoCase(alt->GetName(), "automatisk") != std::string::npos;
}

// Covers the active alternative and the whole subtree, but not the offered or saved alternatives.
// Those are tracked once InstallActive makes them, or a copy of them, active.
void CReportRub::StartTracking()
{
    m_tracking = 1;
    if (m_activeAlt)
        m_activeAlt->StartTracking();
    for (const auto& sub : m_subHeadings)
        sub->StartTracking();
}

// Flags the headings of the subtree only; an active alternative gets its data flag in
// InstallActive.
void CReportRub::MarkAsData()
{
    m_data = 1;
    for (const auto& sub : m_subHeadings)
        sub->MarkAsData();
}
