#pragma once

#include <string>
#include <vector>

class CAtgardListBase;

// The checklists that travel with the audit file set, as the audit program
// reads them: "TRL_Atgarder.xml" with the general and the annual-report
// list and their notes, "TRL_ATG.xml" with the main appendices' actions.
// Both are pure ASCII: every character above 127 is a character reference,
// so they read the same under the ISO-8859-1 they declare.

// "TRL_Atgarder.xml"; a missing list gives an empty list element.
std::string BuildActionListsXml(const CAtgardListBase* general, const std::string& generalNote,
                                const CAtgardListBase* annualReport, const std::string& annualReportNote);

// "TRL_ATG.xml" around the appendices' own "Bilaga" elements.
std::string BuildAppendixActionsXml(const std::vector<std::string>& appendixElements);

// The text with every character above 127 as a character reference (bytes
// that are no UTF-8 by their Windows-1252 meaning).
std::string AsciiXmlText(const std::string& text);
