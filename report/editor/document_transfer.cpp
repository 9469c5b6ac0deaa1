/*
 * Holds the rules for moving one document between a report and a file: what may leave, what the
 * file is called, whether a read file suits the regime and where its document lands. Apart from
 * PlaceImportedDocument, the functions only inspect their arguments and answer a value, with an
 * empty text meaning that nothing stands in the way. PlaceImportedDocument changes the report and
 * takes over the document; it relies on FindSiblingByName for a clash and on UniqueCopyName for
 * the new name.
 */
#include "report/editor/document_transfer.h"

#include "report/model/report_doc.h"
#include "report/model/report_rub.h"
#include "util/value/char_case.h"
#include "util/value/res_string.h"
#include "util/value/str_util.h"

namespace
{
// Takes an unsigned char so that the bytes of letters such as å, which lie above 0x7F, are not
// mistaken for control characters.
bool IsRefusedFileChar(unsigned char c)
{
    return c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' ||
           c == '<' || c == '>' || c == '|';
}
} // namespace

bool IsStatementHeading(const CReportRub& heading)
{
    for (const char* name : {"", "Resultaträkning", "Balansräkning", "Resultaträkning, funktionsindelad"})
    {
        if (TextEqualsNoCase(heading.GetSwedishText(), name))
            return true;
    }
    return false;
}

bool IsNotesContainer(const CReportRub& heading)
{
    return TextEqualsNoCase(heading.GetDocId(), "S1000") || TextEqualsNoCase(heading.GetDocId(), "S2010");
}

bool IsOwnDocumentId(const CReportRub& heading)
{
    return !heading.GetDocId().empty() && heading.GetDocId()[0] == 'E';
}

// Under regime 2 the heading "Not 1/2" becomes "K2 Not 1 2.usd". Prefix and extension are added
// after the cut, so the whole name can reach 107 characters.
std::string ExportFileName(const std::string& headingText, int regime)
{
    std::string name;
    for (unsigned char c : headingText)
        name += IsRefusedFileChar(c) ? ' ' : static_cast<char>(c);
    name = TrimWhite(name);
    // Trimming inside the loop exposes a dot that stood behind a blank, so ". .a" ends as "a".
    while (!name.empty() && name[0] == '.')
        name = TrimWhite(name.substr(1));
    // Cut at a character boundary.
    std::size_t chars = 0;
    for (std::size_t i = 0; i < name.size(); ++i)
    {
        // UTF-8 continuation bytes (10xxxxxx) are not counted, so å is one character though it
        // takes two bytes. The cut falls where the 101st character begins and never splits one.
        if ((static_cast<unsigned char>(name[i]) & 0xC0) != 0x80 && ++chars > 100)
        {
            name.resize(i);
            break;
        }
    }
    // The cut may have left a blank at the end.
    name = TrimWhite(name);
    if (name.empty())
        name = "Dokument";
    const std::string prefix = regime == 2 ? "K2 " : regime == 3 ? "K3 " : "";
    return prefix + name + ".usd";
}

std::string ExportRefusal(const CReportRub& current, const CReportRub& top)
{
    if (IsStatementHeading(current))
        return LoadResString(26040);
    if (IsNotesContainer(current))
        return LoadResString(26041);
    if (current.GetLevel() >= 3)
        return LoadResString(26042);
    // What passes here is a top-level document or a note; another sub-document is refused, with a
    // text of its own when it lies directly in a notes container.
    if (!current.GetNoteFlag() && &current != &top)
    {
        if (current.GetLevel() == 2 && IsNotesContainer(top))
            return LoadResString(26043);
        return LoadResString(26042);
    }
    return std::string();
}

