#pragma once

#include <string>
#include <string_view>

class CRepVisitorBase;

// The two process-wide tree-changed flags: one for the closing's data tree,
// one for the template tree. Both start false; the controller asks them
// before saving and clears them after writing.
bool IsDataTreeChanged();
bool IsTemplateTreeChanged();
void SetDataTreeChanged(bool changed);
void SetTemplateTreeChanged(bool changed);

// A Swedish and an English text travel as one string joined by "^^"; an
// empty English half is left out.
void SplitBilingualText(std::string_view text, std::string& swedish, std::string& english);
std::string JoinBilingualText(const std::string& swedish, const std::string& english);

// Base of every node of a report tree and of the table parts. Changes are
// recorded only while the tracking flag is on; the data flag tells which
// tree-changed flag a change raises.
class CReportElement
{
public:
    CReportElement() = default;
    // A copy starts without tracking and keeps the other three flags.
    CReportElement(const CReportElement& other)
        : m_data(other.m_data), m_state(other.m_state), m_modified(other.m_modified)
    {
    }
    CReportElement& operator=(const CReportElement&) = delete;
    virtual ~CReportElement() = default;

    virtual bool IsModified() { return m_modified != 0; }
    virtual bool IsTreeModified() const;
    virtual void ClearTreeModified();
    // With tracking on: raises the tree's changed flag, then MarkModified.
    virtual void SetModified();
    // With tracking on: modified = 1, state = 0.
    virtual void MarkModified();

    int GetTracking() const { return m_tracking; }
    void SetTracking(int on) { m_tracking = on; }
    int GetDataFlag() const { return m_data; }
    void SetDataFlag(int on) { m_data = on; }
    int GetStateFlag() const { return m_state; }
    void SetStateFlag(int on) { m_state = on; }
    int GetModifiedFlag() const { return m_modified; }
    // Copies all four flags (field tables taken over whole).
    void CopyFlagsFrom(const CReportElement& other);

protected:
    int m_tracking = 0;
    int m_data = 0;
    int m_state = 0;
    int m_modified = 0;
};

// A named node: document, heading or alternative.
class CReportItem : public CReportElement
{
public:
    explicit CReportItem(const std::string& name);
    // The name is the string-table text with that id.
    explicit CReportItem(int stringId);
    CReportItem(const CReportItem& other) = default;

    // True when the name is not empty and equals the text exactly.
    bool HasName(const std::string& text) const { return !m_name.empty() && m_name == text; }

    const std::string& GetName() const { return m_name; }
    void SetName(const std::string& name) { m_name = name; }
    const std::string& GetHelpText() const { return m_helpText; }
    void SetHelpText(const std::string& text) { m_helpText = text; }
    const std::string& GetDefaultCondition() const { return m_defaultCondition; }
    void SetDefaultCondition(const std::string& text) { m_defaultCondition = text; }
    int GetDefaultFlag() const { return m_defaultFlag; }
    void SetDefaultFlag(int flag) { m_defaultFlag = flag; }

protected:
    std::string m_name;
    std::string m_title;
    std::string m_helpText;
    std::string m_defaultCondition;
    int m_defaultFlag = 0;
};

// One part of an alternative: kind 0 table, 1 text.
class CRepAltItem : public CReportElement
{
public:
    static constexpr int kTable = 0;
    static constexpr int kText = 1;

    explicit CRepAltItem(int kind) : m_kind(kind) {}
    // A copy keeps only the kind.
    CRepAltItem(const CRepAltItem& other) : CReportElement(), m_kind(other.m_kind) {}

    bool IsTable() const { return m_kind == kTable; }
    int GetKind() const { return m_kind; }
    virtual void Accept(CRepVisitorBase& visitor) = 0;

protected:
    int m_kind;
};

// Format values shared by texts and headings (-1 / empty: not set).
struct CRepTextValues
{
    std::string text; // bilingual
    std::string font;
    int size = -1;
    int bold = -1;
    int italic = -1;
    int underline = -1;
    std::string placement;
    std::string elementName;
};

// A body text of an alternative.
class CRepText : public CRepAltItem
{
public:
    CRepText() : CRepAltItem(kText) {}
    explicit CRepText(const CRepTextValues& values);
    CRepText(const CRepText& other);

    bool SetFormat(const std::string& font, int size, int bold, int italic, int underline,
                   const std::string& placement);
    std::string GetBilingualText() const { return JoinBilingualText(m_swedish, m_english); }
    // Texts compared after trimming, font and placement exactly, the numbers
    // as they are; the element name is not compared.
    bool IsEqual(const CRepText& other) const;
    void Accept(CRepVisitorBase& visitor) override;

    const std::string& GetSwedishText() const { return m_swedish; }
    const std::string& GetEnglishText() const { return m_english; }
    void SetSwedishText(const std::string& text);
    void SetEnglishText(const std::string& text);
    void SetBilingualText(const std::string& text);
    const std::string& GetFont() const { return m_font; }
    int GetSize() const { return m_size; }
    int GetBold() const { return m_bold; }
    int GetItalic() const { return m_italic; }
    int GetUnderline() const { return m_underline; }
    const std::string& GetPlacement() const { return m_placement; }
    const std::string& GetElementName() const { return m_elementName; }
    void SetElementName(const std::string& name);

private:
    std::string m_font;
    int m_size = -1;
    int m_bold = -1;
    int m_italic = -1;
    int m_underline = -1;
    std::string m_placement;
    std::string m_elementName;
    std::string m_swedish;
    std::string m_english;
};
