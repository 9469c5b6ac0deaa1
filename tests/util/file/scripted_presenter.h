#pragma once

#include "util/file/message_box.h"

#include <deque>
#include <vector>

// A presenter for tests: records every box and answers from a script
// (button positions; an empty script answers the escape result).
class CScriptedPresenter : public IMessagePresenter
{
public:
    void Beep() override { ++beeps; }

    int ShowMessageBox(CMessageBoxRequest& request) override
    {
        boxes.push_back(request);
        if (!checkAnswers.empty())
        {
            request.checked = checkAnswers.front();
            checkAnswers.pop_front();
        }
        if (answers.empty())
            return request.escapeResult;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }

    int ShowTextDialog(const CTextDialogRequest& request) override
    {
        textDialogs.push_back(request);
        if (pressPrint && request.print)
            request.print();
        return 1;
    }

    int beeps = 0;
    std::deque<int> answers;
    std::deque<bool> checkAnswers;
    bool pressPrint = false;
    std::vector<CMessageBoxRequest> boxes;
    std::vector<CTextDialogRequest> textDialogs;
};
