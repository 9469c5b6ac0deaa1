#pragma once

#include <string>
#include <vector>

// Registers the pages and commands of the balance-sheet and income-statement templates with the main frame's work
// registry (ui/frame/work_registry.h); the program calls it once at start-up. It also installs the shipped
// templates into the program's data folder and the template hooks of the program's closing.
void RegisterTemplatesWork();

// The template state follows the program's closing (GetClosing()): the facts are taken before its template files
// are read and after every read; template changes mark it changed. The default templates come from
// `templateFolder` (RegisterTemplatesWork gives the program data folder's "mall").
void InstallTemplateClosingHooks(const std::string& templateFolder);

class CBokfData;
// A closing made new rather than read (the new-closing guide, without an
// earlier closing): the template state follows it, its rules' default
// templates are loaded and the appendix tree takes their rows. Nothing for
// another closing than the program's.
void LoadTemplatesOfNewClosing(CBokfData& closing);
// The template check of a page's OK without a window: the texts of what the balance-sheet and income-statement
// rules of the closing check find for the page's list (none: the check passes, only its heading was listed).
std::vector<std::string> TemplateCheckFindings(CBokfData& closing, bool balanceSheet);
