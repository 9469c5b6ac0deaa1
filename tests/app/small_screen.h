#pragma once

#include <memory>

// The test display's screen at 800 x 600, or the size given, while it lives
// (a mode added to its output), as it was afterwards; the toolkit has heard
// of each change.
class CSmallScreen
{
public:
    explicit CSmallScreen(int width = 800, int height = 600);
    ~CSmallScreen();
    bool Made() const;

private:
    struct SState;
    std::unique_ptr<SState> m_state;
};
