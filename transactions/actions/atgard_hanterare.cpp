/*
 * Keeps the action lists, their templates, and their reading and writing. The base class owns the
 * posts and handles streams, old tables and the turn of the year, while the two derived lists
 * supply template texts and sort order. The standard list sorts by sort order; the appendix list
 * sorts by number and ties each post to an appendix through its code. For the picker,
 * MarkChosenTemplates sets the starting choices, the user ticks entries, and AddChosenTemplates
 * turns the ticked ones into posts.
 */
#include "transactions/actions/atgard_hanterare.h"

#include <algorithm>

#include "closing/old_tables.h"
#include "closing/record_io.h"
#include "transactions/actions/atgard_template.h"
#include "transactions/transactions_texts.h"
#include "util/file/cache_file.h"
#include "util/value/codepage.h"
#include "util/value/format.h"
#include "util/value/int_value.h"

namespace
{
// The smallest record of a post in a file of version v.
uint64_t MinPostBytes(int v)
{
    // Each text is counted as 3 bytes, the least it can take. That gives 38 bytes before version
    // 108, 44 from 108 and 48 from 131.
    uint64_t n = 5 * 4 + 6 * 3; // number, code, row, ready, carried; six texts
    if (v >= 131)
        n += 4;
    if (v >= 108)
        n += 2 * 3;
    return n;
}

std::string FromOem(const std::string& text)
{
    // The old tables hold code page 437 bytes that were decoded as Windows-1252. Encoding back
    // restores the bytes, which are then decoded correctly: "†" becomes byte 86 hex and then "å".
    return DecodeToUtf8(EncodeFromUtf8(text, ECodePage::Windows1252), ECodePage::Cp437);
}

int IntOf(const std::string& text)
{
    CInt value;
    return value.ParseText(text) && value.HasValue() ? value.GetValue() : 0;
}
} // namespace

// ---- CAtgardListBase ------------------------------------------------------

CAtgardPost* CAtgardListBase::GetPost(int index) const
{
    // The list keeps ownership, so the pointer is valid only until that post is removed or the
    // list is replaced.
    return index >= 0 && index < GetCount() ? m_posts[static_cast<size_t>(index)].get() : nullptr;
}

void CAtgardListBase::AddPost(std::unique_ptr<CAtgardPost> post)
{
    if (!post)
        return;
    // The post goes last whatever its sort order; the list is not sorted here.
    m_posts.push_back(std::move(post));
    Changed();
}

int CAtgardListBase::GetNextNumber() const
{
    // Starting at 10000 gives the first user action number 10001, clear of the template numbers
    // that RefreshTexts looks up.
    int highest = 10000;
    for (const auto& post : m_posts)
        highest = std::max(highest, post->number);
    return highest + 1;
}

int CAtgardListBase::GetNextSortOrder() const
{
    int highest = 10000;
    for (const auto& post : m_posts)
        highest = std::max(highest, post->sortOrder);
    // Places a new action after all others when sorted: 10100 in a list with nothing above 10000,
    // then 10200.
    return highest + 100;
}

template <class TKey> void CAtgardListBase::SortBy(TKey key)
{
    // Stable, so posts with equal keys keep their present order.
    std::stable_sort(m_posts.begin(), m_posts.end(),
                     [&key](const std::unique_ptr<CAtgardPost>& a, const std::unique_ptr<CAtgardPost>& b) {
                         return key(*a) < key(*b);
                     });
}

bool CAtgardListBase::SaveToStream(CPCacheFile& file) const
{
    // The count goes first because ReadSection uses it both to check the size and to know when to
    // stop.
    file.WriteInt(GetCount());
    for (const auto& post : m_posts)
        post->Write(file);
    return file.IsOk();
}

