#pragma once

#include "util/file/message_box.h"
#include "util/value/format.h"

// AskQuestion with its text made from a string-table format and arguments
// (the checked formatter).
template <class... Args>
int AskQuestionFormat(unsigned type, int formatId, const Args&... args)
{
    return AskQuestion(type, FormatResArgs(static_cast<unsigned>(formatId), args...));
}
