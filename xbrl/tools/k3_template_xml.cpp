/*
 * Parses template XML with libxml2 into documents, parts, tables, rows and cells, and offers a few
 * helpers that interpret the finished model. Control runs from the path reader through the text
 * reader into SReader, which descends part by part and keeps the first error message. Its methods
 * return false on failure, and the nested callbacks test a shared ok flag because the element walk
 * itself cannot be stopped. Documents are collected in a local list and handed to the caller only
 * when the whole text has been read. The content type helpers build on the effective types set
 * while the cells are read.
 */
#include "xbrl/tools/k3_template_xml.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "util/file/file_ops.h"
#include "util/value/char_case.h"

namespace xbrl::tools {

namespace {

// Lets unique_ptr release the parsed tree on each return path of ReadK3TemplateXmlText, early
// failures included.
struct SDocFree
{
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};

// Element names match without regard to case, and no namespace is checked.
bool Named(const xmlNode* node, const char* name)
{
    return node->type == XML_ELEMENT_NODE && TextEqualsNoCase(reinterpret_cast<const char*>(node->name), name);
}

// xmlNodeGetContent returns an allocated buffer holding the text of the node and its descendants,
// so it is copied and then freed here. A null result reads as an empty string.
std::string Text(const xmlNode* node)
{
    xmlChar* content = xmlNodeGetContent(node);
    std::string text = content ? reinterpret_cast<const char*>(content) : "";
    xmlFree(content);
    return text;
}

// Leading digits after an optional sign; anything else reads as 0.
int Number(const std::string& text)
{
    const char* p = text.c_str();
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n')
        ++p;
    const long value = std::strtol(p, nullptr, 10);
    // strtol saturates on overflow, so this range check also catches numbers too large for a long.
    // 1000000 is kept, while 1000001 becomes 0.
    return value > 1000000 || value < -1000000 ? 0 : static_cast<int>(value);
}

bool EndsWithNoCase(const std::string& text, std::string_view end)
{
    // The length test must come first, since the subtraction would wrap around for a text shorter
    // than the ending.
    return text.size() >= end.size() && TextEqualsNoCase(std::string_view(text).substr(text.size() - end.size()), end);
}

// Visits direct children only and skips the text and comment nodes between them. A null node gives
// no calls. The callback cannot end the loop, which is why callers return early once their ok flag
// is false.
template <typename F>
void ForEachElement(const xmlNode* node, F f)
{
    for (const xmlNode* child = node ? node->children : nullptr; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE)
            f(child);
}

struct SReader
{
    std::string source;
    bool template2021 = false;
    std::string error;

    bool Fail(const xmlNode* node, const std::string& what)
    {
        // The first message wins. Returning false lets a caller report and clear its flag in one
        // assignment.
        if (error.empty())
            error = source + ", rad " + std::to_string(xmlGetLineNo(node)) + ": " + what;
        return false;
    }

    // Fields are applied in file order, and that order matters: NumberOfDecimals looks at the
    // content type set so far, so it has an effect only after CellContentType.
    void SetCellField(K3PartRow& row, K3PartCell& cell, const xmlNode* field)
    {
        const std::string value = Text(field);
        // A placeholder column marks the whole row as mixed, which makes GetRowId return empty
        // even if the cells' ids agree. This test stands outside the chain below so that the
        // ColumnId is still stored in the cell.
        if (Named(field, "ColumnId") && EndsWithNoCase(value, "_Placeholder"))
            row.mixedIds = row.isPlaceholder = true;
        if (Named(field, "Id"))
        {
            // The comparison is with the latest id stored in the row. Ids "A" and "a" agree, while
            // "A" followed by "B" marks the row as mixed; an empty id is not counted as a
            // disagreement.
            if (!value.empty() && !row.id.empty() && !TextEqualsNoCase(value, row.id))
                row.mixedIds = true;
            row.id = value;
            cell.id = value;
        }
        else if (Named(field, "Description"))
            cell.description = value;
        else if (Named(field, "CellContentType"))
            cell.contentType = cell.declaredContentType = value;
        else if (Named(field, "ColumnId"))
            cell.columnId = value;
        else if (Named(field, "Text"))
            cell.text = value;
        else if (Named(field, "NumberOfDecimals") &&
                 (TextEqualsNoCase(cell.contentType, "Amount") || TextEqualsNoCase(cell.contentType, "Formula")))
        {
            // Only the effective type changes; declaredContentType keeps what the file said. An
            // Amount with 1 decimal becomes TAL1, and with 2 it becomes TAL2, or Amount for the
            // 2021 template. Other counts leave the type alone.
            const int decimals = Number(value);
            if (decimals == 1)
                cell.contentType = "TAL1";
            else if (decimals == 2)
                cell.contentType = template2021 ? "Amount" : "TAL2";
        }
    }

