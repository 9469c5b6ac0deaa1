/*
 * Collects messages under a heading and a footer and hands the joined text to a dialog, a message
 * box, the printer or a file. AddMessage grows m_messages; BuildText joins the current fields, and
 * the output methods call it when they run, so a changed field shows in the next output. ShowFile
 * goes the other way: it replaces heading and messages with a file's content and then shows them
 * by the same route.
 */
#include "util/file/log_message.h"

#include "util/file/file_ops.h"
#include "util/file/message_box.h"
#include "util/file/path.h"
#include "util/value/app_support.h"
#include "util/value/codepage.h"
#include "util/value/format.h"
#include "util/value/res_string.h"
#include "util/value/utf8.h"

namespace
{
constexpr const char* kLineEnd = "\r\n";
constexpr int kTextOk = 810;
constexpr int kTextCancel = 811;
constexpr int kTextPrint = 812;
constexpr int kTextNothing = 813;
constexpr unsigned kTextCannotOpen = 847;
constexpr int kTextDialogTemplate = 903;

std::string AppTitle()
{
    const CAppSupport* support = GetAppSupport();
    return LoadResString(support ? support->GetAppTitleId() : CAppSupport::kAppTitleId);
}

}

// With m_limit 2 the first two messages are stored, the third adds "..." and later ones change
// nothing but m_count. With the CRLF separator an entry carries its own line end; other separators
// go in front of it.
int CLogMessage::AddMessage(const std::string& text)
{
    ++m_count;
    const bool lineSeparator = m_separator == kLineEnd;
    if (m_limit == -1 || m_count <= m_limit)
    {
        if (lineSeparator)
        {
            m_messages += text;
            m_messages += kLineEnd;
        }
        else
        {
            if (m_count > 1 && !m_joinNext)
                m_messages += m_separator;
            m_messages += text;
        }
    }
    else if (m_count == m_limit + 1)
    {
        if (lineSeparator)
        {
            m_messages += "...";
            m_messages += kLineEnd;
        }
        else
        {
            if (!m_joinNext)
                m_messages += m_separator;
            m_messages += "...";
        }
    }
    // The join request lasts for one call, also when the limit dropped the message.
    m_joinNext = false;
    return 1;
}

std::string CLogMessage::BuildText(bool stripMarkup) const
{
    std::string text = m_heading;
    text += kLineEnd;
    text += kLineEnd;
    if (!m_messages.empty())
    {
        text += m_messages;
        // In line mode the last message already ends with CRLF; otherwise the line is closed here,
        // so that the blank line before the footer survives.
        if (m_separator != kLineEnd)
            text += kLineEnd;
    }
    else
    {
        text += LoadResString(kTextNothing);
        text += kLineEnd;
    }
    text += kLineEnd;
    text += m_footer;
    if (stripMarkup)
        StripMarkupCodes(text);
    return text;
}

// "a@nb@@c" becomes "ab@c". After a code is erased the index stays put, so that a second code
// right behind it is seen too.
void CLogMessage::StripMarkupCodes(std::string& text)
{
    size_t i = 0;
    while (i + 1 < text.size())
    {
        if (text[i] != '@')
        {
            ++i;
            continue;
        }
        if (text[i + 1] == '@')
        {
            text.erase(i, 1);
            // Without this step "@@n" would first become "@n" and then be erased as a code.
            ++i; // past the kept '@'
        }
        else
        {
            // The code's second character may be a multi-byte letter.
            text.erase(i, 1 + utf8::CharLengthAt(text, i + 1));
        }
    }
}

// Answers -1 when no presenter is set; ShowInDialog ignores the result and still answers 1.
int CLogMessage::ShowInDialogTemplate(int templateId, int value)
{
    IMessagePresenter* presenter = GetMessagePresenter();
    if (!presenter)
        return -1;
    CTextDialogRequest request;
    request.templateId = templateId;
    request.title = m_title;
    request.secondCaption = AppTitle();
    request.text = BuildText(false);
    request.value = value;
    // The callback holds this object's address, so the object must live as long as the dialog can
    // print.
    request.print = [this] { PrintPrintable(*this); };
    return presenter->ShowTextDialog(request);
}

int CLogMessage::ShowInDialog()
{
    ShowInDialogTemplate(kTextDialogTemplate, 0);
    return 1;
}

int CLogMessage::ShowInMessageBox(bool withCancel)
{
    const bool withPrint = m_title != "#";
    std::string buttons = LoadResString(kTextOk);
    if (withPrint)
        buttons += LoadResString(kTextPrint);
    if (withCancel)
        buttons += LoadResString(kTextCancel);
    // Position of the cancel button: 3 behind OK and print, 2 behind OK alone, -1 when there is
    // none.
    const int escapeResult = withCancel ? (withPrint ? 3 : 2) : -1;

    while (true)
    {
        // The button list is passed separately, so a '|' in the text is shown as it stands. After
        // printing, the box comes back; -1 from a missing presenter ends as 2.
        const int chosen = PMessageBoxInfo(BuildText(false), buttons, 1, escapeResult, 0);
        if (withPrint && chosen == 2)
        {
            PrintPrintable(*this);
            continue;
        }
        return chosen == 1 ? 1 : 2;
    }
}

int CLogMessage::PrintContent()
{
    PrintTextBlock(BuildText(false), "Arial", 11, 0, 100, 0, 0, 0, 0);
    return 1;
}

bool CLogMessage::SaveToFile(const std::string& path, bool stripMarkup) const
{
    const std::string folder = GetFolderPart(path);
    if (!folder.empty() && GetPathState(folder) != kPathFolder && !CreateFolder(folder))
        return false;
    return WriteFileAtomically(path, BuildText(stripMarkup));
}

// An unreadable file is shown as a message in the same dialog, so the answer is 1 either way. The
// footer is not cleared and follows the content.
int CLogMessage::ShowFile(const std::string& path, bool splitHeading)
{
    const std::string cannotOpen = FormatResArgs(kTextCannotOpen, path);
    m_heading.clear();
    m_messages.clear();

    std::string content;
    if (!ReadWholeFile(path, content))
    {
        m_messages = cannotOpen;
    }
    else
    {
        // Files written by older versions are Windows-1252.
        if (!utf8::IsValid(content))
            content = DecodeToUtf8(content, ECodePage::Windows1252);
        if (splitHeading)
        {
            // The first blank line splits: "Import\r\n\r\nRad 1" gives blank 6, heading "Import"
            // and messages from position 10. Later blank lines stay in the messages.
            const size_t blank = content.find("\r\n\r\n");
            if (blank == std::string::npos)
            {
                m_heading = content;
            }
            else
            {
                m_heading = content.substr(0, blank);
                m_messages = content.substr(blank + 4);
            }
        }
        else
        {
            m_messages = content;
        }
    }
    return ShowInDialog();
}
