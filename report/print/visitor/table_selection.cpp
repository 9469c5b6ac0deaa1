/*
 * Chooses which columns and rows of a report table are printed, and recognises cells that stand
 * for a logo or a picture. Columns come first: RowHasValues skips cells whose column flag is off,
 * so SelectPrintedRows needs the vector that SelectPrintedColumns has filled. Rows are then judged
 * one at a time, and for digital submission a second pass drops sum rows that have nothing printed
 * above them to sum. The input is the table and a CTableSelectionContext, and results go back
 * through out parameters.
 */
#include "report/print/visitor/table_selection.h"

#include "report/model/rep_tabell.h"
#include "report/print/cell_number_text.h"
#include "print/cairo_dc.h"
#include "report/definition/picture_ref.h"
#include "report/print/picture_file.h"
#include "report/print/visitor/report_print_settings.h"
#include "report/values/table_values.h"
#include "util/value/char_case.h"
#include "util/value/str_util.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>

namespace
{
bool IsOneOf(const std::string& name, std::initializer_list<const char*> names)
{
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return TextEqualsNoCase(name, n); });
}

bool IsEquityChangeHeading(const std::string& name)
{
    return IsOneOf(name, {"ForandringEgetKapital", "ForandringEgetKapitalAbstract"});
}

// The two sum markers count as empty before placeholders are resolved, so a column holding nothing
// but sums is treated as having no values. The zero test compares exact strings: "0,00" and "0"
// are empty, while "0,0" is not.
bool CellIsEmptyValue(const std::string& text, const CTableSelectionContext& context)
{
    std::string t = TrimWhite(text);
    if (t.empty() || t == "#SUM#" || t == "#DELSUM#")
        return true;
    if (t.find('#') != std::string::npos)
        t = TrimWhite(ResolveReportPlaceholders(t, context.fields));
    return t == "0,00" || t == "0" || t == "0-0";
}

// Reads the cell text and not GetCellValue, so a column counts as blank when its texts are blank,
// whatever its values are.
bool ColumnHasText(const CRepTabell& table, int column)
{
    for (int j = 0; j < table.GetRowCount(); ++j)
        if (!TrimWhite(table.GetCellText(column, j)).empty())
            return true;
    return false;
}
} // namespace

// Splits the cells for RowHasValues: a printed column of one of these types makes the row depend
// on having a value, while other types never hide a row.
bool IsValueColumnType(int type)
{
    switch (type)
    {
    case RepType::kNumber:
    case RepType::kNumberSum:
    case RepType::kAmount:
    case RepType::kAmountSum:
    case RepType::kNumber0:
    case RepType::kNumber1:
    case RepType::kNumber2:
    case RepType::kNumberText:
    case RepType::kDate:
    case RepType::kChoiceList:
        return true;
    default:
        return false;
    }
}

void SelectPrintedColumns(const CRepTabell& table, const CTableSelectionContext& context, std::vector<bool>& printed,
                          int& hiddenCount)
{
    const int n = table.GetColumnCount();
    // Every column starts as printed and the rules below only clear flags, so a column hidden by
    // one rule is never brought back by a later one.
    printed.assign(static_cast<std::size_t>(n), true);
    // Without settings a previous year is assumed, so no column is hidden for lacking one.
    const bool hasPrevious = !context.settings || context.settings->hasPreviousYear;
    if (hasPrevious)
    {
        // The test for five columns also keeps the indexes 3 and 4 below within range.
        if ((context.regime == 2 || (context.regime == 3 && context.digital)) && n == 5)
        {
            // The heading is compared with the placeholder itself, and the column goes only when
            // it has no text in any row. One filled cell is enough to keep it.
            if (TextEqualsNoCase(TrimWhite(table.GetColumnHeading(4, true)), "#FFFgRäkår#") && !ColumnHasText(table, 4))
                printed[4] = false;
            if (TextEqualsNoCase(TrimWhite(table.GetColumnHeading(3, true)), "#FFgRäkår#") && !ColumnHasText(table, 3))
                printed[3] = false;
        }
    }
    else
    {
        // With no previous year, a heading that contains the word anywhere hides its column, even
        // if the column has content. The search is case-sensitive, unlike the heading comparisons
        // above.
        for (int i = 0; i < n; ++i)
            if (TrimWhite(table.GetColumnHeading(i, true)).find("Föregående") != std::string::npos)
                printed[static_cast<std::size_t>(i)] = false;
    }
    if (context.regime != 0 && context.digital &&
        (IsEquityChangeHeading(context.headingName) ||
         IsOneOf(context.headingName,
                 {"SpecifikationForslagUtdelningAktieslagTuple", "LonerAndraErsattningarPubliktAktiebolagTuple",
                  "InnehavAndelarKoncernforetagInklusiveUppgiftForetagTuple",
                  "InnehavAndelarIntresseforetagGemensamtStyrdaForetagInklusiveUppgiftForetagTuple",
                  "InnehavAndelarIntresseforetagGemensamtStyrdaForetagInklusiveUppgiftForetagK2Tuple",
                  "InnehavAndelarAgarintressenOvrigaForetagInklusiveUppgiftForetagTuple", "NotRattelseFel",
                  "FusionBolagTuple"})))
    {
        // Starts at 1 so that the first column is never hidden by this rule, even when all its
        // cells are empty.
        for (int i = 1; i < n; ++i)
        {
            // Columns without a heading are left alone, and those already hidden need no further
            // look.
            if (!printed[static_cast<std::size_t>(i)] || TrimWhite(table.GetColumnHeading(i, true)).empty())
                continue;
            bool anyValue = false;
            // Stops at the first cell with content. A table without rows has none, so each headed
            // column after the first is hidden.
            for (int j = 0; j < table.GetRowCount() && !anyValue; ++j)
                anyValue = !CellIsEmptyValue(table.GetCellValue(i, j).empty() ? table.GetCellText(i, j)
                                                                               : table.GetCellValue(i, j),
                                             context);
            if (!anyValue)
                printed[static_cast<std::size_t>(i)] = false;
        }
    }
    hiddenCount = static_cast<int>(std::count(printed.begin(), printed.end(), false));
}

