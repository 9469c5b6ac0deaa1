/*
 * Gives the records of PrintOptionSet their reset values and tells whether they have anything to
 * print. The set's own Reset and HasAnythingToPrint pass the question on to the records. Reset
 * leaves the page range, the copies and the document flags alone, so callers must set those
 * themselves.
 */
#include "report/print/print_option_set.h"

#include <algorithm>

bool CPrintDocumentList::AnySelected() const
{
    return std::find(selected.begin(), selected.end(), true) != selected.end();
}

// An empty list gives true here but false in AnySelected.
bool CPrintDocumentList::AllSelected() const
{
    return std::find(selected.begin(), selected.end(), false) == selected.end();
}

// Changes the flags but not their number; the list is sized in PreparePrintOptions.
void CPrintDocumentList::SelectAll() { std::fill(selected.begin(), selected.end(), true); }

void CKontoPrintInfoData::Reset()
{
    Vald = false;
    BaraAnvanda = 0;
    PrintDebetKreditCol = 0;
}

CBokForPrintInfoData::CBokForPrintInfoData()
{
    // The bounds are empty from the start, as after Reset, so a new record carries no old range.
    ExtFrom.SetEmpty();
    ExtTo.SetEmpty();
    IntFrom.SetEmpty();
    IntTo.SetEmpty();
}

void CBokForPrintInfoData::Reset()
{
    Vald = false;
    Urval = 0;
    EnPerSida = 0;
    ExtFrom.SetEmpty();
    ExtTo.SetEmpty();
    IntFrom.SetEmpty();
    IntTo.SetEmpty();
}

CHuvudBokPrintInfoData::CHuvudBokPrintInfoData()
{
    FromAccount.SetEmpty();
    ToAccount.SetEmpty();
}

void CHuvudBokPrintInfoData::Reset()
{
    Vald = false;
    EndastBok = 0;
    FromAccount.SetEmpty();
    ToAccount.SetEmpty();
}

void CRapportPrintInfoData::Reset()
{
    Vald = false;
    BalansR = 0;
    ResultatR = 0;
    // On after Reset, unlike the other settings here, so a print list that lacks it loads with it
    // on.
    MedKonton = 1;
    FunkResultatR = 0;
    ResultatAnalys = 0;
    RABudget = 0;
    BalansRMall = 0;
    ResultatRMall = 0;
    MallEndastAnv = 0;
}

bool CRapportPrintInfoData::HasSomethingToPrint() const
{
    // MedKonton, RABudget and MallEndastAnv are left out of the test. Chosen straight after Reset,
    // the record has MedKonton 1 and still gives false.
    return Vald && (BalansR.GetValue() || ResultatR.GetValue() || FunkResultatR.GetValue() ||
                    ResultatAnalys.GetValue() || BalansRMall.GetValue() || ResultatRMall.GetValue());
}

void CRapportEngPrintInfoData::Reset()
{
    Vald = false;
    BalansR = 0;
    ResultatR = 0;
    MedKonton = 1;
    FunkResultatR = 0;
}

bool CRapportEngPrintInfoData::HasSomethingToPrint() const
{
    return Vald && (BalansR.GetValue() || ResultatR.GetValue() || FunkResultatR.GetValue());
}

void CBilagePrintInfoData::Reset()
{
    Vald = false;
    Bilagor = 0;
    BilageForteckning = 0;
    BilageForteckningMedUnder = 0;
    BilagorUtanAtg = 0;
    BilagorMedAtg = 0;
    BilagorMedStatus = 0;
    BlkUrval = 0;
    OLE = 0;
    MedSignOchDatum = 1;
    // The current appendix is forgotten here, so an opener has to fill these three fields after
    // Reset. AppendixSelection is not touched; ReadText clears it separately.
    CurrentAppendixText.clear();
    CurrentBlockType = -1;
    CurrentBlockNumber = -1;
}

bool CBilagePrintInfoData::HasSomethingToPrint() const
{
    // The other settings do not count: with BilagorMedAtg set but neither of these two, the answer
    // is false.
    return Vald && (BilageForteckning.GetValue() || Bilagor.GetValue());
}

void CArsRedovisningEngPrintInfoData::Reset()
{
    Vald = false;
    // -1 stands for no document named in advance. The document flags keep their old values, so
    // PreparePrintOptions and ReadText set them after the reset.
    PreselectedDocument = -1;
}

void CArsRedovisningPrintInfoData::Reset()
{
    // The base part is reset first. With SelectionKept false, SelectPreselectedDocuments may
    // narrow the Swedish list again.
    CArsRedovisningEngPrintInfoData::Reset();
    SelectionKept = false;
}

void CAtgarderPrintInfoData::Reset()
{
    Vald = false;
    Urval = 0;
}

void CKopplingsTabellPrintInfoData::Reset()
{
    Vald = false;
    Kopplingstabell = 0;
    KopplingstabellBasNummer = 0;
    SRURak = 0;
    SRUHuv = 0;
}

bool CKopplingsTabellPrintInfoData::HasSomethingToPrint() const
{
    return Vald && (Kopplingstabell.GetValue() || KopplingstabellBasNummer.GetValue() || SRURak.GetValue() ||
                    SRUHuv.GetValue());
}

// The program reuses one set, so a record left out here would carry its choices into the next
// opening.
void PrintOptionSet::Reset()
{
    Konto.Reset();
    Transaktioner.Reset();
    Verifikationslista.Reset();
    Huvudbok.Reset();
    Rapport.Reset();
    RapportEng.Reset();
    KontrollBalansrakning.Reset();
    Bilage.Reset();
    ArsRedovisning.Reset();
    ArsRedovisningEng.Reset();
    Atgarder.Reset();
    AtgarderAR.Reset();
    KopplingsTabell.Reset();
    Kontroll.Reset();
}

bool PrintOptionSet::HasAnythingToPrint() const
{
    // One record with output is enough. A chosen flag alone may not be: Rapport with Vald set but
    // no report picked adds nothing.
    return Konto.HasSomethingToPrint() || Transaktioner.HasSomethingToPrint() ||
           Verifikationslista.HasSomethingToPrint() || Huvudbok.HasSomethingToPrint() ||
           Rapport.HasSomethingToPrint() || RapportEng.HasSomethingToPrint() ||
           KontrollBalansrakning.HasSomethingToPrint() || Bilage.HasSomethingToPrint() ||
           ArsRedovisning.HasSomethingToPrint() || ArsRedovisningEng.HasSomethingToPrint() ||
           Atgarder.HasSomethingToPrint() || AtgarderAR.HasSomethingToPrint() ||
           KopplingsTabell.HasSomethingToPrint() || Kontroll.HasSomethingToPrint();
}

// The four bounds start empty, as in CBokForPrintInfoData.
CVerListPrintInfoStruct::CVerListPrintInfoStruct()
{
    IntFrom.SetEmpty();
    IntTo.SetEmpty();
    ExtFrom.SetEmpty();
    ExtTo.SetEmpty();
}
