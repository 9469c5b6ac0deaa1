#pragma once

#include <atomic>
#include <string>
#include <string_view>
#include <utility>

// A text that is empty in almost every voucher row (the old tables' extra
// dimensions, the object list, the row signature): one pointer while it is
// empty, the text on the heap once it is set. It reads as a std::string.
//
// Copies share the text (a reference count) until one of them is assigned
// anew, so a reader that gives many rows the same signature or object list
// keeps the text once: a copy costs no allocation. The text itself is never
// changed while it is shared.
class CRareText
{
public:
    CRareText() = default;
    CRareText(const CRareText& other) noexcept : m_text(other.m_text)
    {
        if (m_text)
            m_text->refs.fetch_add(1, std::memory_order_relaxed);
    }
    CRareText(CRareText&& other) noexcept : m_text(std::exchange(other.m_text, nullptr)) {}
    ~CRareText() { Release(); }
    CRareText& operator=(const CRareText& other) noexcept
    {
        if (m_text != other.m_text)
        {
            if (other.m_text)
                other.m_text->refs.fetch_add(1, std::memory_order_relaxed);
            Release();
            m_text = other.m_text;
        }
        return *this;
    }
    CRareText& operator=(CRareText&& other) noexcept
    {
        if (this != &other)
        {
            Release();
            m_text = std::exchange(other.m_text, nullptr);
        }
        return *this;
    }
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
            Release();
        else if (m_text && m_text->refs.load(std::memory_order_acquire) == 1)
            m_text->text.assign(text);
        else
        {
            Release();
            m_text = new CShared{text};
        }
    }
    void clear() { Release(); }
    const std::string& str() const { return m_text ? m_text->text : Empty(); }
    operator const std::string&() const { return str(); }
    operator std::string_view() const { return str(); }
    bool empty() const { return !m_text; }
    std::size_t size() const { return m_text ? m_text->text.size() : 0; }
    const char* c_str() const { return str().c_str(); }

    friend bool operator==(const CRareText& a, const CRareText& b)
    {
        return a.m_text == b.m_text || a.str() == b.str();
    }
    friend bool operator==(const CRareText& a, std::string_view b) { return a.str() == b; }
    friend bool operator==(const CRareText& a, const char* b) { return a.str() == std::string_view(b); }
    friend std::string operator+(const std::string& a, const CRareText& b) { return a + b.str(); }
    friend std::string operator+(const CRareText& a, const std::string& b) { return a.str() + b; }
    friend std::string operator+(const char* a, const CRareText& b) { return a + b.str(); }

private:
    struct CShared
    {
        explicit CShared(std::string_view t) : text(t) {}
        std::atomic<int> refs{1};
        std::string text;
    };

    void Release() noexcept
    {
        if (m_text && m_text->refs.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete m_text;
        m_text = nullptr;
    }
    static const std::string& Empty()
    {
        static const std::string empty;
        return empty;
    }
    CShared* m_text = nullptr;
};
