#pragma once

#include <memory>
#include <string>
#include <vector>

// Reads the next file chooser the program shows, as the user sees it: once
// its folder lists `awaited` (or after ten seconds) the names it lists and
// its chosen filter are kept, and the chooser is cancelled.
class CFileChooserReader
{
public:
    explicit CFileChooserReader(std::string awaited);
    ~CFileChooserReader();

    bool SawChooser() const { return m_saw; }
    // The files and folders the chooser listed under its chosen filter.
    const std::vector<std::string>& Names() const { return m_names; }
    // The chosen filter's text, as the chooser shows it.
    const std::string& Filter() const { return m_filter; }

private:
    struct CTimer;
    void Step();

    std::string m_awaited;
    bool m_saw = false;
    bool m_done = false;
    int m_ticks = 0;
    std::vector<std::string> m_names;
    std::string m_filter;
    std::unique_ptr<CTimer> m_timer;
};
