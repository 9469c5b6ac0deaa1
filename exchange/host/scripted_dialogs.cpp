/*
 * Implements the dialog table with static functions that find their object through the context
 * pointer, log what they are asked and answer from the script. Question and ChooseFile each take
 * one entry from the front of their own queue, so the script must follow the order in which the
 * component asks. The three progress functions share counters that decide when a cancel is
 * reported and show whether a dialog is still open.
 */
#include "exchange/host/scripted_dialogs.h"

#include <cstdint>
#include <cstring>

namespace {

// A null from the component is logged as empty; a std::string must not be built from null.
std::string Text(const char* text) { return text != nullptr ? std::string(text) : std::string(); }

} // namespace

CScriptedDialogs::CScriptedDialogs()
{
    m_table.size = sizeof(m_table);
    // The table holds the object's own address, which is why the object cannot be copied.
    m_table.context = this;
    m_table.message = &Message;
    m_table.question = &Question;
    m_table.progress_start = &ProgressStart;
    m_table.progress_status = &ProgressStatus;
    m_table.progress_end = &ProgressEnd;
    m_table.choose_file = &ChooseFile;
}

std::vector<std::string> CScriptedDialogs::Texts(const std::string& kind) const
{
    std::vector<std::string> texts;
    for (const auto& entry : log) {
        if (entry.kind == kind)
            texts.push_back(entry.text);
    }
    return texts;
}

bool CScriptedDialogs::Saw(const std::string& part) const
{
    for (const auto& entry : log) {
        // Status lines and file choice titles are not searched.
        if ((entry.kind == "message" || entry.kind == "question") && entry.text.find(part) != std::string::npos)
            return true;
    }
    return false;
}

void CScriptedDialogs::Message(void* context, const char* caption, const char* text, int32_t icon)
{
    auto* self = static_cast<CScriptedDialogs*>(context);
    self->log.push_back({"message", Text(caption), Text(text), {}, icon, 0});
}

int32_t CScriptedDialogs::Question(void* context, const char* caption, const char* text, const char* buttons,
                                   int32_t icon, int32_t defaultButton)
{
    auto* self = static_cast<CScriptedDialogs*>(context);
    self->log.push_back({"question", Text(caption), Text(text), Text(buttons), icon, defaultButton});
    // The question is already logged here, so a test can see what was asked even when no answer
    // was scripted.
    if (self->answers.empty())
        return 0;
    const int answer = self->answers.front();
    self->answers.pop_front();
    return answer;
}

void* CScriptedDialogs::ProgressStart(void* context, const char* caption, const char* cancelQuestion)
{
    auto* self = static_cast<CScriptedDialogs*>(context);
    self->log.push_back({"progress", Text(caption), {}, Text(cancelQuestion), 0, 0});
    // Raised here and lowered in ProgressEnd; back at 0 when the starts and ends match.
    ++self->m_openProgress;
    // Any non-null handle will do; the count keeps them apart in the log.
    return reinterpret_cast<void*>(static_cast<std::intptr_t>(++self->m_progressCount));
}

int32_t CScriptedDialogs::ProgressStatus(void* context, void*, const char* text)
{
    auto* self = static_cast<CScriptedDialogs*>(context);
    if (text != nullptr)
        self->log.push_back({"status", {}, Text(text), {}, 0, 0});
    // Counts over all progress dialogs of the object, and also calls with a null text, which leave
    // no log entry.
    ++self->m_statusCalls;
    // With cancelAfterStatus 2 the first two calls answer 1, and the third and later ones 0. With
    // 0 the first call already cancels.
    return self->cancelAfterStatus >= 0 && self->m_statusCalls > self->cancelAfterStatus ? 0 : 1;
}

void CScriptedDialogs::ProgressEnd(void* context, void*)
{
    auto* self = static_cast<CScriptedDialogs*>(context);
    self->log.push_back({"end", {}, {}, {}, 0, 0});
    --self->m_openProgress;
}

int32_t CScriptedDialogs::ChooseFile(void* context, const char* caption, int32_t open, const char* title,
                                     const char*, const char*, const char* folder, const char* name, char* pathOut,
                                     size_t pathOutSize)
{
    auto* self = static_cast<CScriptedDialogs*>(context);
    // The entry's fields are reused: extra holds "folder|name" and icon the open flag.
    self->log.push_back({"choose", Text(caption), Text(title), Text(folder) + "|" + Text(name), open, 0});
    if (self->paths.empty() || pathOut == nullptr || pathOutSize == 0)
        return 0;
    const std::string path = self->paths.front();
    self->paths.pop_front();
    // The terminator needs room too: a path of 9 bytes takes a buffer of 10. A path that does not
    // fit has still been taken from the queue.
    if (path.size() + 1 > pathOutSize)
        return 0;
    std::memcpy(pathOut, path.c_str(), path.size() + 1);
    return 1;
}