    bool ReadTable(const xmlNode* table, CK3DokumentPart& part)
    {
        bool ok = true;
        ForEachElement(table, [&](const xmlNode* child) {
            if (!ok)
                return;
            if (Named(child, "Columns"))
                ForEachElement(child, [&](const xmlNode* column) {
                    if (!ok)
                        return;
                    // Tested before adding, so 15 columns are accepted and the sixteenth fails.
                    // The part's per-column vectors are created with the same kK3MaxColumns size,
                    // so each column index fits them.
                    if (static_cast<int>(part.columnPeriods.size()) >= kK3MaxColumns)
                    {
                        ok = Fail(column, "tabellen har fler än " + std::to_string(kK3MaxColumns) + " kolumner.");
                        return;
                    }
                    std::string period;
                    ForEachElement(column, [&](const xmlNode* f) {
                        if (Named(f, "ColumnPeriod"))
                            period = Text(f);
                    });
                    // A column without a ColumnPeriod still adds an empty entry, because the
                    // length of this vector is the table's column count.
                    part.columnPeriods.push_back(period);
                });
            else if (Named(child, "Rows"))
                ForEachElement(child, [&](const xmlNode* rowNode) {
                    if (!ok)
                        return;
                    if (static_cast<int>(part.rows.size()) >= kK3MaxRows)
                    {
                        ok = Fail(rowNode, "tabellen har fler än " + std::to_string(kK3MaxRows) + " rader.");
                        return;
                    }
                    K3PartRow row;
                    ForEachElement(rowNode, [&](const xmlNode* f) {
                        if (!ok)
                            return;
                        if (Named(f, "RowType"))
                            row.rowType = Text(f);
                        else if (Named(f, "Id"))
                            row.id = Text(f);
                        else if (Named(f, "Cells"))
                        {
                            int position = 0;
                            ForEachElement(f, [&](const xmlNode* cellNode) {
                                if (!ok)
                                    return;
                                if (position >= kK3MaxCells)
                                {
                                    ok = Fail(cellNode, "raden har fler än " + std::to_string(kK3MaxCells) + " celler.");
                                    return;
                                }
                                ForEachElement(cellNode, [&](const xmlNode* field) {
                                    // A cell is created when its first field arrives, so trailing
                                    // cells without fields are not counted. If the second of three
                                    // cells is empty and the third has a Text, the resize to 3
                                    // also creates a default cell at index 1, keeping positions
                                    // aligned.
                                    if (static_cast<int>(row.cells.size()) < position + 1)
                                        row.cells.resize(position + 1);
                                    SetCellField(row, row.cells[position], field);
                                });
                                // Advances for empty cells too, so later cells keep their place in
                                // the row.
                                ++position;
                            });
                        }
                    });
                    part.rows.push_back(std::move(row));
                });
        });
        return ok;
    }

