#pragma once

#include <vector>

#include "online/signer_grid_model.h"
#include "online/signing_checks.h"
#include "ui/grid/grid_data.h"

class CBokfData;
class CStyrelseKontaktLista;

// A signer grid of the digital signing page over its model; a double click
// tells where the signers are set up and may open that page.
class CGridDataSigners : public CPGridData
{
public:
    CSignerGridModel& Model() { return m_model; }

    int GetRowCount() override { return m_model.GetRowCount(); }
    int GetColCount() override { return m_model.GetColCount(); }
    void GetCellText(std::string& out, int r, int c) override { out = m_model.GetCellText(r, c); }
    bool HasColumnTitles() override { return true; }
    void GetColumnTitle(std::string& out, int c) override { out = CSignerGridModel::GetColumnTitle(c); }
    bool IsCellReadOnly(int, int) override { return true; }
    int GetColumnPercent(int c) override { return m_model.GetColumnPercent(c); }
    bool OnCellDoubleClicked(int r, int c) override;

private:
    CSignerGridModel m_model;
};

// The signers of the board list: the annual report's board signers and its
// auditors (document 0), or the meeting signers (document 1). The status
// shows once the document has been sent for signing.
std::vector<SSignerRow> BoardSigners(const CStyrelseKontaktLista& board, bool requestSent = false);
std::vector<SSignerRow> AuditorSigners(const CStyrelseKontaktLista& board, bool auditorIsFirm,
                                       bool requestSent = false);
std::vector<SSignerRow> MeetingSigners(const CStyrelseKontaktLista& board, bool requestSent = false);

// The persons a send of `document` goes to, for the checks before it.
void CollectSigningPersons(const CStyrelseKontaktLista& board, ESigningDocument document, bool auditorIsFirm,
                           SSigningFacts& facts);