// The marker before the comma must match exactly, including case; blanks around it are ignored.
bool ParseLogoCell(const std::string& text, bool digitalFiling, int& sizePercent, bool& background)
{
    // Both outputs are set before the first return, so the caller gets defined values also when
    // the cell is no logo.
    sizePercent = 100;
    background = false;
    // A cheap way out for short cells: even the shorter marker is longer than 16 bytes.
    if (digitalFiling || text.size() <= 16)
        return false;
    static const std::string front = "#Företagslogotyp#";
    static const std::string behind = "#Företagslogotyp bakgrund#";
    const std::size_t comma = text.find(',');
    const std::string name = TrimWhite(text.substr(0, comma));
    if (name == front)
        background = false;
    else if (name == behind)
        background = true;
    else
        return false;
    if (comma != std::string::npos)
    {
        // atoi gives 0 for text that is no number, which the range test turns into 100. So ",250"
        // gives 250, while ",5" and ",abc" both give 100.
        const int size = std::atoi(TrimWhite(text.substr(comma + 1)).c_str());
        sizePercent = size < 10 || size > 1000 ? 100 : size;
    }
    return true;
}

bool IsClosingImageFile(const std::string& text, const std::string& closingFolder, std::string* file)
{
    const std::string name = TrimWhite(text);
    const std::size_t dot = name.rfind('.');
    if (name.empty() || dot == std::string::npos || closingFolder.empty())
        return false;
    const std::string ext = name.substr(dot + 1);
    if (!IsOneOf(ext, {"png", "jpg", "jpeg", "bmp", "gif", "emf"}))
        return false;
    const std::string path = ClosingPictureFile(closingFolder, name);
    // With an error code the check reports a file system error as "not a file" instead of
    // throwing.
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec))
        return false;
    if (file)
        *file = path;
    return true;
}

// The outputs are written only after the picture has proved drawable, so they keep their old
// contents on failure. Both may be null, which is how RowHasValues uses it as a plain test.
bool ResolveCellPicture(const std::string& text, const std::string& closingFolder, std::string* file, int* scale)
{
    std::string name;
    int percent = 100;
    if (closingFolder.empty() || !ResolvePictureReference(TrimWhite(text), closingFolder, name, percent))
        return false;
    const std::string path = (std::filesystem::path(closingFolder) / name).string();
    if (!IsDrawablePicture(path))
        return false;
    if (file)
        *file = path;
    if (scale)
        *scale = percent;
    return true;
}

