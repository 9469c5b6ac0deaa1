#pragma once

#include <memory>
#include <string>
#include <vector>

class CReportRub;

// Resolution of note references against the closing's statement rows.
// ParseElementRef: -1 for an empty text; "@name" resolves through the
// function-divided statement, then the balance sheet, then the income
// statement (-1 when none); any other text gives its leading number.
int ParseElementRef(const std::string& text);
// The reference name of a row id, "@id" for a function-divided row, else "%lu" of the id.
std::string NameForElementId(int id);
// True for an "@" text that names a known row.
bool IsKnownElementName(const std::string& text);
// Normalises a comma list: trims items, drops repeated ones (case-blind)
// and the empty items after the last non-empty one.
std::string NormaliseCommaList(const std::string& text);

// One statement row that refers to a note.
class CRepNotReference
{
public:
    virtual ~CRepNotReference() = default;

    void SetId(int id);
    void SetName(const std::string& text);
    void SetIdText(const std::string& text);

    const std::string& GetName() const { return m_name; }
    const std::string& GetIdText() const { return m_idText; }
    int GetId() const { return m_id; }

    // Sets the three fields as they are (rebuilding from texts).
    void Assign(const std::string& name, const std::string& idText, int id)
    {
        m_name = name;
        m_idText = idText;
        m_id = id;
    }

private:
    std::string m_name;
    std::string m_idText;
    int m_id = -1;
};

// The rows that refer to a note, kept in three forms in step: the list of
// references, the names text and the ids text.
class CRepNotDef
{
public:
    CRepNotDef() = default;
    CRepNotDef(const CRepNotDef&) = delete;
    CRepNotDef& operator=(const CRepNotDef&) = delete;
    virtual ~CRepNotDef() = default;

    bool HasReference(int id) const;
    int GetReferenceId(int i) const;
    std::string GetReferenceIdText(int i) const;
    bool IsValidReferenceIndex(int i) const { return i >= 0 && i < GetReferenceCount(); }
    int GetReferenceCount() const { return static_cast<int>(m_references.size()); }
    const CRepNotReference* GetReference(int i) const;

    bool AddReference(int id);
    bool RemoveReference(int id);
    bool SetNamesText(const std::string& text);
    bool SetIdsText(const std::string& text);
    void Synchronize();
    void Clear();
    void CopyNamesFrom(const CRepNotDef& other) { SetNamesText(other.m_namesText); }
    bool HasSameNames(const CRepNotDef& other) const { return m_namesText == other.m_namesText; }

    const std::string& GetNamesText() const { return m_namesText; }
    const std::string& GetIdsText() const { return m_idsText; }
    void SetOwner(CReportRub* owner) { m_owner = owner; }
    CReportRub* GetOwner() const { return m_owner; }
    void NotifyOwner();

private:
    void RebuildTextsFromReferences();
    void RebuildNamesText();
    void RebuildIdsText();
    void ReferencesFromNames();
    void ReferencesFromIds();

    std::vector<std::unique_ptr<CRepNotReference>> m_references;
    std::string m_namesText;
    std::string m_idsText;
    int m_spareChanged = 0;
    int m_namesChanged = 0;
    int m_referencesChanged = 0;
    int m_idsChanged = 0;
    CReportRub* m_owner = nullptr;
};
