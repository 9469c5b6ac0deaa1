#pragma once

#include "print/print_data.h"

#include <memory>
#include <string>
#include <vector>

class CFontNameCollection;
class CPRTFFile;

// One pending piece of an RTF output line.
struct RtfCell
{
    int fontIndex = 0;
    int size = 10;
    int alignment = 0; // 0 left, 1 centred, 2 right
    int position = 0;  // percent of the text width
    int bold = 0;
    int italic = 0;
    int underline = 0;
    std::string text;
    int secondPosition = 0; // second edge of a centred piece
    int paragraphAlignment = 0; // of a wrapped text: 0 left, 1 centred, 2 right, 3 justified
    bool formatSet = false;
    bool hasContent = false;
};

// A printable whose print routine, written once against CPrintData's
// operations, goes either to the bound line-print engine (print mode, the
// default: every operation forwards as CPrintData's does) or into an RTF
// file (RTF mode: the pieces of each line are collected in cells and the
// line is written at its end, as a paragraph with tab stops or, in table
// mode, as one table row).
//
// In RTF mode the text width is 9026 twips (A4 less two 25.4 mm margins);
// a column of p percent lies at MulDiv(p, 9026, 100) twips.
class CPrintDataRTF : public CPrintData
{
public:
    static constexpr int kTextWidthTwips = 9026;
    static constexpr int kPageWidthTwips = 11906;
    static constexpr int kPageHeightTwips = 16838;
    static constexpr int kMarginTwips = 1440;

    CPrintDataRTF();
    ~CPrintDataRTF() override;

    // ---- CPrintData's operations, in both modes ----------------------------
    void SetFont(const char* face, int pitchAndFamily, int sizePt, bool bold = false, bool italic = false,
                 bool underline = false, bool strikeout = false) override;
    void SetTextStyle(int style) override;
    void PrintCaption(int stringId) override;
    void NeedLines(int lines) override;
    void NewLine(int percent = 100) override;
    void NewLineBy(int twips) override;
    void RequestPageBreak() override;
    void GetPosition(int& x, int& y, int& page) override;
    void MoveTo(int x, int y, int page) override;
    void MaxPosition(int& x, int& y, int& page) override;
    std::string FitText(const std::string& text, int left, int right, int mode) override;
    void PrintText(const std::string& text, int newlineFlag) override;
    void PrintAt(int column, const std::string& text, int newlineFlag) override;
    void PrintAtMm(int mm, const std::string& text, int newlineFlag) override;
    void PrintCentered(int left, int right, const std::string& text, int newlineFlag) override;
    void PrintRight(int right, const std::string& text, int newlineFlag) override;
    // A horizontal line; in RTF mode only the current cell's span is marked.
    void DrawHorizontalLine(int left, int right, int newlineFlag, PrintColor color = 0) override;
    void PrintWrappedText(const std::string& text, const char* face, int sizePt, int left, int right,
                          bool bold = false, bool italic = false, bool underline = false,
                          bool strikeout = false) override;
    // A wrapped text between the two columns, aligned 0 left, 1 centred,
    // 2 right or 3 justified. In RTF mode one paragraph with that alignment;
    // in print mode the text is "@" markup, laid out as PrintWrappedText lays
    // it out with every line centred, ended at the right column or (wrapped
    // lines) stretched to both columns.
    void PrintWrappedTextAligned(int alignment, const std::string& text, const char* face, int sizePt, int left,
                                 int right, bool bold = false, bool italic = false, bool underline = false);

    // ---- operations that print nothing in RTF mode -------------------------
    void DrawLine(int left, int right, int newlineFlag) { DrawHorizontalLine(left, right, newlineFlag); }
    void PrintPageNumber(int position, int value, bool inColumns);
    void PrintStringRef(int column, const std::string* text);
    void PrintStringRef(int column, std::shared_ptr<const std::string> text);
    void PrintImage(const std::string& picture, int alignment, bool advance, int scale);
    int PrintImageAt(const std::string& picture, int alignment, int scale, int left, int right);

    // ---- RTF output -------------------------------------------------------
    int FontIndex(const std::string& name) const;
    // Opens the file (under a temporary name) and starts the document; false
    // when it cannot be created (RTF mode stays off; `error` gets the errno).
    bool OpenRtf(const std::string& path, int* error = nullptr);
    void AddRtfFont(const std::string& name);
    // Fills the font table from the collection: one entry per name, in order.
    void AddRtfFonts(const CFontNameCollection& fonts);
    void SetRtfHeaderTexts(const std::string& title, const std::string& subtitle);
    void WriteRtfHeader(const std::string& title, const std::string& subtitle);
    // Page set-up, then the object's own content (PrintContents(0)).
    void WriteRtfBody();
    // Ends the document and puts the file in place. False when any write,
    // the close or the rename failed: the target is then left as it was and
    // nothing of the export remains.
    bool CloseRtf();
    // The message an exporter shows when OpenRtf (opened false) or CloseRtf
    // failed for `path`.
    static std::string RtfFailureText(const std::string& path, bool opened);
    bool IsRtfMode() const { return m_rtfMode != 0; }

    void SetFontCollection(const CFontNameCollection* fonts) { m_fonts = fonts; }
    // count > 0 starts table mode with count columns (edges: count + 1
    // percentages, not owned); count <= 0 ends it.
    void SetTableColumns(int count, const int* edges, const int* alignments);
    // Writes into `source`'s output (engine, RTF file and mode, fonts).
    void ShareOutput(CPrintDataRTF& source, int headerMode);
    void DetachOutput();

    // The cell the next piece fills: kNewCell (or 2) first moves on to a
    // new cell when the current one has content; kSameCell keeps it.
    static constexpr int kSameCell = 0;
    static constexpr int kNewCell = 1;
    RtfCell& CurrentCell(int kind);
    bool NextCell();
    void EndLineIf(int flag);
    void FlushRtfLine();
    int GetCurrentCellIndex() const { return m_current; }
    const RtfCell& GetCell(int index) const { return m_cells.at(static_cast<std::size_t>(index)); }

    // Process-wide: whether table-mode lines become RTF table rows (the
    // program setting "RTFTable"; on by default).
    static void SetRtfTables(bool on);

    // p percent of the RTF text width in twips, rounded to the nearest.
    static int PercentToTwips(int percent);

private:
    void StartCell();
    void ResetCells();
    void WriteWrappedCell(const std::string& text, const char* face, int sizePt, int left, int right, bool bold,
                          bool italic, bool underline, int alignment);
    void WriteTableRow();
    void WriteTabbedParagraph();

    const CFontNameCollection* m_fonts = nullptr;
    int m_rtfMode = 0;
    CPRTFFile* m_rtf = nullptr;
    std::unique_ptr<CPRTFFile> m_ownedRtf;
    // The line being collected; it grows as pieces come (no piece is lost).
    std::vector<RtfCell> m_cells;
    int m_current = 0;
    int m_rowCounter = -1;
    int m_columnCount = 0;
    const int* m_columnEdges = nullptr;
    const int* m_columnAlignments = nullptr;
};
