/*
 * Sends the print calls of a report either to the base class for paper or, in RTF mode, into a
 * rich text file. In RTF mode the text calls fill the cells of a pending line, and a line-end
 * flag, NewLine, a page break or closing flushes them, as a table row while table columns are set
 * or else as a paragraph with tab stops. An export runs from OpenRtf through WriteRtfBody to
 * CloseRtf. Another object can borrow the open file with ShareOutput and give it up with
 * DetachOutput; the owner alone closes the file.
 */
#include "print/rtf/print_data_rtf.h"

#include "print/line_print.h"
#include "print/ml_dc.h"
#include "print/rtf/font_name_collection.h"
#include "print/rtf/rtf_file.h"
#include "util/value/format.h"

namespace
{
// Shared by all objects of the class. It is read at each flush and again when a table ends, so it
// is to be changed between tables and not inside one.
bool g_rtfTables = true;

constexpr int kTextCannotCreate = 21500; // "Kan ej skapa '%s'."
constexpr int kTextWriteFailed = 21501;  // "Fel vid skrivning av '%s'. ..."

bool EndsLine(int flag) { return (flag & 0xFFFF) == 1; }
} // namespace

void CPrintDataRTF::SetRtfTables(bool on) { g_rtfTables = on; }

int CPrintDataRTF::PercentToTwips(int percent)
{
    // Worked out in 64 bits, then rounded to the nearest with halves away from zero: n = 150 gives
    // 200 / 100 = 2 and n = -150 gives -2.
    const long long n = static_cast<long long>(percent) * kTextWidthTwips;
    return static_cast<int>(n >= 0 ? (n + 50) / 100 : (n - 50) / 100);
}

CPrintDataRTF::CPrintDataRTF() { ResetCells(); }

CPrintDataRTF::~CPrintDataRTF() = default;

void CPrintDataRTF::ResetCells()
{
    // One cell is there from the start, so m_current is a valid index before anything is printed.
    m_cells.assign(1, RtfCell());
    m_current = 0;
}

// A piece that follows a piece with content gets a cell of its own, which
// starts at the previous piece's position.
void CPrintDataRTF::StartCell()
{
    // A cell without content is used again, which is how a SetFont and the text after it come to
    // share one cell.
    if (!m_cells[static_cast<std::size_t>(m_current)].hasContent)
        return;
    const int position = m_cells[static_cast<std::size_t>(m_current)].position;
    ++m_current;
    // Growing the vector can move the cells, so a reference from CurrentCell is not to be used
    // after a further StartCell or NextCell.
    if (static_cast<std::size_t>(m_current) >= m_cells.size())
        m_cells.resize(static_cast<std::size_t>(m_current) + 1);
    m_cells[static_cast<std::size_t>(m_current)] = RtfCell();
    m_cells[static_cast<std::size_t>(m_current)].position = position;
}

RtfCell& CPrintDataRTF::CurrentCell(int kind)
{
    if (kind == kNewCell || kind == 2)
        StartCell();
    return m_cells[static_cast<std::size_t>(m_current)];
}

bool CPrintDataRTF::NextCell()
{
    ++m_current;
    if (static_cast<std::size_t>(m_current) >= m_cells.size())
        m_cells.resize(static_cast<std::size_t>(m_current) + 1);
    return true;
}

void CPrintDataRTF::EndLineIf(int flag)
{
    if (EndsLine(flag))
        FlushRtfLine();
}

int CPrintDataRTF::FontIndex(const std::string& name) const
{
    // The index is used as the font number in the file, so no list, or a fallback of -1, becomes 0
    // and not a negative number.
    if (!m_fonts)
        return 0;
    const int index = m_fonts->IndexOf(name);
    return index < 0 ? 0 : index;
}

