/*
 * Builds board persons from the start data's member records and puts them in place of those in a
 * board list. Both entry points clear the list, add the new persons without a refresh and notify
 * once at the end. The rebuild also carries some markers over from the old persons, matched by
 * personal number.
 */
#include "company/start_board.h"

#include <memory>

#include "closing/settings/start_data.h"
#include "company/styrelse_kontakt.h"

namespace
{
std::unique_ptr<CStyrelseKontakt> PersonOf(const CStartBoardMember& member)
{
    auto person = std::make_unique<CStyrelseKontakt>();
    person->SetFirstName(member.firstName);
    person->SetLastName(member.lastName);
    person->SetEmail(member.email);
    person->SetPersonalIdNumber(member.personalNumber);
    for (int roll = kRollManagingDirector; roll <= kRollReviewsDigitalReport; ++roll)
        if (member.GetFlag(roll))
            person->SetRoll(roll, 1);
    person->SetArRoll(member.role);
    return person;
}

bool RoleAllows(int roll, int arRole)
{
    if (roll == kRollReviewsDigitalReport)
        return arRole >= 1 && arRole <= 3;
    if (roll == kRollPrincipalAuditor)
        return arRole == 5 || arRole == 6;
    return roll == kRollSignsCertificate;
}
} // namespace

void CopyStartBoard(const std::vector<CStartBoardMember>& members, CStyrelseKontaktLista& board)
{
    board.Clear();
    for (const CStartBoardMember& member : members)
        board.Add(PersonOf(member), false);
    board.NotifyChanged();
}

void RebuildBoardFromStartData(const CKHAppData& record, CStyrelseKontaktLista& board)
{
    // Copied before the Clear below, which destroys the old persons; the marker holders are looked
    // up in this copy.
    CStyrelseKontaktLista previous;
    previous.CopyFrom(board);
    board.Clear();
    for (const CStartBoardMember& member : record.m_board)
        board.Add(PersonOf(member), false);
    if (!record.m_filling)
    {
        for (int roll : {kRollReviewsDigitalReport, kRollPrincipalAuditor, kRollSignsCertificate})
        {
            const CStyrelseKontakt* holder = previous.FindByRoll(roll);
            CStyrelseKontakt* person = holder ? board.FindByPersonalIdNumber(holder->GetPersonalIdNumber()) : nullptr;
            // The role tested is the new person's: an old holder of marker 15 who comes back with
            // role 5 does not get it carried over.
            if (person && RoleAllows(roll, person->GetArRoll()))
                person->SetRoll(roll, 1);
        }
    }
    board.NotifyChanged();
}
