#pragma once

#include "print/print_data.h"
#include "util/value/int_value.h"

#include <string>
#include <vector>

class CARSel;

// The appendices offered for "selected appendices" (the appendix side fills
// it); a loaded print list clears every entry's selected flag.
// One appendix marked for printing: its block and the title and tree level
// of its part in the print run.
struct CChosenAppendix
{
    int blockType = 0;
    int blockId = 0;
    std::string title;
    int level = 1;
};

class IAppendixSelection
{
public:
    virtual ~IAppendixSelection() = default;
    virtual void ClearSelected() = 0;
    // The marked appendices in the tree's order.
    virtual std::vector<CChosenAppendix> GetSelected() const { return {}; }
};

// The lines of an annual-report document list as the print centre's tab
// shows them; the selected lines are what is printed. The tab keeps its
// list control in step with it.
struct CPrintDocumentList
{
    std::vector<bool> selected;

    int GetCount() const { return static_cast<int>(selected.size()); }
    bool AnySelected() const;
    bool AllSelected() const;
    void SelectAll();
};

// The choices of the print centre, one record per report. Every record is a
// print-settings record of the print job; its chosen flag `Vald` says whether
// the report is printed, its other settings bind to the tab's controls.
// An empty range field means no limit.
struct CKontoPrintInfoData : CPrintInfoStruct
{
    bool Vald = false;
    CDInt BaraAnvanda{0};
    CDInt PrintDebetKreditCol{0};
    void Reset();
    bool HasSomethingToPrint() const { return Vald; }
};

struct CBokForPrintInfoData : CPrintInfoStruct
{
    CBokForPrintInfoData();
    bool Vald = false;
    CDInt Urval{0}; // 0 all, 1 internal, 2 external
    CDInt EnPerSida{0};
    CDInt ExtFrom;
    CDInt ExtTo;
    CDInt IntFrom;
    CDInt IntTo;
    void Reset();
    bool HasSomethingToPrint() const { return Vald; }
};

// The reports chosen by their flag alone.
struct CChosenOnlyPrintInfoData : CPrintInfoStruct
{
    bool Vald = false;
    void Reset() { Vald = false; }
    bool HasSomethingToPrint() const { return Vald; }
};
struct CVerListPrintInfoData : CChosenOnlyPrintInfoData
{
};
struct CKontrollBalansInfoData : CChosenOnlyPrintInfoData
{
};
struct CKontrollPrintInfoData : CChosenOnlyPrintInfoData
{
};

struct CHuvudBokPrintInfoData : CPrintInfoStruct
{
    CHuvudBokPrintInfoData();
    bool Vald = false;
    CDInt OnlyClosingTransactions{0}; // kept by Reset
    CDInt EndastBok{0};
    CDInt FromAccount;
    CDInt ToAccount;
    void Reset();
    bool HasSomethingToPrint() const { return Vald; }
};

struct CRapportPrintInfoData : CPrintInfoStruct
{
    bool Vald = false;
    CDInt BalansR{0};
    CDInt ResultatR{0};
    CDInt MedKonton{1};
    CDInt FunkResultatR{0};
    CDInt ResultatAnalys{0};
    CDInt RABudget{0};
    CDInt BalansRMall{0};
    CDInt ResultatRMall{0};
    CDInt MallEndastAnv{0};
    void Reset();
    bool HasSomethingToPrint() const;
};

struct CRapportEngPrintInfoData : CPrintInfoStruct
{
    bool Vald = false;
    CDInt BalansR{0};
    CDInt ResultatR{0};
    CDInt MedKonton{1};
    CDInt FunkResultatR{0};
    void Reset();
    bool HasSomethingToPrint() const;
};

struct CBilagePrintInfoData : CPrintInfoStruct
{
    bool Vald = false;
    CDInt Bilagor{0};
    CDInt BilageForteckning{0};
    CDInt BilageForteckningMedUnder{0};
    CDInt BilagorUtanAtg{0};
    CDInt BilagorMedAtg{0};
    CDInt BilagorMedStatus{0};
    CDInt BlkUrval{0}; // 0 current, 1 selected, 2 all used, 3 all
    CDInt OLE{0};
    CDInt MedSignOchDatum{1};
    IAppendixSelection* AppendixSelection = nullptr; // not owned; kept by Reset
    std::string CurrentAppendixText;
    int CurrentBlockType = -1;
    int CurrentBlockNumber = -1;
    void Reset();
    bool HasSomethingToPrint() const;
};

