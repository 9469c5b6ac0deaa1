#pragma once

#include <string>

#include "accounts/print/konto_print.h"

// "Kontroll av kopplingsreferenser": every note of the reference export that
// has at least one referenced row, with all its rows, their references and
// this and last year's amounts.
class CKopplingRefKontroll : public CKontoPrintBase
{
public:
    explicit CKopplingRefKontroll(CKontoPrintSources sources)
        : CKontoPrintBase(std::move(sources), "Kontroll av kopplingsreferenser", 100)
    {
    }
    // The export document: a file, or the text itself when no file is named.
    std::string m_fileName;
    std::string m_document;
    // 0 when the named file cannot be read.
    int PrintContents(unsigned flags) override;
    // The closing's standard page header under a rule.
    int OnPageTop(int argument, int pageInGroup) override;

protected:
    void PrintHeadingLines() override {}

private:
    // The note's name and the titles of its columns.
    void PrintNoteHeads(const std::string& name);

    // The note whose rows print: a page they go on to is headed with it.
    std::string m_noteName;
};

// A whole-number amount of the export as printed: grouped digits, "#" when
// the text is no number, nothing when it is empty.
std::string RefAmountText(const std::string& text);
