#pragma once

#include <string>
#include <utility>
#include <vector>

#include "accounts/konto_hanterare.h"

class CImportSIEKonto;
struct CImpKonto;

// Change flags of an imported account.
inline constexpr int kChangeNew = 1;
inline constexpr int kChangeName = 2;
inline constexpr int kChangeBalance = 4;
inline constexpr int kChangePrevious = 8;
inline constexpr int kChangeBudget = 16;

// What the update asks of the user.
class IUpdateChangedUi
{
public:
    virtual ~IUpdateChangedUi() = default;
    // The create-account dialog prefilled with number and name: 1 created
    // (the number typed there in `number`), 2738 "Godkänn alla", else
    // cancelled.
    virtual int CreateKonto(int& number, const std::string& name) = 0;
    // After a cancelled dialog: 1 stop and restore, 2 try again, 3 go on.
    virtual int AskAbort() = 0;
    virtual void Info(const std::string& text) = 0;
};

// The accounts an import found new or changed, and their update into the
// account store: account by account or all at once.
class CUpdateChangedKontoModel
{
public:
    // `rows`: positions in the import's account list and their flags.
    CUpdateChangedKontoModel(CImportSIEKonto& import, CKontoHanterare& store, std::vector<std::pair<int, int>> rows,
                             bool withPrevious);

    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    CKontoHanterare& GetStore() const { return m_store; }
    // The columns of a row (number, name, the current and the new book
    // balance) and its flags; empty and 0 outside the list.
    std::vector<std::string> GetRowTexts(int row, int& flags) const;
    // Whether a column is drawn red for the flags.
    static bool IsColumnChanged(int column, int flags);

    // Runs the update ("Kontrollera", or "Godkänn alla" with approveAll).
    // True when it ran (also when stopped and restored).
    bool Run(bool approveAll, IUpdateChangedUi& ui);

private:
    const CImpKonto* Record(int row) const;
    bool Apply(const CImpKonto& record, bool& approveAll, IUpdateChangedUi& ui);
    void Update(CKonto& konto, const CImpKonto& record) const;
    CNum2E NewBookBalance(const CImpKonto& record) const;
    CNum2E NewPreviousBalance(const CImpKonto& record) const;

    CImportSIEKonto& m_import;
    CKontoHanterare& m_store;
    std::vector<std::pair<int, int>> m_rows;
    bool m_withPrevious;
};

// An account name cut to the one name limit (whole characters).
std::string CutKontoName(const std::string& name);