void CPrintDataRTF::SetFont(const char* face, int pitchAndFamily, int sizePt, bool bold, bool italic,
                            bool underline, bool strikeout)
{
    if (!m_rtfMode)
    {
        CPrintData::SetFont(face, pitchAndFamily, sizePt, bold, italic, underline, strikeout);
        return;
    }
    RtfCell& cell = CurrentCell(kNewCell);
    // At position 0 the paragraph writer puts no tab before the cell, so after PrintAt(30, "A")
    // and a SetFont, text from PrintText follows A directly.
    cell.position = 0;
    cell.fontIndex = FontIndex(face ? std::string(face) : std::string());
    cell.size = sizePt;
    cell.bold = bold;
    cell.italic = italic;
    cell.underline = underline;
    cell.formatSet = true;
}

void CPrintDataRTF::SetTextStyle(int) {}

void CPrintDataRTF::PrintCaption(int) {}

void CPrintDataRTF::NeedLines(int lines)
{
    if (!m_rtfMode)
        CPrintData::NeedLines(lines);
}

void CPrintDataRTF::NewLine(int percent)
{
    if (m_rtfMode)
        FlushRtfLine();
    else
        CPrintData::NewLine(percent);
}

void CPrintDataRTF::NewLineBy(int twips)
{
    if (!m_rtfMode)
        CPrintData::NewLineBy(twips);
}

void CPrintDataRTF::RequestPageBreak()
{
    if (!m_rtfMode)
    {
        CPrintData::RequestPageBreak();
        return;
    }
    FlushRtfLine();
    if (m_rtf)
        m_rtf->NewPage();
}

// An RTF document has no positions to read or go back to, nor has a print
// data bound to no layout; printed, the layout's position is the page's
// (the page a page header numbers).
void CPrintDataRTF::GetPosition(int& x, int& y, int& page)
{
    // Otherwise the arguments keep the values the caller gave them, so those must be set
    // beforehand.
    if (!m_rtfMode && GetEngine())
        CPrintData::GetPosition(x, y, page);
}

void CPrintDataRTF::MoveTo(int x, int y, int page)
{
    if (!m_rtfMode && GetEngine())
        CPrintData::MoveTo(x, y, page);
}

void CPrintDataRTF::MaxPosition(int& x, int& y, int& page)
{
    if (!m_rtfMode && GetEngine())
        CPrintData::MaxPosition(x, y, page);
}

std::string CPrintDataRTF::FitText(const std::string& text, int left, int right, int mode)
{
    return m_rtfMode ? text : CPrintData::FitText(text, left, right, mode);
}

void CPrintDataRTF::PrintText(const std::string& text, int newlineFlag)
{
    if (!m_rtfMode)
    {
        CPrintData::PrintText(text, newlineFlag);
        return;
    }
    RtfCell& cell = CurrentCell(kSameCell);
    // Adds to the text already in the cell, where the positioned calls below put theirs in a cell
    // of its own.
    cell.text += text;
    cell.hasContent = true;
    EndLineIf(newlineFlag);
}

void CPrintDataRTF::PrintAt(int column, const std::string& text, int newlineFlag)
{
    if (!m_rtfMode)
    {
        CPrintData::PrintAt(column, text, newlineFlag);
        return;
    }
    RtfCell& cell = CurrentCell(kNewCell);
    cell.position = column;
    cell.alignment = 0;
    cell.text = text;
    cell.hasContent = true;
    EndLineIf(newlineFlag);
}

void CPrintDataRTF::PrintAtMm(int mm, const std::string& text, int newlineFlag)
{
    if (!m_rtfMode)
        CPrintData::PrintAtMm(mm, text, newlineFlag);
}

void CPrintDataRTF::PrintCentered(int left, int right, const std::string& text, int newlineFlag)
{
    if (!m_rtfMode)
    {
        CPrintData::PrintCentered(left, right, text, newlineFlag);
        return;
    }
    RtfCell& cell = CurrentCell(kNewCell);
    cell.position = left;
    cell.secondPosition = right;
    cell.alignment = 1;
    cell.text = text;
    cell.hasContent = true;
    EndLineIf(newlineFlag);
}

void CPrintDataRTF::PrintRight(int right, const std::string& text, int newlineFlag)
{
    if (!m_rtfMode)
    {
        CPrintData::PrintRight(right, text, newlineFlag);
        return;
    }
    RtfCell& cell = CurrentCell(kNewCell);
    cell.position = right;
    cell.alignment = 2;
    cell.text = text;
    cell.hasContent = true;
    EndLineIf(newlineFlag);
}

