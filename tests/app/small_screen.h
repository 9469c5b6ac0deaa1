#pragma once

#include <memory>

// The test display's screen at 800 x 600 while it lives (a mode added to
// its output), as it was afterwards; the toolkit has heard of each change.
class CSmallScreen
{
public:
    CSmallScreen();
    ~CSmallScreen();
    bool Made() const;

private:
    struct SState;
    std::unique_ptr<SState> m_state;
};
