#pragma once

#include <deque>
#include <string>
#include <vector>

#include "exchange/qmzexchange2.h"

// The test host's dialogs: a table whose answers come from a script and
// whose every message, question, status line and choice is written down.
// An unscripted question or file choice is refused, as without a table.
class CScriptedDialogs
{
public:
    CScriptedDialogs();
    CScriptedDialogs(const CScriptedDialogs&) = delete;
    CScriptedDialogs& operator=(const CScriptedDialogs&) = delete;

    const QMZExchange2_Dialogs* Table() const { return &m_table; }

    // Answers in order: question buttons (counted from 1), chosen paths.
    std::deque<int> answers;
    std::deque<std::string> paths;
    // Status calls after which the progress dialog says it was cancelled;
    // -1 never.
    int cancelAfterStatus = -1;

    struct SEntry
    {
        std::string kind; // "message", "question", "choose", "progress", "status", "end"
        std::string caption;
        std::string text;
        std::string extra; // buttons, cancel question, chosen folder
        int icon = 0;
        int defaultButton = 0;
    };
    std::vector<SEntry> log;

    std::vector<std::string> Texts(const std::string& kind) const;
    // Whether any message or question holds the text.
    bool Saw(const std::string& part) const;
    int OpenProgress() const { return m_openProgress; }

private:
    static void Message(void* context, const char* caption, const char* text, int32_t icon);
    static int32_t Question(void* context, const char* caption, const char* text, const char* buttons, int32_t icon,
                            int32_t defaultButton);
    static void* ProgressStart(void* context, const char* caption, const char* cancelQuestion);
    static int32_t ProgressStatus(void* context, void* progress, const char* text);
    static void ProgressEnd(void* context, void* progress);
    static int32_t ChooseFile(void* context, const char* caption, int32_t open, const char* title,
                              const char* filter, const char* extension, const char* folder, const char* name,
                              char* pathOut, size_t pathOutSize);

    QMZExchange2_Dialogs m_table{};
    int m_statusCalls = 0;
    int m_openProgress = 0;
    int m_progressCount = 0;
};
