/*
 * Wraps wxTheClipboard in sessions tracked by m_open. The text calls open a session of their own
 * and close it before they return, which also ends one the caller had opened with Open. Empty
 * differs: it works inside a held session and leaves that open.
 */
#include "ui/sys/clipboard.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include <cstring>

CPClipboard::~CPClipboard()
{
    // Empty runs before Close, as it reuses a session still held.
    if (m_emptyOnDestroy)
        Empty();
    Close();
}

bool CPClipboard::Open()
{
    // A held session is closed first, so a second Open starts afresh.
    if (m_open && !Close())
        return false;
    if (!wxTheClipboard->Open())
        return false;
    m_open = true;
    return true;
}

bool CPClipboard::Close()
{
    if (!m_open)
        return true;
    wxTheClipboard->Close();
    m_open = false;
    return true;
}

bool CPClipboard::Empty()
{
    const bool held = m_open;
    if (!held && !Open())
        return false;
    wxTheClipboard->Clear();
    return held ? true : Close();
}

bool CPClipboard::SetText(const char* text)
{
    if (!text || !Open())
        return false;
    wxTheClipboard->Clear();
    // The clipboard takes ownership of the data object.
    const bool set = wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(text)));
    const bool closed = Close();
    return set && closed;
}

bool CPClipboard::SetData(const void* bytes, size_t size)
{
    if (!bytes || size == 0)
        return false;
    // The bytes need no terminating NUL, but the text ends at the first NUL among them.
    const std::string text(static_cast<const char*>(bytes), size);
    return SetText(text.c_str());
}

std::string CPClipboard::GetText()
{
    if (!Open())
        return {};
    std::string text;
    if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) || wxTheClipboard->IsSupported(wxDF_TEXT))
    {
        wxTextDataObject data;
        if (wxTheClipboard->GetData(data))
            text = data.GetText().utf8_string();
    }
    Close();
    return text;
}

bool CPClipboard::GetData(void* buffer, size_t size, size_t* copied)
{
    if (copied)
        *copied = 0;
    if (!buffer || size == 0)
        return false;
    if (!Open())
        return false;
    const bool hasText = wxTheClipboard->IsSupported(wxDF_UNICODETEXT) || wxTheClipboard->IsSupported(wxDF_TEXT);
    wxTextDataObject data;
    const bool got = hasText && wxTheClipboard->GetData(data);
    Close();
    if (!got)
        return false;
    const std::string text = data.GetText().utf8_string();
    // For "abc" a buffer of 10 gets 4 bytes; one of 2 gets 2 bytes and no NUL.
    const size_t count = std::min(size, text.size() + 1); // the text and its NUL
    std::memcpy(buffer, text.c_str(), count);
    if (copied)
        *copied = count;
    return true;
}

bool CPClipboard::AddText(const std::string& text, const std::string& separator, bool replace)
{
    if (replace)
        return SetText(text);
    std::string combined = GetText();
    // The first text on an empty clipboard gets no separator before it.
    if (!combined.empty() && !separator.empty())
        combined += separator;
    combined += text;
    return SetText(combined);
}
