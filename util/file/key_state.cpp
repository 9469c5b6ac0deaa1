/*
 * Holds one process-wide query behind an accessor and answers false until one is set.
 */
#include "util/file/key_state.h"

#include <utility>

namespace
{
ShiftCtrlQuery& Query()
{
    static ShiftCtrlQuery query;
    return query;
}
} // namespace

void SetShiftCtrlQuery(ShiftCtrlQuery query)
{
    Query() = std::move(query);
}

bool AreShiftAndCtrlDown()
{
    return Query() ? Query()() : false;
}
