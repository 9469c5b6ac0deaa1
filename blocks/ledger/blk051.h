#pragma once

#include "blocks/ledger/cell_form.h"

inline constexpr int kBlk051Type = 65;

// "051", changes in equity of a limited company: five equity columns with
// one account each, the opening row from the previous year's balances, the
// year's movements as typed and the closing row; below, the summary of nine
// equity accounts with this and last year's balances and the restricted,
// unrestricted and total equity.
class CBlk051 : public CCellFormBlock
{
public:
    // The column accounts, their opening cells and their summary accounts.
    static constexpr int kColumnAccounts[5] = {1000, 1010, 1020, 1030, 1040};
    static constexpr int kOpening[5] = {1050, 1060, 1070, 1080, 1090};
    static constexpr int kSummaryOfColumn[5] = {1380, 1410, 1440, 1470, 1530};
    static constexpr int kSummaryAccounts[9] = {1380, 1410, 1440, 1470, 1530, 1560, 1590, 1620, 1650};
    // The movement cells (the issue percentage 1120 among them).
    static constexpr int kMovements[] = {1100, 1110, 1120, 1130, 1140, 1150, 1160, 1170, 1180, 1190, 1200,
                                         1210, 1220, 1230, 1240, 1250, 1260, 1270, 1280, 1290, 1300, 1310, 1320};

    CBlk051();
    // Only the account cells show their account.
    int ShowFocusAccount(int cellId) override;
    void Recalculate(int calcKey, int cellId) override;
    // A new year: the movements go, the opening row and the summary are
    // read again.
    void Clear() override;
};
