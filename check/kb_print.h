#pragma once

#include <string>
#include <vector>

#include "check/kbbr_handler.h"
#include "check/kontroll_balans_data.h"
#include "print/rtf/print_data_rtf.h"

class CKBBRHandler;

// The balance-sheet part of the control balance sheet's printout: every
// shown row with balance, adjustment, note and control amount.
class CKbBalancePrint : public CPrintDataRTF
{
public:
    CKbBalancePrint(CKBBRHandler& handler, const CKontrollBalansData& data, bool digitalReport = false)
        : m_handler(handler), m_data(data), m_digital(digitalReport)
    {
    }
    int PrintContents(unsigned flags) override;

private:
    CKBBRHandler& m_handler;
    const CKontrollBalansData& m_data;
    bool m_digital;
};

// The notes part.
class CKBNoterHandler : public CPrintDataRTF
{
public:
    explicit CKBNoterHandler(const CKontrollBalansData& data) : m_data(data) {}
    int PrintContents(unsigned flags) override;

private:
    const CKontrollBalansData& m_data;
};

// A titled list of signers in two columns.
class CKBUnderSkriftHandlerBASE : public CPrintDataRTF
{
public:
    explicit CKBUnderSkriftHandlerBASE(CKontrollBalansData& data) : m_data(data) {}
    int PrintContents(unsigned flags) override;
    virtual std::string GetTitle() const = 0;
    virtual void PrintIntro() = 0;
    virtual std::vector<CKontrollBalansStyrelseKontakt>& GetSigners() = 0;

protected:
    CKontrollBalansData& m_data;
};

class CKBUnderSkriftHandler : public CKBUnderSkriftHandlerBASE
{
public:
    using CKBUnderSkriftHandlerBASE::CKBUnderSkriftHandlerBASE;
    std::string GetTitle() const override { return "Underskrifter"; }
    void PrintIntro() override;
    std::vector<CKontrollBalansStyrelseKontakt>& GetSigners() override { return m_data.m_boardSigners; }
};

class CKBRevisionsHandler : public CKBUnderSkriftHandlerBASE
{
public:
    using CKBUnderSkriftHandlerBASE::CKBUnderSkriftHandlerBASE;
    std::string GetTitle() const override { return "Revisorspåteckning"; }
    void PrintIntro() override;
    std::vector<CKontrollBalansStyrelseKontakt>& GetSigners() override { return m_data.m_auditorSigners; }
};

// The whole control balance sheet: the company in the page header, the
// column header, then the four parts (the auditor's only with auditors).
class CPrintKBR : public CPrintDataRTF
{
public:
    CPrintKBR(CKbBalancePrint& balance, CKBNoterHandler& notes, CKBUnderSkriftHandler& board,
              CKBRevisionsHandler& auditors, const CKontrollBalansData& data, std::string companyName,
              std::string organisationNumber);
    int PrintContents(unsigned flags) override;
    // With its print settings (margins, orientation, scale, applied by the
    // job) the printout is the same.
    int PrintContentsWithSettings(CPrintInfoStruct* settings) override;
    int OnPageTop(int argument, int pageInGroup) override;

private:
    void PrintColumnHeader();

    CKbBalancePrint& m_balance;
    CKBNoterHandler& m_notes;
    CKBUnderSkriftHandler& m_board;
    CKBRevisionsHandler& m_auditors;
    const CKontrollBalansData& m_data;
    std::string m_companyName;
    std::string m_organisationNumber;
    // The object lives for one output; its first page starts the balance sheet.
    bool m_columnHeader = true;
    bool m_firstHeader = true;
};

// The parts a whole control balance sheet prints, computed over its data.
struct CKbPrintParts
{
    explicit CKbPrintParts(CKontrollBalansData& data);
    CKBBRHandler handler;
    CKbBalancePrint balance;
    CKBNoterHandler notes;
    CKBUnderSkriftHandler board;
    CKBRevisionsHandler auditors;
};

// The control balance sheet's printout with its own parts: they live as
// long as the printout.
class CKbDocumentPrint : private CKbPrintParts, public CPrintKBR
{
public:
    CKbDocumentPrint(CKontrollBalansData& data, std::string companyName, std::string organisationNumber);
};

// An amount as the printout shows it: "#" invalid, nothing when empty, else
// grouped with trailing zero decimals dropped.
std::string KbAmountText(const CNum2& amount);
