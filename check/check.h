#pragma once

#include <memory>
#include <string>
#include <vector>

#include "util/value/date.h"

// Where going to the fix of a finding leads. The window layer implements it
// over the main frame; tests record the calls.
class ICheckNavigator
{
public:
    virtual ~ICheckNavigator() = default;
    virtual void ShowPage(int pageId) = 0;
    // Sends a main-frame command (33110 the appendix list, 33057 the settings).
    virtual void PostCommand(int commandId) = 0;
    // Opens block `number` of `blockType` in its view; false when there is no such block.
    virtual bool OpenBlockView(int blockType, int number) = 0;
    virtual void FocusBlockCell(int blockType, int number, int cellId) = 0;
    // Page 13002, then the element of that name (any letter case).
    virtual void ShowAnnualReportElement(const std::string& elementName) = 0;
    // Page 13002, then the first element whose document id equals `documentId`.
    virtual void ShowAnnualReportDocument(const std::string& documentId) = 0;
    virtual void OpenMappingForAccount(int account) = 0;
    // Selects the closing transaction with this navigation key on page 12003.
    virtual void SelectTransaction(int navigationKey) = 0;
    // The closing's income-statement layout: 0 by nature, 1 by function, 2 abbreviated.
    virtual int GetIncomeStatementLayout() const = 0;
};

// Raised only while a finding switches to a template page, so the page's
// own leave check does not run its template check then.
extern bool g_pageSwitchFromCheck;

inline constexpr int kCheckError = 1;
inline constexpr int kCheckWarning = 2;
inline constexpr int kNoTransaction = -2147483647 - 1;

// One finding of a closing check. A finding owns the chain of findings of
// its group that hang on it.
class CCheck
{
public:
    CCheck(int kind, int checkCode, std::string reference, std::string text, int adviceTextId, int groupKey,
           int index = -1);
    virtual ~CCheck();
    CCheck(const CCheck&) = delete;
    CCheck& operator=(const CCheck&) = delete;

    virtual void GoToFix(ICheckNavigator& navigator) = 0;
    virtual const std::string& GetText() const { return m_text; }
    virtual const std::string& GetReferens() const { return m_reference; }
    virtual bool IsHeader() const { return false; }

    // Links `item` behind the last finding of this chain.
    void AppendToChain(std::unique_ptr<CCheck> item);
    CCheck* GetNext() const { return m_next.get(); }

    // The reference's two tab-separated fields (section title, description).
    std::string GetReferenceField(int field) const;

    int GetKind() const { return m_kind; }
    int GetCheckCode() const { return m_checkCode; }
    int GetAdviceTextId() const { return m_adviceTextId; }
    int GetGroupKey() const { return m_groupKey; }
    int GetIndex() const { return m_index; }

    bool m_ready = false;
    CPDateEx m_readyDate{};
    std::string m_readySignature;

private:
    friend class CCheckList;
    std::string m_reference;
    std::string m_text;
    int m_kind;
    int m_adviceTextId;
    int m_groupKey;
    int m_index;
    int m_checkCode;
    std::unique_ptr<CCheck> m_next;
};

// The findings of one check run: top-level findings in the order added; a
// finding whose group key another top-level finding has joins that chain.
class CCheckList
{
public:
    void AddCheck(std::unique_ptr<CCheck> item);
    // Counts the findings not marked ready; the result is errors + warnings.
    int CountErrorsAndWarnings(int& errors, int& warnings) const;
    // True when every top-level item is a section heading (an empty list too).
    bool HasOnlyHeaders() const;

    int GetSize() const { return static_cast<int>(m_items.size()); }
    CCheck* GetAt(int index) const { return m_items[static_cast<size_t>(index)].get(); }
    void Clear() { m_items.clear(); }

private:
    std::vector<std::unique_ptr<CCheck>> m_items;
};

// ---- the kinds of findings --------------------------------------------------------

class CHeaderCheck : public CCheck
{
public:
    explicit CHeaderCheck(const std::string& title);
    void GoToFix(ICheckNavigator&) override {}
    bool IsHeader() const override { return true; }
};

class CBilageCheck : public CCheck
{
public:
    CBilageCheck(int kind, int checkCode, std::string reference, std::string text, int adviceTextId, int blockType,
                 int blockNumber, int cellId, int groupKey);
    void GoToFix(ICheckNavigator& navigator) override;
    int GetBlockType() const { return m_blockType; }
    int GetBlockNumber() const { return m_blockNumber; }
    int GetCellId() const { return m_cellId; }

private:
    int m_blockType;
    int m_blockNumber;
    int m_cellId;
};

// A finding fixed by one of the main frame's commands.
class CDlgCheckTamrell : public CCheck
{
public:
    CDlgCheckTamrell(int kind, int checkCode, std::string reference, std::string text, int adviceTextId,
                     int commandId, int groupKey);
    void GoToFix(ICheckNavigator& navigator) override { navigator.PostCommand(m_commandId); }

private:
    int m_commandId;
};

class CMDICheck : public CDlgCheckTamrell
{
public:
    using CDlgCheckTamrell::CDlgCheckTamrell;
};

