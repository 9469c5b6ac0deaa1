/*
 * Converts font data into the printer's CReportFont in two ways: the whole report-wide record at
 * once, through one local helper, and a single resolved format laid over a fallback font.
 */
#include "report/print/visitor/report_print_settings.h"

#include "report/fields/ar_field_man.h"

namespace
{
// A style counts as on only when its flag is exactly 1; any other value turns it off. Size passes
// through unchecked, and underline is always off here.
CReportFont Font(const std::string& face, int size, int bold, int italic)
{
    return CReportFont{face.empty() ? std::string("Arial") : face, size, bold == 1, italic == 1, false};
}
} // namespace

CReportFontSettings ReportFontsOf(const ArFontSettings& f)
{
    CReportFontSettings out;
    out.heading[0] = Font(f.headingFace, f.heading1Size, f.heading1Bold, f.heading1Italic);
    out.heading[1] = Font(f.headingFace, f.heading2Size, f.heading2Bold, f.heading2Italic);
    out.heading[2] = Font(f.headingFace, f.heading3Size, f.heading3Bold, f.heading3Italic);
    out.body = Font(f.bodyFace, f.bodySize, f.bodyBold, f.bodyItalic);
    out.table = Font(f.tableFace, f.tableSize, f.tableBold, f.tableItalic);
    out.headingRowBold = f.tableHeadingRowBold == 1;
    out.headingRowItalic = f.tableHeadingRowItalic == 1;
    out.subtotalRowBold = f.tableSubSumBold == 1;
    out.subtotalRowItalic = f.tableSubSumItalic == 1;
    out.sumRowBold = f.tableSumBold == 1;
    out.sumRowItalic = f.tableSumItalic == 1;
    // Copied as they stand, so a 0 in the record replaces the struct's default of 100.
    out.bodySpacing = f.bodyLineSpacing;
    out.tableSpacing = f.tableLineSpacing;
    return out;
}

CReportFont FontOfFormat(const CTextFormatInfo& format, const CReportFont& fallback)
{
    // Styles never come from the fallback: no face, size 0 and bold 0 over Arial 10 bold gives
    // Arial 10, not bold.
    CReportFont font;
    font.face = format.face.empty() ? fallback.face : format.face;
    font.size = format.size > 0 ? format.size : fallback.size;
    font.bold = format.bold == 1;
    font.italic = format.italic == 1;
    font.underline = format.underline == 1;
    return font;
}
