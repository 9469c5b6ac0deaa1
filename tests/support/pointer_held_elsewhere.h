#pragma once

// The pointer grabbed by another program on the test's display, its events
// held until that program lets go, as a window manager holds it for a click
// it has not handled yet. The grab ends with the object.

#include <memory>

namespace testsupport
{
class CPointerHeldElsewhere
{
public:
    CPointerHeldElsewhere();
    ~CPointerHeldElsewhere();
    CPointerHeldElsewhere(const CPointerHeldElsewhere&) = delete;
    CPointerHeldElsewhere& operator=(const CPointerHeldElsewhere&) = delete;

    // False without a display or when the grab was refused.
    bool Held() const;

private:
    struct CState;
    std::unique_ptr<CState> m_state;
};
} // namespace testsupport
