/*
 * Builds a small report document in memory and turns a print visitor's output into plain text that
 * tests can compare. A test fills the document through the report builder and hands a visitor for
 * it to one of the two print functions. Each of those writes a file in a temporary folder, reads
 * it back and removes the folder before returning. PDF text can then be split into pages, while
 * RTF goes through a small reader that keeps only the visible text. A scoped rules object holds a
 * closing with a chosen regime, version and digital flag for the length of a test.
 */
#pragma once

// Small annual reports built in code for the printout tests, and the ways
// to print them: to a PDF read back by pdftotext, and to RTF read back as
// plain text.

#include "print/print_handler.h"
#include "print/rtf/markup_rtf.h"
#include "report/fields/ar_field_man.h"
#include "report/model/report_closing.h"
#include "report/model/report_doc.h"
#include "report/print/visitor/rep_visitor_print.h"
#include "tests/support/pdf_text.h"
#include "tests/util/command_output.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace report_fixture
{
// Owns the document and hands it out as the data document. References returned by the building
// methods point into that document, so they must not outlive this object.
class CTestReport : public CReportCtrlFields
{
public:
    CTestReport() : doc(std::make_unique<CReportDoc>("Årsredovisning"))
    {
        doc->GetFieldTable().SetValue("Företagsnamn", "Provbolaget AB");
        doc->GetFieldTable().SetValue("Orgnr", "556677-8899");
        doc->GetFieldTable().SetValue("Räkenskapsår", "2025-01-01 - 2025-12-31");
    }
    CReportDoc* GetDataDoc() override { return doc.get(); }
    bool HasTemplateDoc() const override { return true; }

    // A heading with an empty active alternative; level 1 headings are
    // added to the document, others to `parent`.
    CReportRub& Heading(const std::string& name, const std::string& title, int level, const std::string& docId = "",
                        CReportRub* parent = nullptr)
    {
        auto heading = std::make_unique<CReportRub>(name);
        heading->SetSwedishText(title);
        heading->SetEnglishText(title + " (en)");
        heading->m_level = level;
        heading->m_docId = docId;
        heading->m_showPageHeader = 1;
        heading->m_showPageNumber = 1;
        heading->SetActiveAlt(std::make_unique<CReportAlt>("Standard"));
        // The plain pointer is taken before the move, since `heading` is null once the parent or
        // the document owns the object.
        CReportRub* raw = heading.get();
        if (parent)
            parent->AddSubHeading(std::move(heading));
        else
            doc->AppendHeading(std::move(heading));
        return *raw;
    }

    // Dereferences the active alternative without a check, so the heading must have one; those
    // made by Heading do.
    static CReportAlt& Alt(CReportRub& heading) { return *heading.GetActiveAlt(); }

    static void Text(CReportRub& heading, const std::string& swedish, const std::string& english = "")
    {
        CRepTextValues values;
        // Both languages travel in one string with "^^" between them, so "Hej" and "Hello" become
        // "Hej^^Hello". Without English, the Swedish text stands alone with no separator.
        values.text = english.empty() ? swedish : swedish + "^^" + english;
        Alt(heading).AddText(std::make_unique<CRepText>(values));
    }

    // A table of a text column and amount columns; rows of cell texts.
    static CRepTabell& Table(CReportRub& heading, const std::vector<std::string>& headings,
                             const std::vector<std::vector<std::string>>& rows, const std::vector<int>& types = {})
    {
        auto table = std::make_unique<CRepTabell>(0);
        for (std::size_t i = 0; i < headings.size(); ++i)
        {
            // `types` overrides by position and may be shorter than `headings`; columns beyond its
            // end get the default type.
            const int type = i < types.size() ? types[i] : (i == 0 ? RepType::kText : RepType::kAmount);
            // The first column gets 50 and the rest share 50 by integer division: three headings
            // give 50, 25, 25, and four give 50, 16, 16, 16. A single heading never reaches the
            // division by zero.
            table->AddColumn(headings[i], type, i == 0 ? 50 : 50 / static_cast<int>(headings.size() - 1), "");
        }
        for (std::size_t j = 0; j < rows.size(); ++j)
        {
            // The row is added first so that index `j` exists when its cells are set. Cells are
            // addressed by column, then row.
            table->AddRow();
            for (std::size_t i = 0; i < rows[j].size(); ++i)
                table->SetCellText(static_cast<int>(i), static_cast<int>(j), rows[j][i]);
        }
        CRepTabell* raw = table.get();
        Alt(heading).AddTable(std::move(table));
        return *raw;
    }

    std::unique_ptr<CReportDoc> doc;
};

inline const auto RunCommand = &testsupport::CommandOutput;

// The process id keeps test programs running at the same time apart. Within one process the same
// name gives the same folder, and an existing one is reused.
inline std::filesystem::path TempFolder(const std::string& name)
{
    const auto folder = std::filesystem::temp_directory_path() /
                        ("tamrell_report_print_" + name + "_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}

// The visitor laid out in one print job, saved as PDF and read back; pages
// are separated by form feeds.
// `inspect`, when given, is called with the PDF's path before it goes.
inline std::string PrintToPdfText(CRepVisitorPrint& visitor, const std::string& name,
                                  const std::function<void(const std::string&)>& inspect = {})
{
    const auto folder = TempFolder("pdf");
    CPrintHandler job;
    job.AddHeaderHookA(&visitor, 0);
    job.AddPrintData(&visitor, 0);
    // EXPECT_TRUE records a failure but carries on, so the folder is still removed when a step
    // fails.
    EXPECT_TRUE(job.PreparePrinterPages(0, 0));
    std::string path = (folder / name).string();
    EXPECT_TRUE(job.SaveAsPdf(false, false, &path, nullptr, true, 0, 0, name));
    const std::string text = testsupport::PdfText(path);
    if (inspect)
        inspect(path);
    std::filesystem::remove_all(folder);
    return text;
}

// The text of an RTF file: paragraphs and table rows as lines, tabs and
// cell ends as blanks, \'hh as Windows-1252 (UTF-8 here), no-break spaces
// as blanks.
inline std::string RtfPlainText(const std::string& rtf)
{
    std::string out;
    for (std::size_t i = 0; i < rtf.size(); ++i)
    {
        // Braces and raw line breaks carry no text in RTF; line breaks in the result come from
        // control words further down.
        const char c = rtf[i];
        if (c == '{' || c == '}' || c == '\r' || c == '\n')
            continue;
        if (c != '\\')
        {
            out += c;
            continue;
        }
        if (i + 1 < rtf.size() && rtf[i + 1] == '\'')
        {
            // Codes from 0xa0 up equal their Unicode code points, so two UTF-8 bytes are enough:
            // 0xe5 (å) becomes 0xc3 0xa5.
            const int byte = std::stoi(rtf.substr(i + 2, 2), nullptr, 16);
            // Three here plus the loop's own step pass all four characters of \'hh.
            i += 3;
            if (byte == 0xa0)
                out += ' ';
            else if (byte < 0x80)
                out += static_cast<char>(byte);
            else if (byte >= 0xa0)
            {
                out += static_cast<char>(0xc0 | (byte >> 6));
                out += static_cast<char>(0x80 | (byte & 0x3f));
            }
            continue;
        }
        std::size_t j = i + 1;
        while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j])))
            ++j;
        const std::string word = rtf.substr(i + 1, j - i - 1);
        if (word.empty())
        {
            // A backslash before a non-letter is a control symbol, and the character itself is
            // kept: \{ gives a literal brace.
            if (j < rtf.size())
                out += rtf[j];
            i = j;
            continue;
        }
        // The numeric parameter and one following blank belong to the control word, so "\fs24
        // Text" yields just "Text". A second blank would be kept as text.
        while (j < rtf.size() && (std::isdigit(static_cast<unsigned char>(rtf[j])) || rtf[j] == '-'))
            ++j;
        if (j < rtf.size() && rtf[j] == ' ')
            ++j;
        if (word == "par" || word == "row" || word == "page")
            out += '\n';
        else if (word == "tab" || word == "cell")
            out += ' ';
        else if (word == "header" || word == "fonttbl")
        {
            // Skip the group.
            int depth = 1;
            // Depth starts at 1 because the group's opening brace has already been passed. In
            // "{\header a{b}c}d" reading resumes at "d".
            while (j < rtf.size() && depth > 0)
            {
                if (rtf[j] == '{')
                    ++depth;
                else if (rtf[j] == '}')
                    --depth;
                ++j;
            }
        }
        // The loop's increment then lands on `j`, the first character not yet read.
        i = j - 1;
    }
    return out;
}

