#pragma once

// A top-level window of another program on the test's display, made with
// the display's own calls: a title and a window class, and no process id, as
// a program that does not say which process it is.

#include <memory>
#include <string>

namespace testsupport
{
class COtherProgramWindow
{
public:
    COtherProgramWindow(const std::string& title, const std::string& className);
    ~COtherProgramWindow();
    COtherProgramWindow(const COtherProgramWindow&) = delete;
    COtherProgramWindow& operator=(const COtherProgramWindow&) = delete;

    // False without a display.
    bool Made() const;
    // Whether it lies above every other shown window of the display.
    bool OnTop() const;

private:
    struct CState;
    std::unique_ptr<CState> m_state;
};
} // namespace testsupport
