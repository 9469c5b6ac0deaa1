#pragma once

#include <cstring>
#include <ostream>
#include <string>
#include <string_view>

// An account's name in a row of the mapping table: a name of up to 31 bytes
// is held in the row itself, a longer one in a string of its own. The rows
// of a chart of thousands of accounts are filled and freed without an
// allocation per name. Reads as a std::string_view.
class CRowName
{
public:
    CRowName() = default;
    explicit CRowName(std::string_view text) { Assign(text); }

    CRowName& operator=(std::string_view text)
    {
        Assign(text);
        return *this;
    }
    CRowName& operator=(const std::string& text) { return *this = std::string_view(text); }
    CRowName& operator=(const char* text) { return *this = std::string_view(text); }

    std::string_view View() const
    {
        return m_length == kLong ? std::string_view(m_long) : std::string_view(m_inline, m_length);
    }
    operator std::string_view() const { return View(); }
    operator std::string() const { return std::string(View()); }
    bool empty() const { return View().empty(); }

    friend bool operator==(const CRowName& a, const CRowName& b) { return a.View() == b.View(); }
    friend bool operator==(const CRowName& a, std::string_view b) { return a.View() == b; }
    friend std::string operator+(std::string a, const CRowName& b)
    {
        a += b.View();
        return a;
    }
    friend std::ostream& operator<<(std::ostream& out, const CRowName& name) { return out << name.View(); }

private:
    static constexpr unsigned char kInline = 31;
    static constexpr unsigned char kLong = 255;

    void Assign(std::string_view text)
    {
        // The text may be this name's own (a name assigned to itself).
        if (text.size() <= kInline)
        {
            std::memmove(m_inline, text.data(), text.size());
            m_inline[text.size()] = '\0';
            m_length = static_cast<unsigned char>(text.size());
            m_long.clear();
        }
        else
        {
            m_long.assign(text.data(), text.size());
            m_length = kLong;
        }
    }

    char m_inline[kInline + 1] = {};
    unsigned char m_length = 0;
    std::string m_long;
};