// Scans the cells from left to right and returns at the first one that decides. A row without
// value columns prints; the first value column turns the default to false, and from then on a cell
// with content is needed. A label followed by a single "0,00" amount is therefore hidden, while a
// label alone prints.
bool RowHasValues(const CRepTabell& table, int row, const std::vector<bool>& printedColumns,
                  const CTableSelectionContext& context, bool& isSum, bool& isDelSum)
{
    isSum = false;
    isDelSum = false;
    const CRepTabellRad* r = table.GetRow(row);
    if (!r)
        return false;
    const bool digital = context.regime != 0 && context.digital;
    if (digital && TextEqualsNoCase(context.headingName, "S1900"))
        return true;
    if (table.IsSubHeadingRow(row))
    {
        if (!digital)
            return true;
        bool anySub = false;
        // A digital subheading depends on the sub-subheading rows directly below it and prints if
        // one of them does. The recursion uses its own flags, so the heading is not marked as a
        // sum, and it ends because k is always below the current row.
        for (int k = row + 1; k < table.GetRowCount() && table.IsSubSubHeadingRow(k); ++k)
        {
            anySub = true;
            bool s = false, d = false;
            if (RowHasValues(table, k, printedColumns, context, s, d))
                return true;
        }
        // With no sub-subheadings the subheading prints; with some, all of them were found empty.
        return !anySub;
    }
    bool result = true;
    const std::string folder = context.settings ? context.settings->closingFolder : std::string();
    const bool hasLogo = context.settings && !context.settings->logoFile.empty();
    const bool digitalFiling = context.settings && context.settings->digitalFiling;
    for (int i = 0; i < table.GetColumnCount(); ++i)
    {
        // Columns beyond the end of the vector count as printed, so an empty vector means that all
        // columns are looked at.
        if (i < static_cast<int>(printedColumns.size()) && !printedColumns[static_cast<std::size_t>(i)])
            continue;
        const int type = table.GetCellType(i, row);
        const std::string value = table.GetCellValue(i, row);
        const std::string text = TrimWhite(value.empty() ? table.GetCellText(i, row) : value);
        if (IsValueColumnType(type))
        {
            result = false;
            // The sum markers are looked for in the cell text, since `text` holds the cell's value
            // whenever there is one.
            const std::string raw = TrimWhite(table.GetCellText(i, row));
            if (type == RepType::kNumberText && !text.empty())
                return true;
            // A "0" entered as text in an amount column counts as content, whereas a zero that
            // comes from a value or a placeholder does not.
            if (type == RepType::kAmount && raw == "0")
                return true;
            if (raw == "#SUM#" || raw == "#DELSUM#")
            {
                isSum = raw == "#SUM#";
                isDelSum = !isSum;
                return true;
            }
            std::string resolved = ResolveReportPlaceholders(text, context.fields);
            if (type != RepType::kNumberText)
                resolved = FormatCellNumberText(resolved);
            resolved = TrimWhite(resolved);
            if (resolved.empty() || resolved == GetZeroText())
                continue;
            const CNum number = EvaluateNumberExpression(resolved);
            // A result marked invalid still counts as content, so the row is not lost. A zero or
            // an empty result lets the search go on to the next cell.
            if (number.IsInvalid() || (number.IsValue() && number.GetRaw() != 0))
                return true;
        }
        else if (type == RepType::kNoteRef)
        {
            // A note reference neither requires a value nor supplies one.
            continue;
        }
        else
        {
            if (text.empty())
                continue;
            int size = 0;
            bool behind = false;
            // Ordinary text does not decide anything here, but a logo or a picture prints the row
            // even after an empty value cell. A logo marker counts only when the settings name a
            // logo file.
            if (ParseLogoCell(text, digitalFiling, size, behind) && hasLogo)
                return true;
            if (ResolveCellPicture(text, folder))
                return true;
        }
    }
    return result;
}

int SelectPrintedRows(const CRepTabell& table, const std::vector<bool>& printedColumns,
                      const CTableSelectionContext& context, std::vector<bool>& printedRows)
{
    const int n = table.GetRowCount();
    printedRows.assign(static_cast<std::size_t>(n), false);
    std::vector<bool> sums(static_cast<std::size_t>(n), false), delSums(static_cast<std::size_t>(n), false);
    for (int j = 0; j < n; ++j)
    {
        bool s = false, d = false;
        printedRows[static_cast<std::size_t>(j)] = RowHasValues(table, j, printedColumns, context, s, d);
        // Overrides the judgement of the row with index 4. The second pass skips hidden rows, so
        // that row's sum flags have no effect.
        if (context.fifthRowRule && j == 4)
            printedRows[4] = false;
        sums[static_cast<std::size_t>(j)] = s;
        delSums[static_cast<std::size_t>(j)] = d;
    }
    if (context.regime != 0 && context.digital && !IsSumTableName(context.headingName))
    {
        // `any` means a row has been kept so far in the table, `group` that one has been kept
        // since the last interest income subheading, and `lastWasSum` that the latest kept row was
        // a sum. For the rows DELSUM, value, DELSUM, DELSUM, SUM, the first and third DELSUM are
        // dropped and the SUM stays.
        bool any = false, group = false, lastWasSum = false;
        for (int j = 0; j < n; ++j)
        {
            const auto k = static_cast<std::size_t>(j);
            // Comes before the test for hidden rows, so a hidden subheading also starts a new
            // group. One that prints opens its group in the same turn.
            if (table.IsInterestIncomeSubHeading(j))
                group = false;
            if (!printedRows[k])
                continue;
            if (sums[k] && !any)
                printedRows[k] = false;
            else if (delSums[k] && (!group || lastWasSum))
                printedRows[k] = false;
            // Tests the flag again because it may just have been cleared; a dropped sum must not
            // count as content for the sums after it.
            if (printedRows[k])
            {
                lastWasSum = sums[k] || delSums[k];
                any = true;
                group = true;
            }
        }
    }
    return static_cast<int>(std::count(printedRows.begin(), printedRows.end(), true));
}