struct CArsRedovisningEngPrintInfoData : CPrintInfoStruct
{
    bool Vald = false;
    CARSel* Documents = nullptr; // not owned; kept by Reset
    CPrintDocumentList DocumentList;
    int PreselectedDocument = -1; // -1 all documents, n only entry n
    void Reset();
    bool HasSomethingToPrint() const { return Vald && DocumentList.AnySelected(); }
};

struct CArsRedovisningPrintInfoData : CArsRedovisningEngPrintInfoData
{
    // Set: the tab keeps each document's flag in DocumentList (no preselected
    // document replaces them).
    bool SelectionKept = false;
    void Reset();
};

struct CAtgarderPrintInfoData : CPrintInfoStruct
{
    bool Vald = false;
    CDInt Urval{0}; // 0 all, 1 not done, 2 done
    void Reset();
    bool HasSomethingToPrint() const { return Vald; }
};

struct CKopplingsTabellPrintInfoData : CPrintInfoStruct
{
    bool Vald = false;
    CDInt Kopplingstabell{0};
    CDInt KopplingstabellBasNummer{0};
    CDInt SRURak{0};
    CDInt SRUHuv{0};
    void Reset();
    bool HasSomethingToPrint() const;
};

// Everything chosen in the print centre, kept for the whole run of the
// program; the opener resets it before each opening.
struct PrintOptionSet
{
    // Pages beyond this are not output when the range has no end (ToPage 0).
    static constexpr int kPageLimit = 1500;

    bool AllPages = true;
    int FromPage = 1;
    int ToPage = 1;
    int Copies = 1;
    CKontoPrintInfoData Konto;
    CBokForPrintInfoData Transaktioner;
    CVerListPrintInfoData Verifikationslista;
    CHuvudBokPrintInfoData Huvudbok;
    CRapportPrintInfoData Rapport;
    CRapportEngPrintInfoData RapportEng;
    CKontrollBalansInfoData KontrollBalansrakning;
    CBilagePrintInfoData Bilage;
    CArsRedovisningPrintInfoData ArsRedovisning;
    CArsRedovisningEngPrintInfoData ArsRedovisningEng;
    CAtgarderPrintInfoData Atgarder;
    CAtgarderPrintInfoData AtgarderAR;
    CKopplingsTabellPrintInfoData KopplingsTabell;
    CKontrollPrintInfoData Kontroll;
    // This run prints the annual report as a draft (its pages are marked);
    // set by the print centre for one run, never kept in a print list.
    bool Draft = false;

    // Every record to its reset values; the page range, the copies,
    // OnlyClosingTransactions, the selection pointers and the document
    // lists stay.
    void Reset();
    bool HasAnythingToPrint() const;

    // The print list (".rpt"): see print_list_file.h.
    bool SaveToFile(const std::string& path, std::string* errorText = nullptr) const;
    // recordFileVersion: the open closing's record-file version (-1
    // unknown); the annual-report action list is read from 109 on.
    bool LoadFromFile(const std::string& path, int recordFileVersion = -1, std::string* errorText = nullptr);
};

// The print settings of the voucher-list printout (voucher list or closing
// transactions).
struct CVerListPrintInfoStruct : CPrintInfoStruct
{
    CVerListPrintInfoStruct();
    int SelectionKind = 0; // 0 all, 1 internal range, 2 external range
    int OnePerPage = 0;
    CDInt IntFrom;
    CDInt IntTo;
    CDInt ExtFrom;
    CDInt ExtTo;
    int IsVoucherList = 0;
};

// The print settings of the general ledger (0 where the option is empty).
struct CHuvudBokPrintInfoStruct : CPrintInfoStruct
{
    CHuvudBokPrintInfoStruct(int onlyClosingTransactions, int endastBok, int fromAccount, int toAccount)
        : OnlyClosingTransactions(onlyClosingTransactions), EndastBok(endastBok), FromAccount(fromAccount),
          ToAccount(toAccount)
    {
    }
    int OnlyClosingTransactions;
    int EndastBok;
    int FromAccount;
    int ToAccount;
};