bool CAtgardListBase::ReadSection(CPCacheFile& file, int version, std::vector<std::unique_ptr<CAtgardPost>>& posts,
                                  std::string& error) const
{
    posts.clear();
    error.clear();
    const int count = file.ReadInt();
    const uint64_t length = file.GetLength();
    const uint64_t position = file.GetPosition();
    const uint64_t left = length > position ? length - position : 0;
    // Tests the count against the bytes left before any post is created. At version 131 a count of
    // 10 needs at least 480 bytes. The 64-bit product cannot overflow, and a count of zero or less
    // reads as an empty list.
    if (!file.IsOk() || (count > 0 && static_cast<uint64_t>(count) * MinPostBytes(version) > left))
    {
        error = FormatResArgs(kStrDamagedActionSection, file.GetFilePath(), std::string("antal"));
        return false;
    }
    for (int i = 0; i < count; ++i)
    {
        auto post = std::make_unique<CAtgardPost>();
        if (!post->Read(file, version, GetOldThreshold()))
        {
            // Posts read before the damaged one are dropped, so the caller never gets part of a
            // section.
            posts.clear();
            error = FormatResArgs(kStrDamagedActionSection, file.GetFilePath(), std::string("åtgärd"));
            return false;
        }
        posts.push_back(std::move(post));
    }
    return true;
}

bool CAtgardListBase::LoadFromStream(CPCacheFile& file, int version, std::string& error)
{
    std::vector<std::unique_ptr<CAtgardPost>> posts;
    if (!ReadSection(file, version, posts, error))
        return false;
    // Loaded posts are added after those already present, without sorting and without running the
    // change hook.
    for (auto& post : posts)
        m_posts.push_back(std::move(post));
    return true;
}

void CAtgardListBase::LoadTable(const COldTable& table)
{
    m_posts.clear();
    for (const auto& record : table.records)
    {
        const auto field = [&record](const char* name) -> std::string {
            const auto it = record.find(name);
            return it == record.end() ? std::string() : it->second;
        };
        // The first record without an NR field ends the reading of the table.
        if (record.find("NR") == record.end())
            break;
        auto post = std::make_unique<CAtgardPost>();
        post->number = IntOf(field("NR"));
        post->code = IntOf(field("KOD"));
        post->rowNumber = IntOf(field("RADNR"));
        post->user = FromOem(field("USER"));
        post->ready = field("KLAR") == "1" ? 1 : 0;
        const std::string date = field("DATUM");
        // A missing or unreadable date leaves the action undated instead of failing the load.
        if (date.empty() || !post->date.Parse(date, kDateRangeFull))
            post->date.SetEmpty();
        post->signature = FromOem(field("SIGNATUR"));
        const std::string memo = FromOem(field("MEMO"));
        // The memo holds text, reference and comment separated by tabs. "Kontrollera\tB4\tKlart"
        // gives those three parts in turn, and a memo without tabs fills only the text.
        std::vector<std::string> parts(3);
        size_t start = 0;
        for (size_t part = 0; part < 3 && start <= memo.size(); ++part)
        {
            const size_t tab = memo.find('\t', start);
            parts[part] = memo.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
            if (tab == std::string::npos)
                break;
            start = tab + 1;
        }
        // An empty text is looked up by number, so the templates must be loaded before the table
        // for this to find anything.
        post->text = parts[0].empty() ? GetTemplateText(post->number) : parts[0];
        post->reference = parts[1];
        post->comment = parts[2];
        m_posts.push_back(std::move(post));
    }
    SortPosts();
    Changed();
}

void CAtgardListBase::StartNewYear()
{
    for (const auto& post : m_posts)
    {
        post->carriedOver = 1;
        post->ready = 0;
        post->signature.clear();
        post->date.SetEmpty();
        // Each value is moved to its previous-year field before it is cleared; the other order
        // would lose it.
        post->previousReference = post->reference;
        post->reference.clear();
        post->previousComment = post->comment;
        post->comment.clear();
    }
    // Lists opened from files older than version 131 take their texts from the current templates.
    if (OpenedFileVersion < 131 && !m_posts.empty())
        RefreshTexts();
}

void CAtgardListBase::RefreshTexts()
{
    for (const auto& post : m_posts)
    {
        // Numbers from 10000 up belong to user actions, whose texts have no template and must stay
        // as typed.
        if (post->number >= 10000)
            continue;
        const std::string text = GetTemplateText(post->number);
        // A number without a template text keeps the text it has.
        if (!text.empty())
            post->text = text;
    }
}

