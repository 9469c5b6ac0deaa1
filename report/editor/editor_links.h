#pragma once

#include <functional>
#include <string>

class CReportRub;
class CRepTabell;

// The services outside the editor that two of its commands reach: the
// reference mapping of a report table ("Koppla referenser") and the
// digital-submission data text. Their owners install them; until then the
// commands tell the user that the function is not there.

// One heading and one of its tables, for the reference-mapping dialog.
struct CReferenceLinkData
{
    CReportRub* heading = nullptr;
    CRepTabell* table = nullptr;
    int tablePart = -1; // the table's index among the alternative's parts
};

// Runs the modal reference-mapping dialog on the data; true when it wrote
// the connection into the report (the closing is then changed).
using ReferenceLinkDialog = std::function<bool(const CReferenceLinkData& data)>;
void SetReferenceLinkDialog(ReferenceLinkDialog dialog);
const ReferenceLinkDialog& GetReferenceLinkDialog();

// The digital-submission data of the open annual report as a text, with
// the builder's own message (empty when it has none); `built` false when
// no text could be made.
struct CSubmissionDataText
{
    bool built = false;
    std::string text;
    std::string message;
};
using SubmissionDataBuilder = std::function<CSubmissionDataText()>;
void SetSubmissionDataBuilder(SubmissionDataBuilder builder);
const SubmissionDataBuilder& GetSubmissionDataBuilder();

// What the user is told after the text went to the clipboard: the
// builder's message and two line breaks before "Texten ligger i clipbordet.".
std::string SubmissionCopiedMessage(const std::string& builderMessage);
