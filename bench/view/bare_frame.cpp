// The floor of the program's start: a toolkit application that shows one
// empty frame and, at the frame's first paint, writes
//
//   first-paint-ms: <milliseconds since the process started>
//
// to standard error and ends, as the program does with its first-paint
// probe on. The start-up benchmark starts both the same way.

#include <cstdio>
#include <cstdlib>
#include <optional>

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/frame.h>

#include "platform/process_age.h"

namespace
{
class CBareFrame : public wxFrame
{
public:
    CBareFrame() : wxFrame(nullptr, wxID_ANY, "Bare frame", wxDefaultPosition, wxSize(1024, 768))
    {
        Bind(wxEVT_PAINT, &CBareFrame::OnPaint, this);
    }

private:
    void OnPaint(wxPaintEvent&)
    {
        wxPaintDC dc(this);
        if (m_painted)
            return;
        m_painted = true;
        const std::optional<double> age = ProcessAgeMilliseconds();
        std::fprintf(stderr, "first-paint-ms: %.1f\n", age ? *age : -1.0);
        std::fflush(stderr);
        wxTheApp->CallAfter([] { std::_Exit(0); });
    }

    bool m_painted = false;
};

class CBareApp : public wxApp
{
public:
    bool OnInit() override
    {
        (new CBareFrame)->Show();
        return true;
    }
};
} // namespace

wxIMPLEMENT_APP(CBareApp);
