#pragma once

#include <string>
#include <vector>

// The program log: one file per user in the state folder
// ($XDG_STATE_HOME/tamrell2025/<log name>.log), opened once per process for
// appending. The first line of a run names the product, version, start time
// and the tick count; every other line is "YYYY-MM-DD HH.MM.SS: message".
// A log that cannot be opened drops the line and is retried next time.
void WriteAppLog(const std::string& message);
// Path of the program log file; empty when no state folder is known.
std::string GetAppLogPath();
// Closes the program log so that the next line opens it again (and writes a
// new opening line). For tests and for re-pointing the log after the state
// folder changed.
void ResetAppLog();
// The links that stand in the logs' places (the program log or its state
// folder, the settings-named log): neither is ever written through one, and
// the start tells the user of each.
std::vector<std::string> FindLinkedLogs();
// Product name and version for the opening line (defaults: "Tamrell2025" and
// the build's version).
void SetAppLogProduct(const std::string& name, const std::string& version);

// The settings-named log: its path is the key "LogFile" of the section "Log"
// in "<program>.ini" in the user's settings folder. Each line is opened,
// written and closed: "YYMMDD HH:MM:SS, text" (without time stamps, the text).
class CLogFile
{
public:
    CLogFile() = default;
    // Sets the process-wide log path for every CLogFile.
    explicit CLogFile(const std::string& logPath);
    virtual ~CLogFile() = default;

    void Reset();
    // True when written, and when no log is configured (nothing to do);
    // false when the file cannot be opened or written.
    bool Write(const std::string& text);

    // Reads the process-wide path from the ini file once per process.
    static void ReadLogFileSetting();
    // Forgets the process-wide path and ini name; for tests.
    static void ResetLogFileSetting();

    bool m_overwrite = false;
    bool m_timeStamps = true;
    bool m_written = false;
};
