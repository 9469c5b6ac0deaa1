#pragma once

#include "print/print_commands.h"
#include "print/print_handler.h"

#include <string>
#include <vector>

class CLinePrint;
class CReportRub;

// An invisible print command that marks a place on a page; it draws nothing
// and moves with the text around it.
class CPlaceHolderPrintCommand : public CPrintCommand
{
public:
    void Play(CPrintDC&, int) override {}
    void MoveUp(int dy) override { y -= dy; }
    int GetTop() const override { return y; }
    int GetBottom() const override { return y; }

    int y = -1; // twips from the top of the page
    std::string text;
};

// The headings whose titles the last layout of the annual report placed:
// the digital submission's findings under a "Summa" heading name the last
// such heading above it. Kept for the run only; a new layout starts afresh.
void NoteHeadingPlaced(const CReportRub* heading);
bool HasPlacedTitle(const CReportRub* heading);
void ForgetPlacedHeadings();

// Where a heading's title begins: the annual-report printer drops one per
// heading, so that a click in the preview can be mapped back to it.
class CRepPrintPlaceHolderPrintCommand : public CPlaceHolderPrintCommand
{
public:
    explicit CRepPrintPlaceHolderPrintCommand(CReportRub* heading) : m_heading(heading) { NoteHeadingPlaced(heading); }
    CReportRub* GetHeading() const { return m_heading; }

private:
    CReportRub* m_heading; // not owned
};

struct HeadingMarkerPosition
{
    int page = 0; // 0-based
    int y = 0;    // device units
    std::string text;
    CReportRub* heading = nullptr;
};

// The markers of the laid-out pages 0 .. pageCount - 1 in page and layout
// order; y converted from twips at `dpi` (rounded half away from zero).
void CollectHeadingMarkers(CLinePrint& engine, int pageCount, int dpi, std::vector<HeadingMarkerPosition>& out);

// A print job that keeps the heading markers of its last layout.
class CHeadingMarkerPrintHandler : public CPrintHandler
{
public:
    void CollectPageTargets(CMetaHandleStorage& store, int pageCount, std::vector<void*>& targets) override;
    void ResetPageTargets() override { m_markers.clear(); }
    const std::vector<HeadingMarkerPosition>& GetHeadingMarkers() const { return m_markers; }

private:
    std::vector<HeadingMarkerPosition> m_markers;
};
