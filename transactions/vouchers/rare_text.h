#pragma once

#include <memory>
#include <string>
#include <string_view>

// A text that is empty in almost every voucher row (the old tables' extra
// dimensions, the object list, the row signature): one pointer while it is
// empty, the text on the heap once it is set. It reads as a std::string.
class CRareText
{
public:
    CRareText() = default;
    CRareText(const CRareText& other) { *this = other; }
    CRareText(CRareText&&) noexcept = default;
    CRareText& operator=(const CRareText& other)
    {
        if (this != &other)
            assign(other.str());
        return *this;
    }
    CRareText& operator=(CRareText&&) noexcept = default;
    CRareText& operator=(std::string_view text)
    {
        assign(text);
        return *this;
    }
    CRareText& operator=(const std::string& text) { return *this = std::string_view(text); }
    CRareText& operator=(const char* text) { return *this = std::string_view(text ? text : ""); }

    void assign(std::string_view text)
    {
        if (text.empty())
            m_text.reset();
        else if (m_text)
            m_text->assign(text);
        else
            m_text = std::make_unique<std::string>(text);
    }
    void clear() { m_text.reset(); }
    const std::string& str() const { return m_text ? *m_text : Empty(); }
    operator const std::string&() const { return str(); }
    operator std::string_view() const { return str(); }
    bool empty() const { return !m_text; }
    std::size_t size() const { return m_text ? m_text->size() : 0; }
    const char* c_str() const { return str().c_str(); }

    friend bool operator==(const CRareText& a, const CRareText& b) { return a.str() == b.str(); }
    friend bool operator==(const CRareText& a, std::string_view b) { return a.str() == b; }
    friend bool operator==(const CRareText& a, const char* b) { return a.str() == std::string_view(b); }
    friend std::string operator+(const std::string& a, const CRareText& b) { return a + b.str(); }
    friend std::string operator+(const CRareText& a, const std::string& b) { return a.str() + b; }
    friend std::string operator+(const char* a, const CRareText& b) { return a + b.str(); }

private:
    static const std::string& Empty()
    {
        static const std::string empty;
        return empty;
    }
    std::unique_ptr<std::string> m_text;
};
