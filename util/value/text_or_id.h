#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "util/value/res_string.h"

// A parameter that is either a text or the id of a string-table text.
// Operations that accept "a text or an id" (formats, messages, paths, lists)
// take a CTextOrId; the caller passes whichever it has and the operation calls
// Resolve(). Which of the two it is was decided by the caller's type, never by
// the bits of a pointer. A null pointer is the empty text.
class CTextOrId
{
public:
    CTextOrId() = default;
    CTextOrId(std::nullptr_t) {}
    CTextOrId(const char* text) : m_text(text ? text : "") {}
    CTextOrId(const std::string& text) : m_text(text) {}
    CTextOrId(std::string&& text) : m_text(std::move(text)) {}
    CTextOrId(std::string_view text) : m_text(text) {}
    CTextOrId(int id) : m_id(id), m_isId(true) {}
    CTextOrId(unsigned id) : m_id(static_cast<int>(id)), m_isId(true) {}

    bool IsId() const { return m_isId; }
    // The string-table id; 0 when this holds a text.
    int GetId() const { return m_isId ? m_id : 0; }
    // The text: the string-table text for an id (empty when missing).
    std::string Resolve() const { return m_isId ? LoadResString(m_id) : m_text; }

private:
    std::string m_text;
    int m_id = 0;
    bool m_isId = false;
};