void CPrintDataRTF::DrawHorizontalLine(int left, int right, int newlineFlag, PrintColor color)
{
    if (!m_rtfMode)
    {
        CPrintData::DrawHorizontalLine(left, right, newlineFlag, color);
        return;
    }
    RtfCell& cell = CurrentCell(kSameCell);
    cell.position = left;
    cell.secondPosition = right;
    cell.hasContent = true;
    EndLineIf(newlineFlag);
}

void CPrintDataRTF::PrintWrappedText(const std::string& text, const char* face, int sizePt, int left, int right,
                                     bool bold, bool italic, bool underline, bool strikeout)
{
    if (!m_rtfMode)
    {
        CPrintData::PrintWrappedText(text, face, sizePt, left, right, bold, italic, underline, strikeout);
        return;
    }
    WriteWrappedCell(text, face, sizePt, left, right, bold, italic, underline, 0);
}

void CPrintDataRTF::WriteWrappedCell(const std::string& text, const char* face, int sizePt, int left, int right,
                                     bool bold, bool italic, bool underline, int alignment)
{
    RtfCell& cell = CurrentCell(kNewCell);
    cell.text = text;
    cell.hasContent = true;
    cell.fontIndex = FontIndex(face ? std::string(face) : std::string());
    cell.size = sizePt;
    cell.bold = bold;
    cell.italic = italic;
    cell.underline = underline;
    cell.position = left;
    cell.secondPosition = right;
    cell.paragraphAlignment = alignment;
    cell.formatSet = true;
    // There is no newline flag here, so the line is ended at once; pieces pending from earlier
    // calls go out with it.
    FlushRtfLine();
}

void CPrintDataRTF::PrintWrappedTextAligned(int alignment, const std::string& text, const char* face, int sizePt,
                                            int left, int right, bool bold, bool italic, bool underline)
{
    if (m_rtfMode)
    {
        WriteWrappedCell(text, face, sizePt, left, right, bold, italic, underline, alignment);
        return;
    }
    if (CLinePrint* engine = GetEngine())
        engine->PrintWrappedText(text, face ? std::string(face) : GetDefaultFontFace(), sizePt, left, right, bold,
                                 italic, underline, 0, false,
                                 alignment == 1   ? DT_CENTER
                                 : alignment == 2 ? DT_RIGHT
                                 : alignment == 3 ? kMLJustify
                                                  : 0);
}

void CPrintDataRTF::PrintPageNumber(int position, int value, bool inColumns)
{
    if (!m_rtfMode)
        CPrintData::PrintPageNumber(position, value, inColumns, false);
}

void CPrintDataRTF::PrintStringRef(int column, const std::string* text)
{
    if (!m_rtfMode)
        CPrintData::PrintStringRef(column, text);
}

void CPrintDataRTF::PrintStringRef(int column, std::shared_ptr<const std::string> text)
{
    if (!m_rtfMode)
        CPrintData::PrintStringRef(column, std::move(text));
}

void CPrintDataRTF::PrintImage(const std::string& picture, int alignment, bool advance, int scale)
{
    if (!m_rtfMode)
        CPrintData::PrintPictureBlock(picture, alignment, advance, scale);
}

int CPrintDataRTF::PrintImageAt(const std::string& picture, int alignment, int scale, int left, int right)
{
    return m_rtfMode ? 0 : CPrintData::PrintPicture(picture, alignment, scale, left, right);
}

bool CPrintDataRTF::OpenRtf(const std::string& path, int* error)
{
    // Opened in a local first: on failure this object keeps its mode and its current file.
    auto file = std::make_unique<CPRTFFile>();
    if (!file->OpenRtf(path, error))
        return false;
    m_ownedRtf = std::move(file);
    m_rtf = m_ownedRtf.get();
    m_rtf->BeginDocument();
    m_rtfMode = 1;
    // -1 means no table, 0 a table whose first row is still to come, and a higher value the rows
    // written so far.
    m_rowCounter = -1;
    m_columnCount = 0;
    m_columnEdges = nullptr;
    m_columnAlignments = nullptr;
    return true;
}

