/*
 * Carries the user's ready marks from one check run to the next: StoreFrom collects them from a
 * list, ApplyTo puts them back on a fresh one, and Write and Read move them through the closing's
 * file. Both list passes walk the chain behind each grouped entry and pass over errors, so an
 * error neither leaves nor takes a mark.
 */
#include "check/ready_marks.h"

#include "check/check.h"
#include "closing/record_io.h"
#include "util/file/cache_file.h"
#include "util/value/char_case.h"

namespace
{
constexpr int kMaxMarks = 100000;
} // namespace

void CReadyMarks::StoreFrom(const CCheckList& list)
{
    // Cleared before the early return, so a list of headings only still wipes the earlier marks.
    m_marks.clear();
    if (list.HasOnlyHeaders())
        return;
    for (int i = 0; i < list.GetSize(); ++i)
    {
        const CCheck* head = list.GetAt(i);
        if (head->GetGroupKey() == -1)
            continue;
        for (const CCheck* finding = head; finding; finding = finding->GetNext())
            if (finding->m_ready && finding->GetKind() != kCheckError)
                m_marks.push_back({finding->GetCheckCode(), finding->m_readyDate, finding->m_readySignature,
                                   finding->GetText()});
    }
}

void CReadyMarks::ApplyTo(CCheckList& list) const
{
    for (const CKlarCheckDekl& mark : m_marks)
        for (int i = 0; i < list.GetSize(); ++i)
        {
            CCheck* head = list.GetAt(i);
            if (head->GetGroupKey() == -1)
                continue;
            for (CCheck* finding = head; finding; finding = finding->GetNext())
                if (finding->GetCheckCode() == mark.checkCode && finding->GetKind() != kCheckError &&
                    TextEqualsNoCase(finding->GetText(), mark.text))
                {
                    finding->m_ready = true;
                    finding->m_readyDate = mark.date;
                    finding->m_readySignature = mark.signature;
                    // Leaves only the chain of this group; the same mark goes on to the next
                    // group.
                    break;
                }
        }
}

bool CReadyMarks::Write(CPCacheFile& file) const
{
    // The count, then code, signature, date and text for each mark are the file layout, which Read
    // must follow step by step.
    file.WriteInt(static_cast<int>(m_marks.size()));
    for (const CKlarCheckDekl& mark : m_marks)
    {
        file.WriteInt(mark.checkCode);
        file.WriteString(mark.signature);
        record_io::WriteDate(file, mark.date);
        file.WriteString(mark.text);
    }
    return !!file.IsOk();
}

bool CReadyMarks::Read(CPCacheFile& file)
{
    m_marks.clear();
    const int count = file.ReadInt();
    if (!file.IsOk())
        return false;
    // 0 is no marks; a count below 0 or above the limit is a damaged
    // section, which fails the read rather than dropping the marks unseen.
    if (count == 0)
        return true;
    // The limit itself passes: a count of 100000 is read, 100001 fails.
    if (count < 0 || count > kMaxMarks)
        return false;
    // Read into a local list first: a failure at the third of five marks returns with m_marks
    // empty, not holding two.
    std::vector<CKlarCheckDekl> marks;
    for (int i = 0; i < count; ++i)
    {
        CKlarCheckDekl mark;
        mark.checkCode = file.ReadInt();
        mark.signature = file.ReadString();
        record_io::ReadDate(file, mark.date);
        mark.text = file.ReadString();
        if (!file.IsOk())
            return false;
        marks.push_back(std::move(mark));
    }
    m_marks = std::move(marks);
    return true;
}

CReadyMarks& GetReadyMarks()
{
    static CReadyMarks marks;
    return marks;
}

bool CReadyMarkSection::Load(CPCacheFile& file)
{
    // The closing reads this section from files of version 84 on only.
    return m_marks.Read(file);
}
