#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "transactions/actions/atgard_post.h"
#include "transactions/data_handler.h"

class CPCacheFile;
struct COldTable;

// What the action stores share: the posts, their record-file section and
// the change notice.
class CAtgardListBase : public CDataHandler
{
public:
    int GetCount() const override { return static_cast<int>(m_posts.size()); }
    // The post at an index; null outside the list.
    CAtgardPost* GetPost(int index) const;
    // Appends a post (null is ignored).
    void AddPost(std::unique_ptr<CAtgardPost> post);
    void RemoveAll() { m_posts.clear(); }
    // max(10000, highest post number) + 1 and max(10000, highest sort
    // order) + 100.
    int GetNextNumber() const;
    int GetNextSortOrder() const;

    // Runs after every change that removes or adds posts through the store,
    // so that the closing is marked changed.
    void SetChangedHook(std::function<void()> hook) { m_changed = std::move(hook); }
    // Runs the hook after a change made to a post in place.
    void NotifyChanged() { Changed(); }

    // The section: a count and the posts.
    bool SaveToStream(CPCacheFile& file) const;
    // Reads a section of file `version` into `posts` (not the store); false
    // when it is damaged or ends early, with the reason in `error`.
    bool ReadSection(CPCacheFile& file, int version, std::vector<std::unique_ptr<CAtgardPost>>& posts,
                     std::string& error) const;
    void TakePosts(std::vector<std::unique_ptr<CAtgardPost>> posts) { m_posts = std::move(posts); }
    // Reads and takes a section.
    bool LoadFromStream(CPCacheFile& file, int version, std::string& error);
    // Old files numbered user actions from this number up.
    virtual int GetOldThreshold() const = 0;
    virtual void SortPosts() = 0;
    // The posts of an old action table; the text comes from the template when
    // the memo holds none.
    void LoadTable(const COldTable& table);

    std::vector<std::unique_ptr<CAtgardPost>>& Posts() { return m_posts; }
    const std::vector<std::unique_ptr<CAtgardPost>>& Posts() const { return m_posts; }

    // Starts a new fiscal year: every post is carried over, not ready, without
    // date and signature, this year's comment and reference moved to the
    // previous year's. Posts read from a file before version 131 get their
    // template text back.
    void StartNewYear();
    virtual std::string GetTemplateText(int number) const = 0;
    // The text of every template action (number below 10000) from its
    // template, when the template has one.
    void RefreshTexts();

protected:
    void Changed()
    {
        if (m_changed)
            m_changed();
    }
    // Sorts by a key, equal keys in their order.
    template <class TKey> void SortBy(TKey key);

    std::vector<std::unique_ptr<CAtgardPost>> m_posts;
    std::function<void()> m_changed;
};

// The general list (kind 0) or the annual-report list (kind 1); kind 2 is a
// copy of one main appendix's posts made for printing.
class CStandardAtgardHanterare : public CAtgardListBase
{
public:
    static constexpr int kGeneral = 0;
    static constexpr int kAnnualReport = 1;
    static constexpr int kPrintCopy = 2;

    explicit CStandardAtgardHanterare(int kind) : m_kind(kind) {}
    int GetKind() const { return m_kind; }
    // "RrKommD.mal", "ARatgarder.mal"; empty for a print copy.
    std::string GetTemplateFileName() const;

    int GetTemplateCount() const { return static_cast<int>(m_templates.size()); }
    CAllaStandardAtgardPost* GetTemplate(int index);
    // Reads the template from `path`; false (and an empty template) when it
    // cannot be read, with the message in `problems`.
    bool LoadTemplate(const std::string& path, std::string& problems);
    void SetTemplates(std::vector<CAllaStandardAtgardPost> templates) { m_templates = std::move(templates); }
    std::string GetTemplateText(int number) const override;

    bool RemovePost(int index);
    bool HasPost(int number) const;
    void MarkChosenTemplates();
    void AddChosenTemplates();
    void SortPosts() override;
    int GetOldThreshold() const override { return m_kind == kAnnualReport ? 19 : 57; }

private:
    int m_kind;
    std::vector<CAllaStandardAtgardPost> m_templates;
};

// The appendix actions of every main appendix; a post's code is the block id
// of its main appendix.
class CBilageAtgardHanterare : public CAtgardListBase
{
public:
    static constexpr const char* kTemplateFileName = "BilAtgD.mal";

    int GetTemplateCount() const { return static_cast<int>(m_templates.size()); }
    CAllaBilageAtgardPost* GetTemplate(int index);
    bool LoadTemplate(const std::string& path, std::string& problems);
    void SetTemplates(std::vector<CAllaBilageAtgardPost> templates) { m_templates = std::move(templates); }
    std::string GetTemplateText(int number) const override;

    int CountPostsForAppendix(int blockId) const;
    int CountTemplatesForAppendix(int blockId) const;
    CAtgardPost* GetPostForAppendix(int blockId, int n) const;
    CAllaBilageAtgardPost* GetTemplateForAppendix(int blockId, int n);
    bool RemovePostForAppendix(int blockId, int n);
    bool RemovePostsForAppendix(int blockId);
    bool HasPost(int number, int blockId) const;
    bool HasPostsForAppendix(int blockId) const;
    bool AllPostsReady(int blockId) const;
    // Every template entry whose intervals hold the base account gets the
    // block id as its code.
    void AssignAppendixToTemplates(int baseAccount, int blockId);
    void MarkChosenTemplates();
    void AddChosenTemplates();
    void SortPosts() override;
    int GetOldThreshold() const override { return 278; }
    // Own posts replaced by copies of the other store's; the template is read
    // from `templatePath` first when this store has none.
    void CopyPostsFrom(const CBilageAtgardHanterare& other, const std::string& templatePath = std::string());

private:
    std::vector<CAllaBilageAtgardPost> m_templates;
};