// ---- CStandardAtgardHanterare ------------------------------------------------

std::string CStandardAtgardHanterare::GetTemplateFileName() const
{
    if (m_kind == kGeneral)
        return "RrKommD.mal";
    if (m_kind == kAnnualReport)
        return "ARatgarder.mal";
    // A print copy has no template file of its own.
    return std::string();
}

CAllaStandardAtgardPost* CStandardAtgardHanterare::GetTemplate(int index)
{
    // Points into the template vector, so loading templates again makes the pointer invalid.
    return index >= 0 && index < GetTemplateCount() ? &m_templates[static_cast<size_t>(index)] : nullptr;
}

bool CStandardAtgardHanterare::LoadTemplate(const std::string& path, std::string& problems)
{
    return ReadStandardTemplate(path, m_templates, problems);
}

std::string CStandardAtgardHanterare::GetTemplateText(int number) const
{
    for (const auto& entry : m_templates)
    {
        if (entry.number == number)
            return entry.text;
    }
    // Callers take the empty text to mean that no template has this number.
    return std::string();
}

bool CStandardAtgardHanterare::RemovePost(int index)
{
    if (index < 0 || index >= GetCount())
        return false;
    m_posts.erase(m_posts.begin() + index);
    Changed();
    return true;
}

bool CStandardAtgardHanterare::HasPost(int number) const
{
    return std::any_of(m_posts.begin(), m_posts.end(),
                       [number](const std::unique_ptr<CAtgardPost>& p) { return p->number == number; });
}

void CStandardAtgardHanterare::MarkChosenTemplates()
{
    // Resets every entry, so ticks made earlier are lost; call it before the picker opens, not
    // after the user has ticked.
    for (auto& entry : m_templates)
        entry.choice = HasPost(entry.number) ? 2 : 0;
}

void CStandardAtgardHanterare::AddChosenTemplates()
{
    bool added = false;
    for (const auto& entry : m_templates)
    {
        // Choice 2 is already in the list and 0 was not ticked. The choices are left unchanged, so
        // MarkChosenTemplates must run before the next round.
        if (entry.choice != 1)
            continue;
        auto post = std::make_unique<CAtgardPost>();
        post->number = entry.number;
        post->sortOrder = entry.sortOrder;
        post->text = entry.text;
        m_posts.push_back(std::move(post));
        added = true;
    }
    SortPosts();
    // The hook runs only when something was added, although the list is sorted either way.
    if (added)
        Changed();
}

void CStandardAtgardHanterare::SortPosts()
{
    SortBy([](const CAtgardPost& p) { return p.sortOrder; });
}

// ---- CBilageAtgardHanterare ---------------------------------------------------

CAllaBilageAtgardPost* CBilageAtgardHanterare::GetTemplate(int index)
{
    return index >= 0 && index < GetTemplateCount() ? &m_templates[static_cast<size_t>(index)] : nullptr;
}

bool CBilageAtgardHanterare::LoadTemplate(const std::string& path, std::string& problems)
{
    return ReadBilageTemplate(path, m_templates, problems);
}

std::string CBilageAtgardHanterare::GetTemplateText(int number) const
{
    for (const auto& entry : m_templates)
    {
        if (entry.number == number)
            return entry.text;
    }
    return std::string();
}

int CBilageAtgardHanterare::CountPostsForAppendix(int blockId) const
{
    return static_cast<int>(std::count_if(m_posts.begin(), m_posts.end(),
                                          [blockId](const std::unique_ptr<CAtgardPost>& p) { return p->code == blockId; }));
}

int CBilageAtgardHanterare::CountTemplatesForAppendix(int blockId) const
{
    return static_cast<int>(std::count_if(m_templates.begin(), m_templates.end(),
                                          [blockId](const CAllaBilageAtgardPost& e) { return e.code == blockId; }));
}

CAtgardPost* CBilageAtgardHanterare::GetPostForAppendix(int blockId, int n) const
{
    for (const auto& post : m_posts)
    {
        // n counts down only on posts with this code. With codes 7, 3, 7 and block id 7, n = 1
        // returns the third post; a negative or too large n finds none.
        if (post->code == blockId && n-- == 0)
            return post.get();
    }
    return nullptr;
}

