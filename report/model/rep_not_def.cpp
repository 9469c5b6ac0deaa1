/*
 * Keeps the element references of a note in three matching forms: a list of reference objects, a
 * text of names and a text of ids. A setter changes one form and raises its flag, and Synchronize
 * derives the others from it; adding or removing a reference rebuilds both texts directly. The
 * free functions translate between ids and names with the help of the report closing. These edits
 * end by marking the owner as modified.
 */
#include "report/model/rep_not_def.h"

#include <cstdlib>

#include "report/model/report_closing.h"
#include "report/model/report_rub.h"
#include "util/value/char_case.h"
#include "util/value/str_util.h"

namespace
{
// Leading decimal number of a text (leading blanks, optional sign); 0 when none.
long long LeadingNumber(const std::string& text)
{
    return std::strtoll(text.c_str(), nullptr, 10);
}

// Negative ids are written as their unsigned 32-bit value: -1 becomes "4294967295". LeadingNumber
// reads that as a long long, and the cast back to int gives -1 again.
std::string UnsignedText(int id)
{
    return std::to_string(static_cast<unsigned long>(static_cast<unsigned int>(id)));
}

std::string WithoutAt(const std::string& text)
{
    std::string out;
    for (char c : text)
    {
        if (c != '@')
            out += c;
    }
    return out;
}

std::vector<std::string> SplitComma(const std::string& text)
{
    std::vector<std::string> items;
    std::size_t start = 0;
    while (true)
    {
        const std::size_t pos = text.find(',', start);
        items.push_back(text.substr(start, pos == std::string::npos ? std::string::npos : pos - start));
        if (pos == std::string::npos)
            break;
        start = pos + 1;
    }
    return items;
}

// Stricter than LeadingNumber, which would read "12abc" as 12: signs, blanks and letters are
// refused here.
bool IsWholeDecimal(const std::string& text)
{
    if (text.empty())
        return false;
    for (char c : text)
    {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}
} // namespace

// Empty text gives -1, but text of blanks only gives 0, because the emptiness check comes before
// trimming. For "@12" the key is "12"; if the closing knows it as a function statement the id is
// 12, otherwise the full reference is looked up as a row.
int ParseElementRef(const std::string& text)
{
    if (text.empty())
        return -1;
    const std::string trimmed = TrimWhite(text);
    const IReportClosing& closing = GetReportClosing();
    if (!trimmed.empty() && trimmed[0] == '@')
    {
        const std::string key = WithoutAt(trimmed);
        if (closing.IsFunctionStatementKey(key))
            return static_cast<int>(LeadingNumber(key));
        return closing.FindRowByReference(trimmed);
    }
    return static_cast<int>(LeadingNumber(trimmed));
}

std::string NameForElementId(int id)
{
    const IReportClosing& closing = GetReportClosing();
    if (closing.IsFunctionStatementKey(std::to_string(id)))
        return "@" + std::to_string(id);
    const std::string name = closing.ReferenceOfRow(id);
    if (!name.empty())
        return name;
    return UnsignedText(id);
}

bool IsKnownElementName(const std::string& text)
{
    if (text.empty() || text[0] != '@')
        return false;
    const IReportClosing& closing = GetReportClosing();
    return closing.FindRowByReference(text) != -1 || closing.IsFunctionStatementKey(WithoutAt(text));
}

// The first spelling of an item is kept and later ones are dropped without regard to case: "3,
// A,a,," becomes "3, A". An empty item between two others is not removed.
std::string NormaliseCommaList(const std::string& text)
{
    if (text.empty())
        return std::string();
    std::vector<std::string> items = SplitComma(text);
    // Items after the last non-empty one are not counted.
    while (!items.empty() && items.back().empty())
        items.pop_back();
    std::vector<std::string> taken;
    std::string result;
    for (const std::string& raw : items)
    {
        const std::string item = TrimWhite(raw);
        bool seen = false;
        for (const std::string& earlier : taken)
        {
            if (TextEqualsNoCase(earlier, item))
            {
                seen = true;
                break;
            }
        }
        if (seen)
            continue;
        taken.push_back(item);
        if (!result.empty())
            result += ", ";
        result += item;
    }
    return result;
}

// ---- CRepNotReference ------------------------------------------------------

void CRepNotReference::SetId(int id)
{
    m_id = id;
    m_name = NameForElementId(id);
    m_idText = UnsignedText(id);
}

// The name stays as given after trimming, even if it resolves to no element; SetId and SetIdText
// derive the name from the id instead.
void CRepNotReference::SetName(const std::string& text)
{
    m_name = TrimWhite(text);
    m_id = ParseElementRef(m_name);
    m_idText = UnsignedText(m_id);
}

void CRepNotReference::SetIdText(const std::string& text)
{
    m_idText = TrimWhite(text);
    m_id = static_cast<int>(LeadingNumber(m_idText));
    m_name = NameForElementId(m_id);
}

// ---- CRepNotDef ------------------------------------------------------------

const CRepNotReference* CRepNotDef::GetReference(int i) const
{
    return IsValidReferenceIndex(i) ? m_references[i].get() : nullptr;
}

bool CRepNotDef::HasReference(int id) const
{
    for (const auto& reference : m_references)
    {
        if (reference->GetId() == id)
            return true;
    }
    return false;
}

int CRepNotDef::GetReferenceId(int i) const
{
    return IsValidReferenceIndex(i) ? m_references[i]->GetId() : -1;
}

std::string CRepNotDef::GetReferenceIdText(int i) const
{
    return IsValidReferenceIndex(i) ? m_references[i]->GetIdText() : std::string();
}

void CRepNotDef::NotifyOwner()
{
    if (m_owner)
        m_owner->SetModified();
}

void CRepNotDef::RebuildNamesText()
{
    m_namesText.clear();
    std::string previous;
    for (std::size_t i = 0; i < m_references.size(); ++i)
    {
        const std::string& name = m_references[i]->GetName();
        // Only neighbours are compared, so two adjacent references of equal name show it once
        // while the ids text lists both. Positions in the two texts therefore need not correspond.
        if (i == 0)
            m_namesText = name;
        else if (!TextEqualsNoCase(name, previous))
            m_namesText += ", " + name;
        previous = name;
    }
}

void CRepNotDef::RebuildIdsText()
{
    m_idsText.clear();
    for (std::size_t i = 0; i < m_references.size(); ++i)
    {
        if (i > 0)
            m_idsText += ", ";
        m_idsText += GetReferenceIdText(static_cast<int>(i));
    }
}

void CRepNotDef::RebuildTextsFromReferences()
{
    RebuildNamesText();
    RebuildIdsText();
    m_referencesChanged = 0;
    m_spareChanged = 0;
}

void CRepNotDef::ReferencesFromNames()
{
    m_references.clear();
    for (const std::string& raw : SplitComma(m_namesText))
    {
        const std::string item = TrimWhite(raw);
        // An empty item ends the list: "3, , 7" yields a reference for 3 only.
        if (item.empty())
            break;
        if (IsKnownElementName(item))
        {
            auto reference = std::make_unique<CRepNotReference>();
            const int id = ParseElementRef(item);
            // Assign keeps the spelling the user gave, whereas SetId would replace it by the
            // closing's own name. Items that are neither known names nor non-zero whole numbers
            // create no reference, though they stay in m_namesText until it is rebuilt.
            reference->Assign(item, UnsignedText(id), id);
            m_references.push_back(std::move(reference));
        }
        else if (IsWholeDecimal(item) && LeadingNumber(item) != 0)
        {
            auto reference = std::make_unique<CRepNotReference>();
            const int id = static_cast<int>(LeadingNumber(item));
            reference->Assign(NameForElementId(id), item, id);
            m_references.push_back(std::move(reference));
        }
    }
}

void CRepNotDef::ReferencesFromIds()
{
    m_references.clear();
    for (const std::string& raw : SplitComma(m_idsText))
    {
        const std::string item = TrimWhite(raw);
        if (item.empty())
            break;
        auto reference = std::make_unique<CRepNotReference>();
        reference->SetId(static_cast<int>(LeadingNumber(item)));
        m_references.push_back(std::move(reference));
    }
}

void CRepNotDef::Synchronize()
{
    // One branch runs per call, and changed references take precedence over changed texts. The
    // text that serves as the origin is not rebuilt itself, so its wording survives.
    if (m_referencesChanged || m_spareChanged)
    {
        RebuildTextsFromReferences();
    }
    else if (m_namesChanged)
    {
        ReferencesFromNames();
        RebuildIdsText();
        m_namesChanged = 0;
    }
    else if (m_idsChanged)
    {
        ReferencesFromIds();
        RebuildNamesText();
        m_idsChanged = 0;
    }
}

bool CRepNotDef::AddReference(int id)
{
    if (HasReference(id))
        return false;
    auto reference = std::make_unique<CRepNotReference>();
    reference->SetId(id);
    m_references.push_back(std::move(reference));
    RebuildTextsFromReferences();
    NotifyOwner();
    return true;
}

bool CRepNotDef::RemoveReference(int id)
{
    for (auto it = m_references.begin(); it != m_references.end(); ++it)
    {
        if ((*it)->GetId() == id)
        {
            // erase invalidates the iterator, so the method must return without continuing the
            // loop. Only the first reference with this id is removed.
            m_references.erase(it);
            RebuildTextsFromReferences();
            NotifyOwner();
            return true;
        }
    }
    return false;
}

bool CRepNotDef::SetNamesText(const std::string& text)
{
    m_namesText = NormaliseCommaList(text);
    // The flag must be set before Synchronize, which otherwise would leave the references and the
    // ids text at their old state.
    m_namesChanged = 1;
    Synchronize();
    NotifyOwner();
    return true;
}

bool CRepNotDef::SetIdsText(const std::string& text)
{
    m_idsText = NormaliseCommaList(text);
    m_idsChanged = 1;
    Synchronize();
    NotifyOwner();
    return true;
}

void CRepNotDef::Clear()
{
    m_references.clear();
    m_namesText.clear();
    m_idsText.clear();
    m_referencesChanged = 0;
    m_spareChanged = 0;
}
