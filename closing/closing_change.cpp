/*
 * Gatekeeps commands that change a closing: the open check comes first and fails silently, then
 * the writable check, and only a writable closing reaches the unlock question.
 */
#include "closing/closing_change.h"

#include "closing/bokf_data.h"
#include "util/file/message_box.h"
#include "util/file/path.h"
#include "util/value/format.h"

bool ConfirmClosingChange(CBokfData& closing, bool writable, int part)
{
    if (!closing.IsOpen())
        return false;
    if (!writable)
    {
        TellClosingNotChangeable(closing);
        return false;
    }
    return closing.ConfirmUnlockForChange(part);
}

void TellClosingNotChangeable(const CBokfData& closing)
{
    std::string folder = closing.Environment().closingFolder;
    // With the slash left on, the last path part would be empty.
    RemoveTrailingSlash(folder);
    PMessageBoxWarning(FormatResArgs(kTextClosingNotChangeable, GetFileNamePart(folder)), std::string("OK"));
}

void CBokfData::TellNotChangeable() const
{
    TellClosingNotChangeable(*this);
}
