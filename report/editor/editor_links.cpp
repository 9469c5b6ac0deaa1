/*
 * Keeps two replaceable callbacks in function-local statics and words the clipboard message. Each
 * setter and its getter reach the same object, so a reference from a getter shows a later
 * replacement too.
 */
#include "report/editor/editor_links.h"

#include "util/value/res_string.h"

namespace
{
ReferenceLinkDialog& LinkDialog()
{
    // Constructed on first use, so a setter that runs during static initialization elsewhere still
    // finds a finished object.
    static ReferenceLinkDialog dialog;
    return dialog;
}

SubmissionDataBuilder& Builder()
{
    static SubmissionDataBuilder builder;
    return builder;
}

constexpr int kStrTextOnClipboard = 29001;
} // namespace

void SetReferenceLinkDialog(ReferenceLinkDialog dialog)
{
    LinkDialog() = std::move(dialog);
}

const ReferenceLinkDialog& GetReferenceLinkDialog()
{
    return LinkDialog();
}

void SetSubmissionDataBuilder(SubmissionDataBuilder builder)
{
    Builder() = std::move(builder);
}

const SubmissionDataBuilder& GetSubmissionDataBuilder()
{
    return Builder();
}

std::string SubmissionCopiedMessage(const std::string& builderMessage)
{
    const std::string copied = LoadResString(kStrTextOnClipboard);
    return builderMessage.empty() ? copied : builderMessage + "\r\n\r\n" + copied;
}
