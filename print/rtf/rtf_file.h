#pragma once

#include "util/file/cache_file.h"

#include <string>
#include <string_view>

// Writes an RTF document piece by piece: document start and font table, page
// set-up, page header with a page-number field, paragraphs with tab stops,
// character groups, escaped text, page breaks and the document end. Each
// operation appends one fixed fragment; the caller's order of calls decides
// the structure. The writer only keeps the flags that make the groups it
// opened close again.
//
// Texts come in as UTF-8 and leave as Windows-1252 bytes: the bytes 0x20-0x5A
// (blank, digits, the punctuation below the letters, A-Z) and a-z are copied,
// every other byte of the page becomes \'hh (two lowercase hex digits), a
// CR LF inside the text a paragraph mark, and characters outside the page
// \uN? (N the signed 16-bit code unit, surrogate pairs above U+FFFF).
//
// The file is written under a temporary name beside the target (see
// CPCacheFile::OpenForSave); Close() puts it in place only when every write
// succeeded, so a failed export never leaves a half-written file under the
// target's name. Every writing operation returns false once a write failed.
class CPRTFFile : public CPCacheFile
{
public:
    CPRTFFile() = default;

    // Opens the temporary file for `path`; false (and the errno in `error`)
    // when it cannot be created.
    bool OpenRtf(const std::string& path, int* error = nullptr);

    bool BeginDocument();
    bool AddFont(const std::string& name);
    bool PageSetup(int width, int height, int left, int right, int top, int bottom);
    bool WriteHeader(const std::string& title, const std::string& subtitle);
    void SetHeaderTexts(const std::string& title, const std::string& subtitle);
    // kind: bit 2 right-aligned, else bit 1 centred, else left.
    bool AddTabStop(int position, int kind, bool last);
    // Font -1 only keeps the style for the next WriteText.
    bool SetCharFormat(int font, int sizePt, int bold, int italic, int underline);
    bool WriteTab();
    bool WriteText(const std::string& text);
    bool EndParagraph();
    bool NewPage();
    bool EndDocument();
    bool StartParagraph(int spaceBefore);
    // The text unchanged (already RTF).
    bool WriteString(std::string_view text);
    static std::string FieldText(const std::string& instruction);

    // False once any write since OpenRtf failed.
    bool AllWritten() const { return IsOk(); }

    // Text in RTF form (the escaping of WriteText without style groups).
    // With `raw` the bytes are copied unchanged.
    static std::string EscapeText(std::string_view utf8, bool raw = false);

    // Process-wide: while on, WriteText copies its text unchanged (the text
    // is RTF already). Off by default.
    static void SetRawRtfText(bool on);
    static bool IsRawRtfText();

private:
    bool Put(std::string_view bytes);

    std::string m_title;
    std::string m_subtitle;
    int m_fontCounter = 0;
    bool m_charGroupOpen = false;
    bool m_tabGroupOpen = false;
    int m_bold = 0;
    int m_italic = 0;
    int m_underline = 0;
    bool m_headerWritten = false;
};

// Turns the process-wide raw-text flag on for a scope and restores it.
class CRawRtfTextScope
{
public:
    CRawRtfTextScope() : m_old(CPRTFFile::IsRawRtfText()) { CPRTFFile::SetRawRtfText(true); }
    ~CRawRtfTextScope() { CPRTFFile::SetRawRtfText(m_old); }
    CRawRtfTextScope(const CRawRtfTextScope&) = delete;
    CRawRtfTextScope& operator=(const CRawRtfTextScope&) = delete;

private:
    bool m_old;
};
