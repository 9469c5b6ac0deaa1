#pragma once

#include <string>
#include <vector>

// One person who signs a document, as the signer grids show them.
struct SSignerRow
{
    std::string name;
    std::string email;
    std::string status;
};

// The rows and columns of a signer grid on the digital signing page: the
// annual report's grid holds the board signers and then the auditors, the
// meeting minutes' grid the meeting signers. Without any person the grid is
// one cell that says where the signers are set up.
class CSignerGridModel
{
public:
    static constexpr int kPageReportBasicData = 11003;

    void SetLists(std::vector<SSignerRow> first, std::vector<SSignerRow> second = {});

    int GetRowCount() const;
    int GetColCount() const;
    bool IsEmpty() const { return m_first.empty() && m_second.empty(); }
    static std::string GetColumnTitle(int c);
    std::string GetCellText(int r, int c) const;
    // Shares of the grid's width.
    int GetColumnPercent(int c) const;

    // A double click: tells where the signers are set up; true when the
    // user chose to open that page.
    static bool AskOpenBasicData();

private:
    const SSignerRow* Row(int r) const;

    std::vector<SSignerRow> m_first;
    std::vector<SSignerRow> m_second;
};
