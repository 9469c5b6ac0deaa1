#pragma once

#include <string>

class CBokfData;
class CKontoHanterare;

// The template state (BrRr()) follows the open closing: before the closing's
// "Br.bin" and "Rr.bin" are read it takes the facts the rows depend on, and
// what the templates change goes back into the closing's fields.

// What the template state is filled from besides the closing itself.
struct CTemplateStateSources
{
    CKontoHanterare* accounts = nullptr;
    std::string templateFolder; // the program's "mall" folder
    std::string binFolder;      // the closing's bin folder
    int fileVersion = -1;       // of the record file being read; -1 none
};

// Regime, digital templates, company form, income-statement form, report
// unit, default template names, lock state, the abridged income statement's
// definition (the closing's first abridged row) and the rounding-row ids.
void TakeTemplateStateFromClosing(CBokfData& closing, const CTemplateStateSources& sources);
// The statements' forms as the closing has them now (the income statement
// by function, either statement abridged): the company page switches a form
// without the templates being read again.
void FollowClosingStatementForms(const CBokfData& closing);
// The abridged definition's texts and intervals and the rounding-row ids
// (F39-F44; -1 for none) into the closing.
void StoreTemplateStateInClosing(CBokfData& closing);

// A fingerprint of the register's accounts and their base accounts: account
// rows are built again when it changes (a mapping changed, an account came
// or went).
unsigned long long AccountMappingFingerprint(const CKontoHanterare& accounts);
// Builds the balance sheet's or the income statement's account rows again
// when the register's mapping differs from the one they were built from;
// true when it rebuilt them. Before any build was noted it only notes the
// present mapping. Only for a list no open page shows lines of.
bool RefreshAccountRowsIfMappingChanged(bool balanceSheet);
// Remembers the register's present mapping as the one the rows hold.
void NoteAccountRowsBuilt();

// The shipped template folder for a program in `programFolder`: the
// "share/tamrell2025/mall" folder beside its "bin" folder (installed and in
// the build tree); empty when there is none.
std::string FindShippedTemplateFolder(const std::string& programFolder);
// Copies every shipped file that the target folder lacks, or holds older
// than the shipped one, into it (written aside and renamed). False, with
// the file named in `error`, when a file could not be copied; a target
// folder that is a link, or lies below a link from the program's own data
// folder `ownRoot` down, is never written through, and `error` is then the
// message naming the link.
bool InstallShippedTemplates(const std::string& shippedFolder, const std::string& targetFolder,
                             std::string* error = nullptr, const std::string& ownRoot = std::string());
