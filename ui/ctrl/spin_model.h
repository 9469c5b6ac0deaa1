#pragma once

// The spin button beside an edit, without its window: a press on the upper
// or lower half steps the edit up or down and repeats while held (700 ms,
// 350 ms, then every 50 ms); a press on the middle band starts a drag that
// steps once per 2 pixels moved.

class ISpinTarget
{
public:
    virtual ~ISpinTarget() = default;
    // The edit's host allows the input.
    virtual bool SpinMayInput() = 0;
    // Steps the edit; 0 when stepped, nonzero when refused.
    virtual int SpinStep(int step) = 0;
};

class CSpinModel
{
public:
    static constexpr int kFirstRepeatMs = 700;

    void SetTarget(ISpinTarget* target) { m_target = target; }

    // A press at y in a window of the height. True when the press holds
    // the button (capture and repeat timer from now on).
    bool OnPress(int y, int height);
    // The repeat timer fired; the next period in milliseconds.
    int OnRepeat(int height);
    // A move with the button held; true when the drag goes on.
    bool OnMove(int y);
    void OnRelease();

    bool IsDragging() const { return m_dragAnchor != -1; }
    bool IsHeld() const { return m_held; }
    int GetReferenceY() const { return m_referenceY; }
    int GetRepeatPeriod() const { return m_period; }
    bool IsUpperPressed(int height) const { return m_held && (IsDragging() || m_referenceY < height / 2); }
    bool IsLowerPressed(int height) const { return m_held && (IsDragging() || m_referenceY > height / 2); }

private:
    // A step at y: +1 above the middle band, -1 below it, 0 on it.
    static int StepAt(int y, int height);
    bool Press(int y, int height, bool repeat);

    ISpinTarget* m_target = nullptr;
    int m_dragAnchor = -1;
    int m_referenceY = 0;
    int m_period = 0;
    bool m_held = false;
};
