#include "online/view/signer_grid_data.h"

#include "ui/frame/app_main_frame.h"
#include "company/styrelse_kontakt.h"

namespace
{
std::vector<SSignerRow> Rows(const CStyrelseKontaktLista& board, const std::vector<unsigned>& ids, bool forReport,
                             bool requestSent)
{
    std::vector<SSignerRow> rows;
    for (unsigned id : ids)
        if (const CStyrelseKontakt* person = board.FindById(static_cast<int>(id)))
            rows.push_back({person->GetFullName(), person->GetEmail(), person->GetSignStatusText(forReport, requestSent)});
    return rows;
}
std::vector<SSigningPerson> Persons(const CStyrelseKontaktLista& board, const std::vector<unsigned>& ids)
{
    std::vector<SSigningPerson> persons;
    for (unsigned id : ids)
        if (const CStyrelseKontakt* person = board.FindById(static_cast<int>(id)))
            persons.push_back({person->GetFullName(), person->GetEmail(), person->GetStammaRoll()});
    return persons;
}
} // namespace

void CollectSigningPersons(const CStyrelseKontaktLista& board, ESigningDocument document, bool auditorIsFirm,
                           SSigningFacts& facts)
{
    std::vector<unsigned> first;
    std::vector<unsigned> second;
    if (document == ESigningDocument::AnnualReport)
    {
        board.CollectBoardSignerIds(first);
        board.GetSignerIds(second, auditorIsFirm);
    }
    else
        board.CollectMeetingSignerIds(first);
    facts.first = Persons(board, first);
    facts.second = Persons(board, second);
}

bool CGridDataSigners::OnCellDoubleClicked(int, int)
{
    if (CSignerGridModel::AskOpenBasicData())
        if (CAppMainFrame* frame = GetAppMainFrame())
            frame->ShowPage(CSignerGridModel::kPageReportBasicData);
    return true;
}

std::vector<SSignerRow> BoardSigners(const CStyrelseKontaktLista& board, bool requestSent)
{
    std::vector<unsigned> ids;
    board.CollectBoardSignerIds(ids);
    return Rows(board, ids, true, requestSent);
}

std::vector<SSignerRow> AuditorSigners(const CStyrelseKontaktLista& board, bool auditorIsFirm, bool requestSent)
{
    std::vector<unsigned> ids;
    board.GetSignerIds(ids, auditorIsFirm);
    return Rows(board, ids, true, requestSent);
}

std::vector<SSignerRow> MeetingSigners(const CStyrelseKontaktLista& board, bool requestSent)
{
    std::vector<unsigned> ids;
    board.CollectMeetingSignerIds(ids);
    return Rows(board, ids, false, requestSent);
}