void CPrintDataRTF::AddRtfFont(const std::string& name)
{
    if (m_rtf)
        m_rtf->AddFont(name);
}

void CPrintDataRTF::AddRtfFonts(const CFontNameCollection& fonts)
{
    for (int i = 0; i < fonts.GetSize(); ++i)
    {
        const std::string name = fonts.GetName(i);
        // Stops instead of skipping, since a skipped entry would shift the numbers: after Arial
        // and an empty name, Verdana would be entered as 1 while IndexOf gives 2.
        if (name.empty())
            break;
        AddRtfFont(name);
    }
}

void CPrintDataRTF::SetRtfHeaderTexts(const std::string& title, const std::string& subtitle)
{
    if (m_rtf)
        m_rtf->SetHeaderTexts(title, subtitle);
}

void CPrintDataRTF::WriteRtfHeader(const std::string& title, const std::string& subtitle)
{
    if (m_rtf)
        m_rtf->WriteHeader(title, subtitle);
}

void CPrintDataRTF::WriteRtfBody()
{
    if (m_rtf)
        m_rtf->PageSetup(kPageWidthTwips, kPageHeightTwips, kMarginTwips, kMarginTwips, kMarginTwips, kMarginTwips);
    ResetCells();
    PrintContents(0);
}

bool CPrintDataRTF::CloseRtf()
{
    bool ok = false;
    if (m_rtf)
    {
        // A last line without a line end is still pending and has to go out before the document's
        // closing.
        FlushRtfLine();
        m_rtf->EndDocument();
        ok = m_rtf->AllWritten();
        // A borrowed file gets its document end above but is not closed here, so a borrower leaves
        // through DetachOutput.
        if (m_ownedRtf)
        {
            if (ok)
                ok = m_ownedRtf->Close();
            else
                m_ownedRtf->Abort();
            m_ownedRtf.reset();
        }
    }
    m_rtf = nullptr;
    m_rtfMode = 0;
    return ok;
}

std::string CPrintDataRTF::RtfFailureText(const std::string& path, bool opened)
{
    return FormatResArgs(opened ? kTextWriteFailed : kTextCannotCreate, path);
}

void CPrintDataRTF::SetTableColumns(int count, const int* edges, const int* alignments)
{
    if (!m_rtfMode)
        return;
    if (count > 0)
    {
        m_columnCount = count;
        // The arrays are not copied and must live until the table is ended. Entries 1 to count of
        // edges are read, so it needs count + 1 entries.
        m_columnEdges = edges;
        m_columnAlignments = alignments;
        // A table is ended with a count of 0 before the next begins, because the closing text is
        // written in that branch alone. That call does not flush, so the last row has to be ended
        // first.
        m_rowCounter = 0;
        return;
    }
    // A table without rows opened no group, so there is nothing to close
    // (closing would end the document group early).
    if (g_rtfTables && m_rowCounter > 0 && m_rtf)
        m_rtf->WriteString("}\\pard{\r\n");
    m_rowCounter = -1;
    m_columnCount = 0;
    m_columnEdges = nullptr;
    m_columnAlignments = nullptr;
}

void CPrintDataRTF::ShareOutput(CPrintDataRTF& source, int)
{
    SetEngine(source.GetEngine());
    // Borrowed, not owned: this object must detach before the source closes its file, which
    // destroys it. Pieces pending in the source are not flushed, so the source ends its line first
    // if the order matters.
    m_rtf = source.m_rtf;
    m_ownedRtf.reset();
    m_rtfMode = source.m_rtfMode;
    m_fonts = source.m_fonts;
    // Starts outside any table, even when the source is inside one.
    m_rowCounter = -1;
    m_columnCount = 0;
    m_columnEdges = nullptr;
    m_columnAlignments = nullptr;
    ResetCells();
}

void CPrintDataRTF::DetachOutput()
{
    SetEngine(nullptr);
    // Nothing is flushed, so a line has to be ended before this call to reach the file.
    m_rtf = nullptr;
    m_ownedRtf.reset();
    m_rtfMode = 0;
}

