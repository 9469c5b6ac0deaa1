#pragma once

#include <string>
#include <vector>

// The K3 template document model (also the shape of the K2 2021 template)
// read from its XML description: documents, their parts (text blocks and
// tables) and the tables' columns, rows and cells.
namespace xbrl::tools {

inline constexpr int kK3MaxColumns = 15;
inline constexpr int kK3MaxRows = 200;
inline constexpr int kK3MaxCells = 15;

struct K3PartCell
{
    std::string contentType; // effective
    std::string declaredContentType;
    std::string columnId;
    std::string text;
    std::string description;
    std::string id;
};

struct K3PartRow
{
    std::vector<K3PartCell> cells; // CellCount = cells.size()
    bool mixedIds = false;
    bool isPlaceholder = false;
    std::string rowType;
    std::string id;
    // The row's Id, or empty when its cells disagree.
    std::string GetRowId() const { return mixedIds ? std::string() : id; }
};

struct CK3DokumentPart
{
    std::vector<std::string> columnPeriods; // ColumnCount = columnPeriods.size()
    std::vector<K3PartRow> rows;
    std::string header, description, documentPartType, id, parentPartId;
    bool isTextBlock = false;
    bool isTable = false;
    std::vector<std::string> columnContentTypes = std::vector<std::string>(kK3MaxColumns);
    std::vector<std::string> columnIds = std::vector<std::string>(kK3MaxColumns);
    std::vector<std::string> columnHeadings = std::vector<std::string>(kK3MaxColumns);
    bool hasAddRemoveRows = false;
    bool hasSumRow = false;
    std::string sumRowId;
    bool uniformContentType = true;
};

struct CK3Dokument
{
    std::vector<CK3DokumentPart> parts;
    std::string header, documentType, id, description;
    int level = -1;
};

// Appends the file's documents; false with `error` naming the file and line
// for a file that cannot be read or parsed, lacks its root element or holds
// more columns, rows or cells than a table has room for. The array is
// unchanged then.
bool ReadK3TemplateXml(const std::string& path, bool template2021, std::vector<CK3Dokument>& documents,
                       std::string& error);
bool ReadK3TemplateXmlText(const std::string& text, const std::string& source, bool template2021,
                           std::vector<CK3Dokument>& documents, std::string& error);

// The report-definition cell keyword of a content type ("TEXT", "BELOPP",
// "NOTREF", "TAL1", "TAL2", "DATE", "CHOICELIST").
std::string GetReportCellType(const std::string& contentType);

// Whether every data cell of each column agrees on one content type (sums,
// formulas and free input aside), with the columns' types.
void ComputeUniformContentType(CK3DokumentPart& part);
// The part takes the Id and heading of its first sub-heading row with an Id.
void ApplySubheaderRow(CK3DokumentPart& part);

} // namespace xbrl::tools