class CARTaxeringCheck : public CCheck
{
public:
    CARTaxeringCheck(int kind, int checkCode, std::string reference, std::string text, int adviceTextId,
                     int groupKey, std::string elementName);
    void GoToFix(ICheckNavigator& navigator) override { navigator.ShowAnnualReportElement(m_elementName); }

private:
    std::string m_elementName;
};

class CARTranslationCheck : public CCheck
{
public:
    CARTranslationCheck(int kind, int checkCode, std::string reference, std::string text, int adviceTextId,
                        int groupKey, std::string elementName);
    void GoToFix(ICheckNavigator& navigator) override;

private:
    std::string m_elementName;
};

class CNotCheck : public CCheck
{
public:
    CNotCheck(int kind, int checkCode, std::string reference, std::string text, int adviceTextId, int groupKey,
              std::string elementName, std::string documentId);
    void GoToFix(ICheckNavigator& navigator) override;

private:
    std::string m_elementName;
    std::string m_documentId;
};

class CGenerellaAtgarderCheck : public CCheck
{
public:
    CGenerellaAtgarderCheck(int kind, int checkCode, std::string reference, std::string text, int adviceTextId);
    void GoToFix(ICheckNavigator& navigator) override { navigator.ShowPage(12004); }
};

class CAtgarderArsredovisningCheck : public CCheck
{
public:
    CAtgarderArsredovisningCheck(int kind, int checkCode, std::string reference, std::string text,
                                 int adviceTextId);
    void GoToFix(ICheckNavigator& navigator) override { navigator.ShowPage(13003); }
};

class CAtgarderBilagorCheck : public CCheck
{
public:
    CAtgarderBilagorCheck(int kind, int checkCode, std::string reference, std::string text, int adviceTextId,
                          int blockType, int blockNumber, int groupKey);
    void GoToFix(ICheckNavigator& navigator) override { navigator.PostCommand(33110); }
    int GetBlockType() const { return m_blockType; }
    int GetBlockNumber() const { return m_blockNumber; }

private:
    int m_blockType;
    int m_blockNumber;
};

class CDigitalProgramInst : public CCheck
{
public:
    CDigitalProgramInst(int kind, int checkCode, std::string reference, std::string text, int adviceTextId,
                        int groupKey);
    void GoToFix(ICheckNavigator& navigator) override { navigator.PostCommand(33057); }
};

class CDigitalGrunduppgifterCheck : public CCheck
{
public:
    CDigitalGrunduppgifterCheck(int kind, int checkCode, std::string reference, std::string text, int adviceTextId,
                                int groupKey);
    void GoToFix(ICheckNavigator& navigator) override { navigator.ShowPage(11003); }
};

class CDigitalARCheck : public CCheck
{
public:
    CDigitalARCheck(int kind, int checkCode, std::string reference, std::string text, int adviceTextId,
                    int groupKey, std::string documentId);
    void GoToFix(ICheckNavigator& navigator) override { navigator.ShowAnnualReportDocument(m_documentId); }

private:
    std::string m_documentId;
};

class CKopplingsCheck : public CCheck
{
public:
    CKopplingsCheck(int kind, int checkCode, std::string reference, std::string text, int adviceTextId,
                    int groupKey);
    void GoToFix(ICheckNavigator& navigator) override;
};

class CBrRrCheck : public CCheck
{
public:
    CBrRrCheck(int kind, int checkCode, std::string reference, std::string text, int adviceTextId, int groupKey,
               int index);
    void GoToFix(ICheckNavigator& navigator) override;
};

class CGrundUppgifterCheck : public CCheck
{
public:
    CGrundUppgifterCheck(int kind, int checkCode, std::string reference, std::string text, int adviceTextId,
                         int groupKey, int index);
    void GoToFix(ICheckNavigator& navigator) override { navigator.ShowPage(11002); }
};

class CFuncRRCheck : public CCheck
{
public:
    CFuncRRCheck(int kind, int checkCode, std::string reference, std::string text, int adviceTextId, int groupKey,
                 int index);
    void GoToFix(ICheckNavigator& navigator) override { navigator.ShowPage(11007); }
};

class CTransDlgCheck : public CCheck
{
public:
    CTransDlgCheck(int kind, int checkCode, std::string reference, std::string text, int adviceTextId,
                   int groupKey, int index, int transactionNumber);
    void GoToFix(ICheckNavigator& navigator) override;
    int GetTransactionNumber() const { return m_transactionNumber; }

private:
    int m_transactionNumber;
};

class CRrFunkCheck : public CCheck
{
public:
    CRrFunkCheck(int kind, int checkCode, std::string reference, std::string text, int adviceTextId, int groupKey);
    void GoToFix(ICheckNavigator& navigator) override { navigator.ShowPage(11007); }
};

class CBrBalansCheck : public CCheck
{
public:
    CBrBalansCheck(int kind, int checkCode, std::string reference, std::string text, int adviceTextId,
                   int groupKey);
    void GoToFix(ICheckNavigator& navigator) override { navigator.ShowPage(11004); }
};

// The number formed by the leading digits of a text; 0 when it has none.
int LeadingNumber(const std::string& text);
