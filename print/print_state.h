#pragma once

// Process-wide state of the print job being laid out (one at a time, on the
// user-interface thread).

#include <functional>

class CPrintData;

namespace print_state
{
// 0 automatic, 1 never change the printer's orientation, 2 always change it.
int GetOrientationChangeMode();
void SetOrientationChangeMode(int mode);

// When set, the page geometry keeps the printer's own orientation and
// printing never changes the printer's orientation.
bool IsOrientationLocked();
void SetOrientationLocked(bool locked);

// The object whose content is being laid out (not owned); null between objects.
CPrintData* GetCurrentPrintData();
void SetCurrentPrintData(CPrintData* data);

// What the closing document tells the page numbers: a digitally filed annual
// report under accounting regime 3 numbers pages "page/total".
void SetPageNumberRegime(bool digitalAnnualReport, int accountingRegime);
bool UseSlashPageNumbers();
// The program's open closing tells the two facts whenever page numbers are
// drawn; without a source the values set last hold.
using PageNumberRegimeSource = std::function<void(bool& digitalAnnualReport, int& accountingRegime)>;
void SetPageNumberRegimeSource(PageNumberRegimeSource source);

// Whether every printed page goes to the printer as a document of its own:
// the program's setting, asked at every print; false without a source.
bool IsOnePagePerDocument();
void SetOnePagePerDocumentSource(std::function<bool()> source);

// While set, no 30-point footer reserve is kept at the bottom of pages: the
// annual report sets it while it lays out its pages, which have no footer.
bool IsNoFooterReserve();
void SetNoFooterReserve(bool noReserve);

// Default margins in millimetres (left, top, right, bottom) that the
// application registers for portrait and landscape; null means 25 mm.
struct CMarginsMm
{
    int left = 0, top = 0, right = 0, bottom = 0;
    bool IsEmpty() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    bool operator==(const CMarginsMm&) const = default;
};
void SetDefaultMargins(const CMarginsMm* portrait, const CMarginsMm* landscape);
const CMarginsMm* GetDefaultMargins(bool landscape);
}

// Puts the current print data back when the scope ends.
class CScopedCurrentPrintData
{
public:
    explicit CScopedCurrentPrintData(CPrintData* data) : m_previous(print_state::GetCurrentPrintData())
    {
        print_state::SetCurrentPrintData(data);
    }
    ~CScopedCurrentPrintData() { print_state::SetCurrentPrintData(m_previous); }
    CScopedCurrentPrintData(const CScopedCurrentPrintData&) = delete;
    CScopedCurrentPrintData& operator=(const CScopedCurrentPrintData&) = delete;

private:
    CPrintData* m_previous;
};