// The visitor written as RTF, read back as its plain text.
inline std::string PrintToRtfText(CRepVisitorPrint& visitor, std::string* rtf = nullptr)
{
    const auto folder = TempFolder("rtf");
    const std::string path = (folder / "report.rtf").string();
    EXPECT_TRUE(visitor.OpenRtf(path));
    visitor.AddRtfFont("Arial");
    visitor.WriteRtfBody();
    EXPECT_TRUE(visitor.CloseRtf());
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::filesystem::remove_all(folder);
    // Hands the raw RTF to callers who also want to check the markup.
    if (rtf)
        *rtf = bytes.str();
    return RtfPlainText(bytes.str());
}

// The closing's rules for one test: regime, version and digital flag.
class CScopedRules
{
public:
    CScopedRules(int regime, int version, bool digital) : m_scope(&m_closing)
    {
        m_closing.m_digital = digital;
        m_closing.m_version.SetRegime(regime);
        // A version of 0 or less leaves whatever version SetRegime left in place.
        if (version > 0)
            m_closing.m_version.SetVersion(version);
        m_closing.m_digital = digital;
    }
    CNeutralReportClosing& Closing() { return m_closing; }

private:
    // Must stay declared before `m_scope`, which is given its address: members are constructed in
    // this order and destroyed in reverse, so the closing outlives the scope.
    CNeutralReportClosing m_closing;
    CScopedReportClosing m_scope;
};

inline std::vector<std::string> Pages(const std::string& text)
{
    std::vector<std::string> pages;
    std::size_t start = 0;
    while (true)
    {
        const std::size_t end = text.find('\f', start);
        pages.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    // Text ending in a form feed leaves an empty last piece, so "a\fb\f" gives two pages, not
    // three. Only the last piece is dropped; blank pages in the middle stay, and empty text gives
    // no pages.
    if (!pages.empty() && pages.back().find_first_not_of(" \n") == std::string::npos)
        pages.pop_back();
    return pages;
}
} // namespace report_fixture
