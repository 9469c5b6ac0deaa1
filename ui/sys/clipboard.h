#pragma once

#include <cstddef>
#include <string>

class wxWindow;

// Short-lived clipboard access for plain text. Each operation opens the
// clipboard, does its work and closes it again, so it is never left open
// between user actions. Texts are UTF-8.
class CPClipboard
{
public:
    CPClipboard() = default;
    ~CPClipboard(); // empties the clipboard when asked to; always leaves it closed
    CPClipboard(const CPClipboard&) = delete;
    CPClipboard& operator=(const CPClipboard&) = delete;

    bool Open();
    bool Close();
    bool Empty();
    // False for a missing text or when the clipboard cannot be opened.
    bool SetText(const char* text);
    bool SetText(const std::string& text) { return SetText(text.c_str()); }
    // Raw bytes put on the clipboard as text; false for null bytes or size 0.
    bool SetData(const void* bytes, size_t size);
    // The clipboard's text; empty when it holds none or cannot be opened.
    std::string GetText();
    // Copies at most `size` bytes of the clipboard's text (never more than it
    // holds) into the buffer; false when there is no text or no buffer.
    bool GetData(void* buffer, size_t size, size_t* copied = nullptr);
    // The new text alone (replace), or the current text, the separator (when
    // both are non-empty) and the new text.
    bool AddText(const std::string& text, const std::string& separator, bool replace);

    wxWindow* m_ownerWindow = nullptr; // kept for callers; the clipboard needs no owner here
    bool m_emptyOnDestroy = false;

private:
    bool m_open = false;
};
