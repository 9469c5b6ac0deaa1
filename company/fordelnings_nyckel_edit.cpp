/*
 * Turns account numbers into interval text and checks an edited allocation key against the other
 * rows. The check runs in a fixed order: permission, dashes, heading, parsing, overlap search,
 * question. Other rows change after a yes to the question, so each earlier exit leaves them as
 * they were. The edited row itself is skipped; its new interval text goes back through
 * `intervals`.
 */
#include "company/fordelnings_nyckel_edit.h"

#include <algorithm>
#include <set>

#include "accounts/konto_hanterare.h"
#include "company/company_texts.h"
#include "util/file/message_box.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

// Sorting and dropping duplicates first lets a run be found by steps of one: 4002, 4000, 4001,
// 4001, 6000 gives "4000..4002, 6000". An empty list gives an empty text.
std::string MakeIntervalText(std::vector<int> numbers)
{
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    std::string text;
    for (size_t i = 0; i < numbers.size();)
    {
        size_t j = i;
        while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1)
            ++j;
        if (!text.empty())
            text += ", ";
        text += std::to_string(numbers[i]);
        if (j > i)
            text += ".." + std::to_string(numbers[j]);
        i = j + 1;
    }
    return text;
}

EKeyEditResult ConfirmKeyEdit(std::vector<CFordRad>& rows, int editedId, const std::string& heading,
                              std::string& intervals, bool viewOnly, IKeyChangeGuard* guard)
{
    if (viewOnly && !(guard && guard->ConfirmUnlockForChange()))
        return EKeyEditResult::Unchanged;
    std::string normal;
    for (char c : intervals)
    {
        if (c == '-')
            normal += "..";
        else
            normal += c;
    }
    // Written back before the checks, so the caller gets "4000..4999" for "4000-4999" even when
    // the dialog stays open.
    intervals = normal;
    if (heading.empty())
    {
        ShowWarningBoxRes(kStrKeyHeadingEmpty);
        return EKeyEditResult::Stay;
    }
    std::vector<int> numbers;
    if (!ParseKontoIntervalsReported(numbers, intervals))
        return EKeyEditResult::Stay;
    const std::set<int> own(numbers.begin(), numbers.end());

    struct COverlap
    {
        CFordRad* row;
        std::vector<int> shared;
    };
    std::vector<COverlap> overlaps;
    for (CFordRad& row : rows)
    {
        if (row.GetId() == editedId)
            continue;
        std::vector<int> shared;
        for (int konto : row.GetKontoNummer())
            if (own.count(konto))
                shared.push_back(konto);
        if (!shared.empty())
            overlaps.push_back({&row, shared});
    }
    if (overlaps.empty())
        return EKeyEditResult::Accept;

    std::string message = LoadResString(kStrKeyDuplicates) + "\n";
    for (const COverlap& overlap : overlaps)
        message += FormatArgs("\n%s: %s", overlap.row->GetHeading(), MakeIntervalText(overlap.shared));
    message += "\n\n" + LoadResString(overlaps.size() == 1 ? kStrKeyRemoveDuplicatesOne : kStrKeyRemoveDuplicatesMany);
    std::replace(message.begin(), message.end(), '\t', ' ');
    if (PMessageBoxQuestion(message, LoadResString(kStrYesNoButtons), 1, 2) != 1)
        return EKeyEditResult::Stay;
    // A row holding 4000..4005 against an edited 4002..4003 is stored as "4000..4001, 4004..4005".
    // A row whose accounts are all shared ends with an empty text.
    for (const COverlap& overlap : overlaps)
    {
        std::vector<int> kept;
        for (int konto : overlap.row->GetKontoNummer())
            if (!own.count(konto))
                kept.push_back(konto);
        overlap.row->SetIntervall(MakeIntervalText(kept));
    }
    return EKeyEditResult::Accept;
}
