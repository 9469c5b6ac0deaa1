#pragma once

#include <string>

// The automation lock: one caller at a time among every program of this
// user. An exclusive flock on a file of the user's runtime folder (or, when
// the session has none, of a folder of the user's own below the temporary
// folder), held until Release or the end of the process.
class CAutomationLock
{
public:
    explicit CAutomationLock(std::string path = DefaultPath());
    ~CAutomationLock();
    CAutomationLock(const CAutomationLock&) = delete;
    CAutomationLock& operator=(const CAutomationLock&) = delete;

    // True when held (already by this object, or taken now).
    bool Take();
    void Release();
    bool IsHeld() const { return m_fd >= 0; }

    static std::string DefaultPath();

private:
    std::string m_path;
    int m_fd = -1;
};
