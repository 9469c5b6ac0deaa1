#pragma once

#include "util/file/print_content.h"

#include <string>

// Gathers the short messages of one run (an import, a conversion, a check)
// into one text with a heading and a footer, shown once: in the long-text
// dialog, in a message box with an optional print button, on paper or in a
// file. Long lists are capped with "...".
//
// Texts may hold the library's two-character '@' markup codes ("@n", ...;
// "@@" is one '@'); the dialog and the printer read them, the plain-text
// outputs can remove them.
class CLogMessage : public CPrintContent
{
public:
    CLogMessage() = default;
    ~CLogMessage() override = default;

    // Adds a message (counted also when the limit drops it). Returns 1.
    int AddMessage(const std::string& text);
    // Heading, a blank line, the messages (or "<ingenting registrerat>"), a
    // blank line and the footer.
    std::string BuildText(bool stripMarkup) const;

    // Shows the full text in the long-text dialog. Returns 1.
    int ShowInDialog();
    // The same on the caller's template; returns the dialog's result.
    int ShowInDialogTemplate(int templateId, int value);
    // Shows the full text in a box with "OK", a print button when there is a
    // title, and "Avbryt" when asked. 1 when OK was chosen, else 2.
    int ShowInMessageBox(bool withCancel);
    // The full text as one wrapped block, "Arial" 11 points, columns 0-100.
    int PrintContent() override;
    // Writes the full text (UTF-8), creating a missing folder one level deep.
    bool SaveToFile(const std::string& path, bool stripMarkup) const;
    // Loads a text file (optionally heading, blank line, messages) and shows it.
    int ShowFile(const std::string& path, bool splitHeading);

    // Removes '@' markup codes in place: "@@" becomes '@', "@x" goes, a
    // final lone '@' stays.
    static void StripMarkupCodes(std::string& text);

    std::string m_title = "#"; // "#": no title, and no print button in the box
    std::string m_heading;
    std::string m_separator = "\r\n";
    std::string m_messages;
    std::string m_footer;
    int m_count = 0;
    int m_limit = -1; // -1: no limit
    bool m_joinNext = false;
};

// Free form of CLogMessage::StripMarkupCodes.
inline void StripMarkupCodes(std::string& text)
{
    CLogMessage::StripMarkupCodes(text);
}
