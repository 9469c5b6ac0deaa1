/*
 * Prints the notes of an XML export with their account references, taking the document from a
 * named file or from the text held in memory. PrintContents walks the notes and their rows, while
 * OnPageTop supplies the page header. The two share m_noteName: it is set while a note's rows are
 * being printed, so that a page starting in the middle of a note repeats its headings.
 */
#include "accounts/print/koppling_ref_kontroll.h"

#include <fstream>
#include <sstream>

#include "accounts/mapping_xml.h"
#include "report/values/statement_headings.h"
#include "util/file/message_box.h"
#include "util/value/num_types.h"

namespace
{
constexpr int kSwiss = 0x20;
}

std::string RefAmountText(const std::string& text)
{
    if (text.empty())
        return {};
    // A missing amount prints as nothing, but text that can't be read as a number, such as "abc",
    // prints as "#" so that it stands out from a blank. The input takes a decimal point and no
    // thousands separator; the output uses the locale's separators.
    CNum0 amount;
    if (!amount.Parse(text, U'.', kNumSepNone) || amount.IsEmpty())
        return "#";
    return amount.FormatText(1, kNumSepLocale, kNumSepLocale);
}

int CKopplingRefKontroll::OnPageTop(int, int)
{
    PrintClosingPageHeader(*this, false, m_printTitle);
    NewLine(100);
    DrawHorizontalLine(0, 100, 0);
    if (!m_noteName.empty())
    {
        NewLine(100);
        PrintNoteHeads(m_noteName);
    }
    return 1;
}

void CKopplingRefKontroll::PrintNoteHeads(const std::string& name)
{
    const char* face = m_src.fontFace.c_str();
    SetFont(face, kSwiss, 14, true);
    PrintAt(0, name, 1);
    SetFont(face, kSwiss, 10, true);
    PrintAt(0, "Beskrivning", 0);
    PrintAt(50, "Referens", 0);
    PrintRight(85, "Akt År", 0);
    PrintRight(100, "Fg År", 1);
}

int CKopplingRefKontroll::PrintContents(unsigned)
{
    std::string text = m_document;
    if (!m_fileName.empty())
    {
        // A file name takes precedence over the document in memory. Reading comes before the page
        // group is started, so a file that can't be read returns 0 with nothing printed.
        std::ifstream in(m_fileName, std::ios::binary);
        if (!in)
            return 0;
        std::stringstream buffer;
        buffer << in.rdbuf();
        if (in.bad())
            return 0;
        text = buffer.str();
    }
    StartPageGroup();
    NeedLines(100);
    CPXMLReader reader;
    if (!mapping_xml::LoadText(reader, text) || !reader.SelectSingleNode("/Export"))
    {
        PMessageBoxWarning("Felaktig Larnex Tamrells fil", std::string("OK"));
        return 1;
    }
    // An export without this section is accepted without a warning.
    if (!reader.SelectSingleNode("/Export/ArsRedovisningKopplingsRefNot"))
        return 1;
    const CPXMLReader::Node notes = reader.GetCurrentNode();
    const char* face = m_src.fontFace.c_str();
    SetFont(face, kSwiss, 12, true);
    PrintAt(0, "Enhet: " + mapping_xml::GetXmlAttributeValue(notes, "Enhet"), 1);
    for (CPXMLReader::Node note : mapping_xml::ElementChildren(notes))
    {
        const std::vector<CPXMLReader::Node> rows = mapping_xml::ElementChildren(note);
        bool referenced = false;
        // One referenced row is enough to print the whole note, including its rows without a
        // reference; a note with none is skipped.
        for (CPXMLReader::Node row : rows)
            referenced = referenced || !mapping_xml::GetXmlAttributeValue(row, "KopplingsRef").empty();
        if (!referenced)
            continue;
        NeedLines(5);
        NewLine(100);
        const std::string name = mapping_xml::GetXmlAttributeValue(note, "Namn");
        PrintNoteHeads(name);
        // Set after the headings are printed, since from here on a new page has to repeat them.
        m_noteName = name;
        for (CPXMLReader::Node row : rows)
        {
            const bool sum = mapping_xml::GetXmlAttributeValue(row, "IsSumma") == "1";
            SetFont(face, kSwiss, 10, sum);
            // Rules off both amount columns above a subtotal row. This is independent of the bold
            // type for sums, so a row can have either or both.
            if (mapping_xml::GetXmlAttributeValue(row, "IsDelSumma") == "1")
            {
                DrawHorizontalLine(73, 85, 0);
                DrawHorizontalLine(88, 100, 0);
            }
            PrintAt(0, FitText(mapping_xml::GetXmlAttributeValue(row, "RadNamn"), 0, 48, 0), 0);
            // The reference ends short of this year's amount.
            const std::string amount = RefAmountText(mapping_xml::GetXmlAttributeValue(row, "Saldo"));
            PrintAt(50, FitText(mapping_xml::GetXmlAttributeValue(row, "KopplingsRef"), 50, EdgeBefore(72, amount, 85), 0), 0);
            PrintRight(85, amount, 0);
            PrintRight(100, RefAmountText(mapping_xml::GetXmlAttributeValue(row, "SaldoFG")), 1);
        }
        // Cleared before the next note asks for space, or a page starting there would repeat the
        // headings of the note just finished.
        m_noteName.clear();
        SetFont(face, kSwiss, 10, false);
    }
    RequestPageBreak();
    return 1;
}
