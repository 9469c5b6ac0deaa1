#pragma once

#include <memory>
#include <string>
#include <vector>

class CAppSettings;
class CBokfData;
class CBlkCollection;
class CKontoHanterare;
class CFordelningsNyckelLista;
class CStyrelseKontaktLista;
class CReportClosingLink;
class CTransactionsSection;
class CActionsSection;

// Every part of a closing that the program reads and writes beside the
// closing object's own fields: accounts, vouchers and action lists, appendix
// blocks, the balance-sheet and income-statement templates, the allocation
// keys, the old board list, the annual report and its conversion steps.
//
// The record file's sections lie back to back without lengths, so a closing
// can be read only with the same sections that wrote it: the program, the
// tool that writes the test company and the tests that open its closing all
// register them through this one object. It lasts as long as the closing
// object uses it; the destructor takes its parts out of the closing again.
class CClosingSections
{
public:
    // `templateFolder` holds the report templates (with its trailing '/').
    // The program's closing takes the program's one account store
    // (GetKontoHanterare(), which the account windows work on); any other
    // closing gets an account store of its own.
    enum class EAccountStore
    {
        Own,
        Program,
    };
    CClosingSections(CBokfData& closing, const std::string& templateFolder,
                     EAccountStore store = EAccountStore::Own);
    ~CClosingSections();
    CClosingSections(const CClosingSections&) = delete;
    CClosingSections& operator=(const CClosingSections&) = delete;

    // False when a part could not be registered (every side-file slot taken).
    bool IsComplete() const { return m_complete; }

    CKontoHanterare& Accounts();
    CTransactionsSection& Transactions();
    CActionsSection& Actions();
    CBlkCollection& Blocks();
    CFordelningsNyckelLista& AllocationKeys();
    // The board list the start-data section saves with the closing.
    CStyrelseKontaktLista& Board();
    CReportClosingLink& Report();
    // The lines the latest read's conversion left for the user (the
    // findings in the templates made of an old closing's one tree), once.
    std::vector<std::string> TakeConversionNotes();

private:
    struct SParts;
    CBokfData& m_closing;
    std::unique_ptr<SParts> m_parts;
    bool m_complete = false;
};

// The program's one set of sections on the program-wide closing object
// (GetClosing()), registered at the first call, before any closing is read;
// later calls answer the same set. The report's template folder is the
// template folder of the latest call's settings.
CClosingSections& RegisterProgramClosingSections(const CAppSettings& settings);
// The program's set when it is registered already; null before.
CClosingSections* GetProgramClosingSections();
