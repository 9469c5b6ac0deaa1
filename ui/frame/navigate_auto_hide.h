#pragma once

// The auto-hide rules of the navigation bar, without window code. The bar
// is pinned (always shown) or unpinned: then it hides while a work page is
// active and comes back while the pointer rests at the docked edge (the
// "show" timer polls the pointer) or while it has the keyboard focus (the
// "keep" timer polls the focus).
class INavigateTimers
{
public:
    virtual ~INavigateTimers() = default;
    virtual void StartTimer(int id) = 0; // 200 ms, repeating
    virtual void StopTimer(int id) = 0;
};

// What the bar's surroundings look like at the moment of a decision.
struct SAutoHideInput
{
    bool workViewActive = false; // a work page is the active child
    bool pointerOverBar = false; // the pointer test holds
    bool barVisible = false;
    bool leftButtonDown = false;
    bool focusInBar = false;
};

class CNavigateAutoHide
{
public:
    static constexpr int kShowTimer = 777;
    static constexpr int kKeepTimer = 778;
    enum : unsigned
    {
        kShowRunning = 1,
        kKeepRunning = 2,
        kPinned = 4,
        kHeldHidden = 8,
    };

    explicit CNavigateAutoHide(INavigateTimers& timers) : m_timers(timers) {}

    unsigned GetState() const { return m_state; }
    bool IsPinned() const { return (m_state & kPinned) != 0; }
    bool IsPinLatched() const { return m_pinLatched; }

    // Whether the bar is to be shown now (the caller shows or hides it).
    bool UpdateAutoHide(const SAutoHideInput& input);
    // The pointer moved; the bar is hidden and the pointer test holds.
    void OnPointerAtEdge(bool floating);
    // Timer 777; answers the UpdateAutoHide decision (or the current
    // visibility when nothing was decided).
    bool OnShowTimer(const SAutoHideInput& input);
    bool OnKeepTimer(const SAutoHideInput& input);
    // The pin button; answers the bit reported to the frame (4 or 8).
    unsigned OnPinButton();
    // The close button: the bar is unpinned.
    void OnCloseButton();
    // The floating bar's window is being closed: unpinned, nothing held
    // hidden, no timer running.
    void OnFloatingClose();

    void SetAutoHideFlag(unsigned bit);
    void ClearAutoHideFlag(unsigned bit);

private:
    void Pin();
    void SwitchToKeep();

    INavigateTimers& m_timers;
    unsigned m_state = 0;
    bool m_pinLatched = false;
};

// The pointer test in client coordinates of the main window: 12-pixel zones
// around the left and right edges of the client area; a visible bar also
// answers for the pointer inside it.
enum class EBarDock
{
    kLeft,
    kRight,
    kOther,    // top or bottom
    kFloating,
};
bool IsPointerInNavigateZone(int x, int y, int clientWidth, int clientHeight, bool barVisible,
                             bool pointerInsideBar, EBarDock dock);
