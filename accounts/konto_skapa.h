#pragma once

#include <string>
#include <vector>

class CKonto;
class CKontoHanterare;

// The one limit of an account name, in characters, wherever a name is
// stored (the create/change dialog, the grid and the import's approve-all).
inline constexpr int kKontoNameMax = 59;
// The longest account number text.
inline constexpr int kKontoNumberMaxChars = 6;

// Control ids of the create/change-account dialog.
enum EKontoSkapaCtrl : int
{
    kCtrlKontoNummer = 1820,
    kCtrlKontoNamn = 1821,
    kCtrlBaskonto = 1961,
    kCtrlFaltkod1 = 1766,
    kCtrlFaltkod2 = 1772,
    kCtrlBaskontoKredit = 2039,
    kCtrlFaltkod1Kredit = 1767,
    kCtrlFaltkod2Kredit = 1773,
    kCtrlKreditBox = 2083,
    kCtrlGodkannAlla = 2738,
};

// What the dialog holds when OK is pressed: texts as typed, the base
// accounts as numbers (0: none chosen) and the field codes as SRU codes.
struct CKontoEntry
{
    std::string numberText;
    std::string name;
    int baskonto = 0;
    int faltkod1 = 0;
    int faltkod2 = 0;
    bool credit = false;
    int baskontoKredit = 0;
    int faltkod1Kredit = 0;
    int faltkod2Kredit = 0;

    static CKontoEntry FromKonto(const CKonto& konto);
};

// The questions and warnings of the checks; the window shows them as boxes.
class IKontoSkapaUi
{
public:
    virtual ~IKontoSkapaUi() = default;
    virtual void Warn(const std::string& text) = 0;
    // "&Ja;&Nej"; true for "&Ja". `defaultYes` names the default button.
    virtual bool AskYesNo(const std::string& text, bool defaultYes) = 0;
};

// The number question for numbers below 1000 ("&Nej" the default).
bool ConfirmShortKontoNumber(IKontoSkapaUi& ui);

// Both in 1000-2999 or both in 3000-8999 (main account numbers); any other
// account passes.
bool CheckKontoBaskontoClass(int number, int base);

// The checks of OK in their order. Answers 0 when the entry may be saved,
// else the control to move the focus to. `originalNumber` is the account
// being changed (0 in create mode). A number another account has is refused
// in both modes, so the store never holds two accounts with one number.
int CheckKontoEntry(const CKontoEntry& entry, bool createMode, int originalNumber, const CKontoHanterare& store,
                    IKontoSkapaUi& ui);

// Writes a checked entry: creates the account (empty amounts and appendix,
// included in BR/RR) or changes the one with `originalNumber`; sorts the
// store and runs the notifications of an account change. Answers the
// account, or null when the account to change is gone.
CKonto* WriteKontoEntry(const CKontoEntry& entry, bool createMode, int originalNumber, CKontoHanterare& store);

// Where base accounts stand in the balance-sheet and income-statement
// templates (the templates' owner answers; none set: every base account
// counts as placed and no placement is shown).
class IBaskontoPlacement
{
public:
    virtual ~IBaskontoPlacement() = default;
    // The template row whose intervals hold the base account, the balance
    // sheet searched first: its name without line breaks and its interval
    // text. False when no row holds it.
    virtual bool FindPlacement(int base, std::string& rowName, std::string& intervals) const = 0;
    // Asks the user where the base account goes (`baseText` as the combo
    // shows it); true when it was placed.
    virtual bool AskPlacement(int base, const std::string& baseText) = 0;
};
void SetBaskontoPlacement(IBaskontoPlacement* placement);
IBaskontoPlacement* GetBaskontoPlacement();

// The placement check of OK: each base account of the entry (the credit one
// with a credit balance) that no template row holds is placed by the user.
// Answers 0 when all are placed, else the base-account control to focus.
int CheckKontoPlacement(const CKontoEntry& entry, const std::vector<std::string>& baseTexts,
                        IBaskontoPlacement* placement);
