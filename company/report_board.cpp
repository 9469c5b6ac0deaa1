/*
 * Walks the board list by index and fills one plain record per person; the list itself is not
 * changed. An empty list gives an empty vector, and an index without a person adds nothing.
 */
#include "company/report_board.h"

#include "company/styrelse_kontakt.h"

std::vector<IReportFieldSource::CBoardMember> ReportBoardMembers(const CStyrelseKontaktLista& board)
{
    std::vector<IReportFieldSource::CBoardMember> members;
    for (int i = 0; i < board.GetCount(); ++i)
    {
        const CStyrelseKontakt* person = board.GetAt(i);
        if (!person)
            continue;
        IReportFieldSource::CBoardMember member;
        member.firstName = person->GetFirstName();
        member.lastName = person->GetLastName();
        member.reportRole = person->GetArRoll();
        member.managingDirector = person->HasRoll(kRollManagingDirector);
        members.push_back(member);
    }
    return members;
}
