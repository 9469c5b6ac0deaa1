/*
 * Keeps the layout job's settings in one static struct that the plain getters and setters read and
 * write directly. Two answers can come from installed callbacks instead: the page-number style and
 * one page per document are asked for afresh at each query. Nothing here locks, so calls must stay
 * on one thread.
 */
#include "print/print_state.h"

#include <utility>

namespace
{
struct CState
{
    int orientationChangeMode = 0;
    bool orientationLocked = false;
    CPrintData* currentPrintData = nullptr;
    bool digitalAnnualReport = false;
    int accountingRegime = 0;
    bool noFooterReserve = false;
    // Only the pointers are kept, so the registered margins must outlive every later use of
    // GetDefaultMargins.
    const print_state::CMarginsMm* portrait = nullptr;
    const print_state::CMarginsMm* landscape = nullptr;
};

CState& State()
{
    static CState state;
    return state;
}
}

namespace print_state
{
int GetOrientationChangeMode() { return State().orientationChangeMode; }
void SetOrientationChangeMode(int mode) { State().orientationChangeMode = mode; }
bool IsOrientationLocked() { return State().orientationLocked; }
void SetOrientationLocked(bool locked) { State().orientationLocked = locked; }
CPrintData* GetCurrentPrintData() { return State().currentPrintData; }
void SetCurrentPrintData(CPrintData* data) { State().currentPrintData = data; }

void SetPageNumberRegime(bool digitalAnnualReport, int accountingRegime)
{
    State().digitalAnnualReport = digitalAnnualReport;
    State().accountingRegime = accountingRegime;
}

PageNumberRegimeSource& RegimeSource()
{
    static PageNumberRegimeSource source;
    return source;
}

void SetPageNumberRegimeSource(PageNumberRegimeSource source) { RegimeSource() = std::move(source); }

bool UseSlashPageNumbers()
{
    // The source receives references to the stored fields, so what it writes stays as the new
    // state and a fact it leaves alone keeps its last value. With true and 3 stored the answer is
    // true; true and 2 gives false.
    if (const PageNumberRegimeSource& source = RegimeSource())
        source(State().digitalAnnualReport, State().accountingRegime);
    return State().digitalAnnualReport && State().accountingRegime == 3;
}
std::function<bool()>& OnePagePerDocumentSource()
{
    static std::function<bool()> source;
    return source;
}

void SetOnePagePerDocumentSource(std::function<bool()> source) { OnePagePerDocumentSource() = std::move(source); }

bool IsOnePagePerDocument()
{
    const std::function<bool()>& source = OnePagePerDocumentSource();
    // Calling an empty std::function would throw, so it is tested first.
    return source && source();
}

bool IsNoFooterReserve() { return State().noFooterReserve; }
void SetNoFooterReserve(bool noReserve) { State().noFooterReserve = noReserve; }

void SetDefaultMargins(const CMarginsMm* portrait, const CMarginsMm* landscape)
{
    State().portrait = portrait;
    State().landscape = landscape;
}

const CMarginsMm* GetDefaultMargins(bool landscape) { return landscape ? State().landscape : State().portrait; }
}