// These tables are exempt from the second pass in SelectPrintedRows, so their sum rows stay even
// with nothing printed above them.
bool IsSumTableName(const std::string& headingName)
{
    return IsOneOf(headingName,
                   {"Table_SummaStalldaSakerheter", "_ForutbetaldaKostnaderUpplupnaIntakter_Table",
                    "Table_SummaObeskattadeReserver", "_UpplupnaKostnaderForutbetaldaIntakter_Table",
                    "_JusteringPosterSomInteIngarIKassaflodetAbstract", "_JusteringPosterSomInteIngarIKassaflodet_Table",
                    "Table_UppskjutenSkattefordran", "Table_UppskjutenSkatteskuld"});
}

// The name must match in full, apart from case; a common prefix or ending is not enough.
bool UsesPlainCommentTitle(const std::string& headingName)
{
    return IsOneOf(
        headingName,
        {"NettoomsattningVerksamhetsgrenTuple", "NettoomsattningGeografiskMarknadTuple",
         "OvrigaRorelseintakterOffentligaBidrag", "OvrigaRorelseintakterIntaktsslagTuple", "Table_MedelantaletAnstallda",
         "LanderfordelningMedelantaletAnstalldaTuple", "Table_VD", "Table_Loner", "Table_SocialaKostn",
         "Table_Pensionsforpl", "Table_AntalPersEtc", "AktierelateradErsattningAnstalldaAntalPersonaloptionerAbstract",
         "AktierelateradErsattningAnstalldaLosenprisPersonaloptionAbstract",
         "AktierelateradErsattningAnstalldaRedovisadKostnadSkuldAbstract", "AvskrivningarEnligtPlanTillgangAbstract",
         "AvskrivningarEnligtPlanFordeladFunktionAbstract", "NedskrivningarFordeladTillgangAbstract",
         "NedskrivningarFordeladFunktionAbstract", "AterfordaNedskrivningarFordeladTillgangAbstract",
         "AterfordaNedskrivningarFordeladFunktionAbstract", "AktuellSkattAbstract", "RedovisadEffektivSkattAbstract",
         "AndelarKoncernforetagForandringAnskaffningsvardenAbstract",
         "InnehavAndelarKoncernforetagInklusiveUppgiftForetagTuple",
         "AndelarIntresseforetagGemensamtStyrdaForetagAnskaffningsvardenAbstract",
         "InnehavAndelarIntresseforetagGemensamtStyrdaForetagInklusiveUppgiftForetagTuple",
         "InnehavAndelarIntresseforetagGemensamtStyrdaForetagInklusiveUppgiftForetagK2Tuple",
         "AgarintressenOvrigaForetagAnskaffningsvardenAbstract",
         "InnehavAndelarAgarintressenOvrigaForetagInklusiveUppgiftForetagTuple", "FordelningVarulagerAbstract",
         "SkillnadsbeloppVarulagerAbstract", "PerioderingsfonderSpecifikationTuple", "ErsattningsfonderTuple",
         "AndraObeskattadeReserverTuple", "AvsattningarPensionerLiknandeForpliktelserForandringAbstract",
         "PensionsavsattningarnaTryggandelagenAbstract", "RedovisadPensionskostnadEnligtIASTuple",
         "AktuariellaIntakterKostnaderAndraPosterRedovisasMotEgetKapitalEnligtIASTuple",
         "StalldaSakerheterEgnaSkulderAvsattningarTuple", "OvrigaStalldaSakerheterEgnaSkulderAvsattningarTuple",
         "StalldaSakerheterFormanKoncernIntresseGemensamtStyrdaForetagTuple", "StalldaSakerheterFormanAndraTuple"});
}