    bool ReadPart(const xmlNode* node, CK3Dokument& document)
    {
        CK3DokumentPart part;
        bool ok = true;
        ForEachElement(node, [&](const xmlNode* f) {
            if (!ok)
                return;
            if (Named(f, "Header"))
                part.header = Text(f);
            else if (Named(f, "Description"))
                part.description = Text(f);
            else if (Named(f, "DocumentPartType"))
                part.documentPartType = Text(f);
            else if (Named(f, "Id"))
                part.id = Text(f);
            else if (Named(f, "ParentPartId"))
                part.parentPartId = Text(f);
            else if (Named(f, "TextBlock"))
                part.isTextBlock = true;
            else if (Named(f, "Table"))
            {
                part.isTable = true;
                ok = ReadTable(f, part);
            }
        });
        // A part whose table failed is dropped; the message is already in the reader's error.
        if (ok)
            document.parts.push_back(std::move(part));
        return ok;
    }
};

} // namespace

bool ReadK3TemplateXmlText(const std::string& text, const std::string& source, bool template2021,
                           std::vector<CK3Dokument>& documents, std::string& error)
{
    // Clears an error left by earlier libxml2 use, so the line number reported below belongs to
    // this parse.
    xmlResetLastError();
    // The parser is kept silent because failures are reported through the error string instead.
    // XML_PARSE_BIG_LINES lets the line numbers in messages go beyond 65535 in long files.
    std::unique_ptr<xmlDoc, SDocFree> doc(xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                                                        XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING |
                                                            XML_PARSE_BIG_LINES));
    if (!doc)
    {
        const xmlError* last = xmlGetLastError();
        error = source + (last ? ", rad " + std::to_string(last->line) : std::string()) + ": filen är inte giltig XML.";
        return false;
    }
    // Counts the declared entities instead of refusing the subset itself, so a document type
    // without any still passes.
    if (doc->intSubset && doc->intSubset->entities &&
        xmlHashSize(static_cast<xmlHashTablePtr>(doc->intSubset->entities)) > 0)
    {
        error = source + ": entitetsdeklarationer tillåts inte.";
        return false;
    }
    const xmlNode* root = xmlDocGetRootElement(doc.get());
    if (!root || !Named(root, "ArrayOfAnnualReportDocument"))
    {
        error = source + ": rotelementet ArrayOfAnnualReportDocument saknas.";
        return false;
    }
    SReader reader{source, template2021, {}};
    // Staging list that keeps the caller's documents unchanged if a later part fails.
    std::vector<CK3Dokument> read;
    bool ok = true;
    // Each element under the root becomes a document, whatever its name. A document without a
    // Level keeps -1, while a Level that is not a number reads as 0.
    ForEachElement(root, [&](const xmlNode* node) {
        if (!ok)
            return;
        CK3Dokument document;
        ForEachElement(node, [&](const xmlNode* f) {
            if (!ok)
                return;
            if (Named(f, "Parts"))
                ForEachElement(f, [&](const xmlNode* partNode) {
                    if (ok)
                        ok = reader.ReadPart(partNode, document);
                });
            else if (Named(f, "Header"))
                document.header = Text(f);
            else if (Named(f, "Description"))
                document.description = Text(f);
            else if (Named(f, "DocumentType"))
                document.documentType = Text(f);
            else if (Named(f, "Id"))
                document.id = Text(f);
            else if (Named(f, "Level"))
                document.level = Number(Text(f));
        });
        read.push_back(std::move(document));
    });
    if (!ok)
    {
        error = reader.error;
        return false;
    }
    documents.insert(documents.end(), std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
    return true;
}

bool ReadK3TemplateXml(const std::string& path, bool template2021, std::vector<CK3Dokument>& documents,
                       std::string& error)
{
    std::string text;
    if (!ReadWholeFile(path, text))
    {
        error = "Kan inte läsa '" + path + "'.";
        return false;
    }
    // The text reader narrows the size to int for libxml2, and this limit keeps it within range.
    if (text.size() > 256u * 1024 * 1024)
    {
        error = path + ": filen är för stor.";
        return false;
    }
    return ReadK3TemplateXmlText(text, path, template2021, documents, error);
}

std::string GetReportCellType(const std::string& type)
{
    // TAL1 and TAL2 appear as inputs because SetCellField writes them as effective types. Types
    // not listed, such as Formula or an empty one, fall through to TEXT.
    static const std::pair<const char*, const char*> kTypes[] = {
        {"Text", "TEXT"},   {"InputText", "TEXT"},   {"InputTextRight", "TEXT"}, {"Amount", "BELOPP"},
        {"GrandSum", "BELOPP"}, {"Sum", "BELOPP"},   {"SumAllTables", "BELOPP"}, {"NoteReference", "NOTREF"},
        {"DecimalValue", "TAL2"}, {"TAL1", "TAL1"},  {"TAL2", "TAL2"},           {"Date", "DATE"},
        {"SelectBox", "CHOICELIST"},
    };
    for (const auto& [name, keyword] : kTypes)
        if (TextEqualsNoCase(type, name))
            return keyword;
    return "TEXT";
}

// Expects a part whose flag is still true and whose column types are empty, as freshly read. For a
// column with Amount, Sum and TAL1, Amount is recorded, Sum is ignored and TAL1 clears the flag,
// leaving Amount as the column's type.
void ComputeUniformContentType(CK3DokumentPart& part)
{
    for (const K3PartRow& row : part.rows)
    {
        // Matches anywhere in the row type, so Subheader rows are passed over as well.
        if (FindNoCase(row.rowType, "Header") != std::string::npos)
            continue;
        for (std::size_t j = 0; j < row.cells.size() && j < part.columnContentTypes.size(); ++j)
        {
            const K3PartCell& cell = row.cells[j];
            // A cell counts only in a row whose ids agree, and only if the cell or the row has an
            // id.
            if (row.mixedIds || (cell.id.empty() && row.GetRowId().empty()))
                continue;
            const std::string& type = cell.contentType;
            // After the first conflict nothing more is recorded, so the column types then reflect
            // only the cells seen before it.
            if (!part.uniformContentType || type.empty())
                continue;
            bool ignored = false;
            for (const char* skip : {"Undefined", "Sum", "InputText", "GrandSum", "Formula"})
                ignored = ignored || TextEqualsNoCase(type, skip);
            if (ignored)
                continue;
            if (!part.columnContentTypes[j].empty() && !TextEqualsNoCase(part.columnContentTypes[j], type))
                part.uniformContentType = false;
            else
                part.columnContentTypes[j] = type;
        }
    }
}

// Mixed and placeholder rows never match because their GetRowId is empty. Without a matching row
// the part is unchanged; a matching row without cells clears the header.
void ApplySubheaderRow(CK3DokumentPart& part)
{
    for (const K3PartRow& row : part.rows)
        if (TextEqualsNoCase(row.rowType, "Subheader") && !row.GetRowId().empty())
        {
            part.id = row.GetRowId();
            part.header = row.cells.empty() ? std::string() : row.cells[0].text;
            return;
        }
}

} // namespace xbrl::tools