void CPrintDataRTF::FlushRtfLine()
{
    if (!m_rtf)
        return;
    if (g_rtfTables && m_rowCounter != -1)
    {
        WriteTableRow();
        ResetCells();
        return;
    }
    WriteTabbedParagraph();
}

void CPrintDataRTF::WriteTableRow()
{
    // The row definition is written once, before the first row; RTF carries it on to the rows
    // after it.
    if (m_rowCounter++ == 0)
    {
        std::string definition = "\\trowd ";
        // \cellx gives a column's right edge, so entry 0 of the edges is not used.
        for (int i = 1; i <= m_columnCount; ++i)
            definition += "\\cellx" + std::to_string(PercentToTwips(m_columnEdges ? m_columnEdges[i] : 0)) + " ";
        definition += "\\intbl\r\n";
        m_rtf->WriteString(definition);
    }
    m_rtf->WriteString("{");
    int k = 0;
    for (int column = 0; column < m_columnCount; ++column)
    {
        // Every column gets its \cell, as the definition promises that many: with 4 columns and 2
        // pieces the last two stay empty, and pieces beyond the last column are not written.
        if (k <= m_current)
        {
            const RtfCell& cell = m_cells[static_cast<std::size_t>(k)];
            // A cell without a format of its own goes on in the one before it.
            if (k == 0 || cell.formatSet)
                m_rtf->SetCharFormat(cell.fontIndex, cell.size, cell.bold, cell.italic, cell.underline);
            if (cell.hasContent)
            {
                if (cell.alignment == 0)
                    m_rtf->WriteString("\\ql ");
                else if (cell.alignment == 1)
                    m_rtf->WriteString("\\qc ");
                else if (cell.alignment == 2)
                    m_rtf->WriteString("\\qr ");
                m_rtf->WriteText(cell.text);
            }
            ++k;
        }
        m_rtf->WriteString("\\cell ");
    }
    m_rtf->WriteString("}{\\row}\r\n");
}

void CPrintDataRTF::WriteTabbedParagraph()
{
    for (int i = 0; i <= m_current; ++i)
    {
        const RtfCell& cell = m_cells[static_cast<std::size_t>(i)];
        const bool last = i == m_current;
        // A centred piece from 20 to 80 gets its stop at (20 + 80) / 2 = 50 percent; a
        // left-aligned piece at 0 gets none.
        if ((cell.alignment == 0 || cell.alignment == 2) && cell.position > 0)
            m_rtf->AddTabStop(PercentToTwips(cell.position), cell.alignment, last);
        else if (cell.alignment == 1 && (cell.position > 0 || cell.secondPosition != 0))
            m_rtf->AddTabStop(PercentToTwips((cell.position + cell.secondPosition) / 2), 1, last);
    }
    RtfCell format;
    for (int i = 0; i <= m_current; ++i)
    {
        const RtfCell& cell = m_cells[static_cast<std::size_t>(i)];
        // The same condition as for the stops, so each tab written has its stop.
        if (cell.position > 0 || (cell.alignment == 1 && cell.secondPosition != 0))
            m_rtf->WriteTab();
        if (i == 0 || cell.formatSet)
        {
            m_rtf->SetCharFormat(cell.fontIndex, cell.size, cell.bold, cell.italic, cell.underline);
            format = cell;
        }
        // Inside the character group, which the paragraph mark ends, so the
        // alignment stays with this paragraph.
        if (cell.paragraphAlignment == 1)
            m_rtf->WriteString("\\qc ");
        else if (cell.paragraphAlignment == 2)
            m_rtf->WriteString("\\qr ");
        else if (cell.paragraphAlignment == 3)
            m_rtf->WriteString("\\qj ");
        if (cell.hasContent)
            m_rtf->WriteText(cell.text);
    }
    m_rtf->EndParagraph();
    ResetCells();
    // The reset dropped the format, so the last one written is put into the new line's first cell;
    // text printed after a line end goes on in the same font without another SetFont.
    RtfCell& first = m_cells[0];
    first.fontIndex = format.fontIndex;
    first.size = format.size;
    first.bold = format.bold;
    first.italic = format.italic;
    first.underline = format.underline;
    first.formatSet = true;
}
