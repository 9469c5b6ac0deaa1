#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "report/model/rep_not_def.h"
#include "report/model/rep_tabell.h"
#include "report/model/report_element.h"

class CReportRub;

using CDocIdMap = std::map<std::string, std::string>;

// A heading cursor over a list of headings.
class CRepRubIter
{
public:
    virtual ~CRepRubIter() = default;
    void Attach(const std::vector<std::unique_ptr<CReportRub>>* list)
    {
        m_list = list;
        m_index = 0;
    }
    CReportRub* First();
    CReportRub* Next();
    CReportRub* Current() const;
    bool IsValid() const;

private:
    const std::vector<std::unique_ptr<CReportRub>>* m_list = nullptr;
    int m_index = 0;
};

// An alternative of a heading: its texts and tables in display order.
class CReportAlt : public CReportItem
{
public:
    explicit CReportAlt(const std::string& name);
    explicit CReportAlt(int stringId);
    CReportAlt(const CReportAlt& other);
    ~CReportAlt() override;

    std::string GetTitle(bool decorated);
    bool IsModified() override;
    void MarkModified() override;
    void StartTracking();

    int AddText(std::unique_ptr<CRepText> part);
    int AddTable(std::unique_ptr<CRepTabell> part);
    bool InsertText(int at, std::unique_ptr<CRepText>&& part);
    bool InsertTable(int at, std::unique_ptr<CRepTabell>&& part);
    bool InsertNewText(int at);
    bool InsertNewTable(int at);
    bool RemovePartAt(int i);
    std::unique_ptr<CRepText> TakeFirstText();
    std::unique_ptr<CRepTabell> TakeFirstTable();
    bool IsTextAt(int i) const;
    bool IsTableAt(int i) const;
    bool IsEqualContent(const CReportAlt& other) const;
    bool IsK2PartnershipAlternative() const { return m_regimeMarker == 2 && m_companyForm == 3; }
    int GetRegimeMarker() const { return m_regimeMarker; }
    void Accept(CRepVisitorBase& visitor);

    int GetPartCount() const { return static_cast<int>(m_parts.size()); }
    CRepAltItem* GetPart(int i) const { return i >= 0 && i < GetPartCount() ? m_parts[i].get() : nullptr; }

    int m_inactive = 0;
    int m_regimeMarker = -1;
    int m_k2NoDefault = 0;
    int m_k3NoDefault = 0;
    int m_k2Only = 0;
    int m_k3Only = 0;
    int m_xbrlAlternative = 0;
    int m_xbrlNoExport = 0;
    int m_version = 0;
    int m_companyForm = -1;

private:
    bool Insert(int at, std::unique_ptr<CRepAltItem> part);

    std::vector<std::unique_ptr<CRepAltItem>> m_parts;
};

// A heading: a chapter of the annual report with its sub-headings, the
// alternatives the template offers and, in the data tree, the active and
// possibly a saved alternative.
class CReportRub : public CReportItem
{
public:
    explicit CReportRub(const std::string& text);
    CReportRub(const CReportRub& source, bool withSubHeadings, const CReportRub* onlySubHeading = nullptr);
    ~CReportRub() override;

    void SetBilingualText(const std::string& text);
    void SetSwedishText(const std::string& text);
    void SetEnglishText(const std::string& text);
    const std::string& GetSwedishText() const { return m_swedish; }
    const std::string& GetEnglishText() const { return m_english; }
    std::string GetBilingualText() const { return JoinBilingualText(m_swedish, m_english); }
    std::string GetHeadingText(int mode);
    void SetLevel(int level);
    bool SetFormat(const std::string& font, int size, int bold, int italic, int underline,
                   const std::string& placement);
    bool SetNoteNames(const std::string& text);
    bool SetNoteIds(const std::string& text);
    CRepNotDef& GetNoteDefinition();

    int AddSubHeading(std::unique_ptr<CReportRub> heading);
    bool InsertSubHeading(int at, std::unique_ptr<CReportRub>&& heading);
    bool RemoveSubHeading(const CReportRub* heading);
    bool RemoveSubHeadingAt(int i);
    std::unique_ptr<CReportRub> DetachSubHeadingAt(int i);
    bool MoveSubHeadingDown(const std::string& name);
    bool MoveSubHeadingUp(const std::string& name);
    int IndexOfSubHeading(const CReportRub* heading) const;
    int IndexOfSubHeadingByName(const std::string& name) const;
    CReportRub* FindSubHeadingByName(const std::string& name) const;
    CReportRub* GetSubHeading(int i) const;
    bool IsValidSubHeadingIndex(int i) const { return i >= 0 && i < GetSubHeadingCount(); }
    int GetSubHeadingCount() const { return static_cast<int>(m_subHeadings.size()); }
    CRepRubIter GetSubHeadingIterator() const;
    int FindFirstSubHeadingInMap(const CDocIdMap& map) const;

