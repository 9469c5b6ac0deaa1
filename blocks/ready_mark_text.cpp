/*
 * Maps a mark's state to its status text and switches the mark between ready and unmarked;
 * HasStatusText asks GetStatusText, so the two agree, and a state other than the three named here
 * gives no text and is not toggled.
 */
#include "blocks/ready_mark_text.h"

#include "blocks/blk_data2.h"
#include "blocks/blk_texts.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kStateNone = 0;
constexpr int kStateReady = 1;
constexpr int kStateChanged = 2;
} // namespace

std::string GetStatusText(const CStatus& mark)
{
    switch (mark.GetState())
    {
    case kStateReady: return LoadResString(kStrBlkStatusReady);
    case kStateChanged: return LoadResString(kStrBlkStatusChanged);
    default: return std::string();
    }
}

bool HasStatusText(const CStatus& mark)
{
    return !GetStatusText(mark).empty();
}

void ToggleReadyMark(CStatus& mark)
{
    switch (mark.GetState())
    {
    case kStateNone:
    case kStateChanged: mark.SetReady(); break;
    case kStateReady: mark.Reset(); break;
    default: break;
    }
}