std::string ImportRegimeRefusal(bool fileK2, bool fileK3, int regime)
{
    // A file carrying both marks suits no regime, and without K2 or K3 the file must carry
    // neither.
    const bool suits = regime == 2 ? (fileK2 && !fileK3) : regime == 3 ? (fileK3 && !fileK2) : (!fileK2 && !fileK3);
    if (suits)
        return std::string();
    // The order decides the message when several tests would fit: a K3 file under regime 2 stops
    // here for its missing K2 mark, while a file with both marks goes on and is refused for its K3
    // mark.
    if (!fileK2 && regime == 2)
        return LoadResString(26044);
    if (!fileK3 && regime == 3)
        return LoadResString(26045);
    if (fileK2 && regime != 2)
        return LoadResString(26046);
    if (fileK3 && regime != 3)
        return LoadResString(26047);
    return LoadResString(26048);
}

std::string UniqueCopyName(const CReportDoc& document, const std::string& name)
{
    auto taken = [&](const std::string& candidate) {
        for (int i = 0; i < document.GetHeadingCount(); ++i)
        {
            if (TextEqualsNoCase(document.GetHeading(i)->GetSwedishText(), candidate))
                return true;
        }
        return false;
    };
    std::string candidate = name + " Kopia";
    // With "Leasing Kopia" already there, the first number tried is 2, giving "Leasing Kopia 2".
    for (int n = 2; taken(candidate); ++n)
        candidate = name + " Kopia " + std::to_string(n);
    return candidate;
}

CReportRub* FindSiblingByName(CReportDoc& report, CReportRub* container, const CReportRub& document)
{
    // A null container means the top-level headings; the first match wins.
    const int count = container ? container->GetSubHeadingCount() : report.GetHeadingCount();
    for (int i = 0; i < count; ++i)
    {
        CReportRub* sibling = container ? container->GetSubHeading(i) : report.GetHeading(i);
        if (TextEqualsNoCase(sibling->GetSwedishText(), document.GetSwedishText()))
            return sibling;
    }
    return nullptr;
}

CReportRub* PlaceImportedDocument(CReportDoc& report, CReportRub* container, const CReportDoc* templateDoc,
                                  std::unique_ptr<CReportRub> document, EImportChoice choice)
{
    if (!document)
        return nullptr;
    // Kept because inserting moves `document` away; the report or container owns the heading
    // afterwards, and the caller gets a plain pointer.
    CReportRub* placed = document.get();
    auto indexOf = [&](const CReportRub* heading) {
        return container ? container->IndexOfSubHeading(heading) : report.IndexOfHeading(heading);
    };
    // Can run only once per call, as it gives the document away.
    auto insertAt = [&](int at) {
        if (container)
            container->InsertSubHeading(at, std::move(document));
        else
            report.InsertHeading(at, std::move(document));
    };
    const int count = container ? container->GetSubHeadingCount() : report.GetHeadingCount();
    if (CReportRub* same = FindSiblingByName(report, container, *document))
    {
        // The index is taken before the removal, while the old heading can still be found;
        // inserting at the same index puts the new one in its place.
        const int at = indexOf(same);
        if (choice == EImportChoice::Replace)
        {
            if (container)
                container->RemoveSubHeadingAt(at);
            else
                report.RemoveHeadingAt(at);
            insertAt(at);
        }
        else
        {
            // The new name must be found before the insertion, or the document could meet its own
            // heading in the search.
            document->SetSwedishText(UniqueCopyName(report, document->GetSwedishText()));
            document->SetModified();
            insertAt(at + 1);
        }
        return placed;
    }
    // The end of the list is the fallback, also when no later template document is present here.
    int at = count;
    if (templateDoc && !IsOwnDocumentId(*document) && !document->GetDocId().empty())
    {
        // Before the first document here that follows it in the template.
        CDocIdMap following;
        templateDoc->CollectFollowingDocIds(following, document->GetDocId(), container != nullptr);
        // If the template runs A, B, C, D and the report holds A and D, an imported B finds D at
        // index 1 and goes in before it.
        const int next =
            container ? container->FindFirstSubHeadingInMap(following) : report.FindFirstHeadingInMap(following);
        if (next >= 0)
            at = next;
    }
    insertAt(at);
    return placed;
}