    void AddAlternative(std::unique_ptr<CReportAlt> alt);
    bool InsertAlternative(int at, std::unique_ptr<CReportAlt>&& alt);
    bool RemoveAlternativeAt(int i);
    bool RemoveAlternativeByName(const std::string& name);
    CReportAlt* GetAlternative(int i) const;
    std::string GetAlternativeName(int i) const;
    std::string GetAlternativeCondition(int i) const;
    bool IsValidAlternativeIndex(int i) const { return i >= 0 && i < GetAlternativeCount(); }
    int GetAlternativeCount() const { return static_cast<int>(m_alternatives.size()); }
    CReportAlt* FindAlternativeByName(const std::string& name) const;

    // The heading's body: the active alternative, made from the default
    // alternative the first time it is asked for. Making it is no change of
    // the report: the changed flag is not raised, so read-only walks (print,
    // check, save) never make the report look edited.
    CReportAlt* GetActiveAlt();
    // The active alternative, or else the alternative that GetActiveAlt would
    // copy; nothing is made.
    CReportAlt* PeekActiveAlt() const;
    int DefaultAlternativeIndex() const;
    bool HasActiveAlt() const { return m_activeAlt != nullptr; }
    bool IsActiveAltModified() const { return m_activeAlt && m_activeAlt->IsModified(); }
    void MarkActiveAltModified();
    void SetActiveAlt(std::unique_ptr<CReportAlt> alt);
    bool SelectAlternativeByName(const std::string& name);
    bool SelectAlternativeAt(int i);
    bool HasSavedAlt() const { return m_savedAlt != nullptr; }
    CReportAlt* GetSavedAlt() const { return m_savedAlt.get(); }
    void RestoreSavedAlt();
    void DropSavedAlt() { m_savedAlt.reset(); }
    CReportAlt* SetSavedAlt(const CReportAlt& alt);
    bool HasXbrlAlternative() const;
    bool AllAlternativesExportable() const;
    bool HasK2Alternative() const;
    bool HasK3Alternative() const;
    bool AllAlternativesRegimeOnly() const;
    bool IsContentsHeading() const;
    bool IsAutomaticContents();

    void StartTracking();
    void MarkAsData();
    bool ShowsPageHeader() const { return m_showPageHeader == 1; }
    bool RestartsPageNumbering() const { return m_restartPageNumbering == 1; }

    int GetLevel() const { return m_level; }
    int GetNoteFlag() const { return m_noteFlag; }
    const std::string& GetDocId() const { return m_docId; }

    // Fields written and read through the definition text.
    std::string m_caption;
    int m_level = 0;
    int m_noteFlag = 0;
    int m_status = 0;
    int m_noteNumber = 0;
    int m_pageBreak = 0;
    std::string m_font;
    int m_size = -1;
    int m_bold = -1;
    int m_italic = -1;
    int m_underline = -1;
    std::string m_placement;
    int m_showPageHeader = -1;
    int m_showPageNumber = -1;
    int m_restartPageNumbering = -1;
    int m_linkAltIndex = -1;
    int m_linkRowLevel = 1;
    int m_k2Default = 0;
    int m_k3Default = 0;
    int m_definitionLine = -1;
    std::string m_regimeHeadingText;
    std::string m_regimeBilingualText;
    std::string m_docId;
    // Whether the alternative last chosen for the heading left its table
    // without any text. Kept in memory only: the report file has no place
    // for it.
    bool m_tableEmpty = false;

private:
    std::unique_ptr<CReportAlt> CopyForActive(const CReportAlt& source) const;
    void InstallActive(std::unique_ptr<CReportAlt> alt);

    std::vector<std::unique_ptr<CReportRub>> m_subHeadings;
    std::vector<std::unique_ptr<CReportAlt>> m_alternatives;
    std::unique_ptr<CReportAlt> m_activeAlt;
    std::unique_ptr<CReportAlt> m_savedAlt;
    std::string m_swedish;
    std::string m_english;
    CRepNotDef m_noteDef;
};

// The caption of a note heading: "Not %d - %s" for the audit-report note,
// else "Not <n>  <name without a leading Not >"; a note without a number
// (0) gets the name alone (without the leading "Not ").
std::string FormatNoteCaption(const CReportRub& heading, const std::string& text, bool swedish);