CAllaBilageAtgardPost* CBilageAtgardHanterare::GetTemplateForAppendix(int blockId, int n)
{
    for (auto& entry : m_templates)
    {
        if (entry.code == blockId && n-- == 0)
            return &entry;
    }
    return nullptr;
}

bool CBilageAtgardHanterare::RemovePostForAppendix(int blockId, int n)
{
    for (auto it = m_posts.begin(); it != m_posts.end(); ++it)
    {
        // Counts the same way as GetPostForAppendix, so a grid row removes the very post it shows.
        if ((*it)->code == blockId && n-- == 0)
        {
            // erase invalidates the iterator, so the loop must not go on after it.
            m_posts.erase(it);
            Changed();
            return true;
        }
    }
    return false;
}

bool CBilageAtgardHanterare::RemovePostsForAppendix(int blockId)
{
    const size_t before = m_posts.size();
    std::erase_if(m_posts, [blockId](const std::unique_ptr<CAtgardPost>& p) { return p->code == blockId; });
    // Removing nothing still returns true, but does not run the hook.
    if (m_posts.size() != before)
        Changed();
    return true;
}

bool CBilageAtgardHanterare::HasPost(int number, int blockId) const
{
    return std::any_of(m_posts.begin(), m_posts.end(), [number, blockId](const std::unique_ptr<CAtgardPost>& p) {
        // The number alone is not enough, since the import can place one action under several
        // appendices.
        return p->number == number && p->code == blockId;
    });
}

bool CBilageAtgardHanterare::HasPostsForAppendix(int blockId) const
{
    return CountPostsForAppendix(blockId) > 0;
}

bool CBilageAtgardHanterare::AllPostsReady(int blockId) const
{
    // An appendix without any actions also counts as all ready.
    return std::none_of(m_posts.begin(), m_posts.end(), [blockId](const std::unique_ptr<CAtgardPost>& p) {
        return p->code == blockId && p->ready != 1;
    });
}

void CBilageAtgardHanterare::AssignAppendixToTemplates(int baseAccount, int blockId)
{
    for (auto& entry : m_templates)
    {
        // When an entry covers the accounts of several appendices, the last call decides its code.
        // Picker counts and choices go by that code, so assign accounts before using them.
        if (entry.ContainsAccount(baseAccount))
            entry.code = blockId;
    }
}

void CBilageAtgardHanterare::MarkChosenTemplates()
{
    // Compares by the entry's assigned code, so an action listed under another appendix does not
    // block it here.
    for (auto& entry : m_templates)
        entry.choice = HasPost(entry.number, entry.code) ? 2 : 0;
}

void CBilageAtgardHanterare::AddChosenTemplates()
{
    bool added = false;
    for (const auto& entry : m_templates)
    {
        if (entry.choice != 1)
            continue;
        auto post = std::make_unique<CAtgardPost>();
        post->number = entry.number;
        post->sortOrder = entry.sortOrder;
        post->text = entry.text;
        // The code ties the new post to its appendix; without it the post would not appear in that
        // grid.
        post->code = entry.code;
        m_posts.push_back(std::move(post));
        added = true;
    }
    SortPosts();
    if (added)
        Changed();
}

void CBilageAtgardHanterare::SortPosts()
{
    // Copies of one action under different appendices share a number and stay in their existing
    // order.
    SortBy([](const CAtgardPost& p) { return p.number; });
}

void CBilageAtgardHanterare::CopyPostsFrom(const CBilageAtgardHanterare& other, const std::string& templatePath)
{
    // Copying a list to itself would otherwise clear the posts it is about to read.
    if (&other == this)
        return;
    m_posts.clear();
    // Templates already loaded are kept, along with the codes assigned to them.
    if (m_templates.empty() && !templatePath.empty())
    {
        std::string problems;
        LoadTemplate(templatePath, problems);
    }
    // Each post is duplicated, so edits in one list never reach the other.
    for (const auto& post : other.m_posts)
        m_posts.push_back(std::make_unique<CAtgardPost>(*post));
}
