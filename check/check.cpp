/*
 * Holds the findings of the checks and takes the user from a finding to the place where it is
 * fixed. CCheckList owns the first finding of each group, and that head owns the rest as a linked
 * chain, so anything that counts or shows findings must walk both the list and the chains. The
 * kinds of findings differ in what they fix at construction, some ignoring the kind or code they
 * are given, and in their GoToFix, which drives the program through ICheckNavigator. Some of these
 * read an account number from the start of the finding's text, which makes the wording part of the
 * logic.
 */
#include "check/check.h"

#include <cctype>

#include "accounts/konto.h"

// Raised by CBrRrCheck::GoToFix around its last page switch, so that code running during the
// switch can tell where it came from.
bool g_pageSwitchFromCheck = false;

namespace
{
// The findings list shows one line per finding: a line break in a text
// becomes one blank, so the text reads on instead of being cut in halves.
std::string OnOneLine(const std::string& text)
{
    std::string line;
    line.reserve(text.size());
    bool inBreak = false;
    for (const char c : text)
    {
        if (c == '\r' || c == '\n')
        {
            // Only remembered here: the blank is written when a further character arrives, so
            // breaks at the end of the text vanish and "\r\n" counts as one break.
            inBreak = true;
            continue;
        }
        if (inBreak)
        {
            // Blanks before the break are dropped so they do not add to the joining one: "Fel
            // \r\nhos kund" becomes "Fel hos kund".
            while (!line.empty() && line.back() == ' ')
                line.pop_back();
            // Nothing is added at the start of the text, or when the next character is itself a
            // blank and does the joining.
            if (!line.empty() && c != ' ')
                line += ' ';
            inBreak = false;
        }
        line += c;
    }
    return line;
}
} // namespace

// Only the text is put on one line; the reference is kept as given, since its tabs separate
// fields.
CCheck::CCheck(int kind, int checkCode, std::string reference, std::string text, int adviceTextId, int groupKey,
               int index)
    : m_reference(std::move(reference)), m_text(OnOneLine(text)), m_kind(kind), m_adviceTextId(adviceTextId),
      m_groupKey(groupKey), m_index(index), m_checkCode(checkCode)
{
}

CCheck::~CCheck()
{
    // A long chain is freed one link at a time rather than by recursion.
    std::unique_ptr<CCheck> next = std::move(m_next);
    // The assignment detaches the following link before the old one is freed, so each destructor
    // runs with an empty `m_next` and the call depth stays constant.
    while (next)
        next = std::move(next->m_next);
}

void CCheck::AppendToChain(std::unique_ptr<CCheck> item)
{
    // Walks to the end so that findings keep the order they were added in; the cost grows with the
    // length of the chain.
    CCheck* last = this;
    while (last->m_next)
        last = last->m_next.get();
    last->m_next = std::move(item);
}

std::string CCheck::GetReferenceField(int field) const
{
    // With "\tBolagsnamn" field 0 is empty and field 1 is "Bolagsnamn". Without a tab the whole
    // reference is field 0. Any field other than 0 gives the part between the first and second
    // tab.
    const size_t tab = m_reference.find('\t');
    if (tab == std::string::npos)
        return field == 0 ? m_reference : std::string();
    if (field == 0)
        return m_reference.substr(0, tab);
    const size_t end = m_reference.find('\t', tab + 1);
    return m_reference.substr(tab + 1, end == std::string::npos ? std::string::npos : end - tab - 1);
}

void CCheckList::AddCheck(std::unique_ptr<CCheck> item)
{
    if (!item)
        return;
    // Key -1 means ungrouped: such findings each get their own entry. Other negative keys, such as
    // -2 and -5, group like positive ones.
    if (item->GetGroupKey() != -1)
        for (auto& head : m_items)
            if (head->GetGroupKey() == item->GetGroupKey())
            {
                head->AppendToChain(std::move(item));
                // Must leave at once, because `item` is empty after the move and the loop
                // condition would read through it.
                return;
            }
    m_items.push_back(std::move(item));
}

int CCheckList::CountErrorsAndWarnings(int& errors, int& warnings) const
{
    errors = 0;
    warnings = 0;
    auto count = [&](const CCheck& finding) {
        // Findings marked ready drop out of both totals but stay in the list.
        if (finding.m_ready)
            return;
        if (finding.GetKind() == kCheckWarning)
            ++warnings;
        else if (finding.GetKind() == kCheckError)
            ++errors;
    };
    for (const auto& head : m_items)
    {
        for (const CCheck* chained = head->GetNext(); chained; chained = chained->GetNext())
            count(*chained);
        // A header is built with the warning kind, so without this test each heading would count
        // as a warning.
        if (!head->IsHeader())
            count(*head);
    }
    return errors + warnings;
}

bool CCheckList::HasOnlyHeaders() const
{
    for (const auto& item : m_items)
        if (!item->IsHeader())
            return false;
    // An empty list also answers true. Only the heads are looked at, not their chains.
    return true;
}

// "1930 Bank" gives 1930. Text that does not start with a digit, a leading blank included, gives
// 0, and so does a number too large for an int.
int LeadingNumber(const std::string& text)
{
    long long number = 0;
    for (char c : text)
    {
        // The cast is needed because the bytes of letters such as å can be negative as char, which
        // isdigit must not be given.
        if (!std::isdigit(static_cast<unsigned char>(c)))
            break;
        number = number * 10 + (c - '0');
        // Tested after each digit, so the long long itself can never overflow however long the run
        // of digits is.
        if (number > 2147483647)
            return 0;
    }
    return static_cast<int>(number);
}

// ---- the kinds of findings --------------------------------------------------------

CHeaderCheck::CHeaderCheck(const std::string& title) : CCheck(kCheckWarning, -1, title, "", -1, -1)
{
}

CBilageCheck::CBilageCheck(int kind, int checkCode, std::string reference, std::string text, int adviceTextId,
                           int blockType, int blockNumber, int cellId, int groupKey)
    : CCheck(kind, checkCode, std::move(reference), std::move(text), adviceTextId, groupKey),
      m_blockType(blockType), m_blockNumber(blockNumber), m_cellId(cellId)
{
}

void CBilageCheck::GoToFix(ICheckNavigator& navigator)
{
    // Document appendices are fixed in the appendix list, not in a block view.
    if (m_blockType == 59 || m_blockType == 70 || m_blockType == 134)
    {
        navigator.PostCommand(33110);
        return;
    }
    if (m_blockType < 1 || m_blockType > 139)
        return;
    // The cell is focused only once the view has opened; cell id 0 means the finding concerns the
    // whole block.
    if (navigator.OpenBlockView(m_blockType, m_blockNumber) && m_cellId != 0)
        navigator.FocusBlockCell(m_blockType, m_blockNumber, m_cellId);
}

CDlgCheckTamrell::CDlgCheckTamrell(int kind, int checkCode, std::string reference, std::string text,
                                   int adviceTextId, int commandId, int groupKey)
    : CCheck(kind, checkCode, std::move(reference), std::move(text), adviceTextId, groupKey), m_commandId(commandId)
{
}

// The first two arguments are ignored: kind and code are fixed, whatever the caller passes.
CARTaxeringCheck::CARTaxeringCheck(int, int, std::string reference, std::string text, int adviceTextId,
                                   int groupKey, std::string elementName)
    : CCheck(kCheckWarning, 50, std::move(reference), std::move(text), adviceTextId, groupKey),
      m_elementName(std::move(elementName))
{
}

// Ignores the kind but keeps the caller's code, unlike CARTaxeringCheck.
CARTranslationCheck::CARTranslationCheck(int, int checkCode, std::string reference, std::string text,
                                         int adviceTextId, int groupKey, std::string elementName)
    : CCheck(kCheckWarning, checkCode, std::move(reference), std::move(text), adviceTextId, groupKey),
      m_elementName(std::move(elementName))
{
}

void CARTranslationCheck::GoToFix(ICheckNavigator& navigator)
{
    if (!m_elementName.empty())
        navigator.ShowAnnualReportElement(m_elementName);
}

CNotCheck::CNotCheck(int kind, int checkCode, std::string reference, std::string text, int adviceTextId,
                     int groupKey, std::string elementName, std::string documentId)
    : CCheck(kind, checkCode, std::move(reference), std::move(text), adviceTextId, groupKey),
      m_elementName(std::move(elementName)), m_documentId(std::move(documentId))
{
}

void CNotCheck::GoToFix(ICheckNavigator& navigator)
{
    // Both targets are optional. When both are set the element is shown first and the document
    // last.
    if (!m_elementName.empty())
        navigator.ShowAnnualReportElement(m_elementName);
    if (!m_documentId.empty())
        navigator.ShowAnnualReportDocument(m_documentId);
}

// The fixed key -2 gathers all findings of this kind in one chain.
CGenerellaAtgarderCheck::CGenerellaAtgarderCheck(int, int, std::string reference, std::string text,
                                                 int adviceTextId)
    : CCheck(kCheckWarning, 40, std::move(reference), std::move(text), adviceTextId, -2)
{
}

CAtgarderArsredovisningCheck::CAtgarderArsredovisningCheck(int, int, std::string reference, std::string text,
                                                           int adviceTextId)
    : CCheck(kCheckWarning, 41, std::move(reference), std::move(text), adviceTextId, -5)
{
}

CAtgarderBilagorCheck::CAtgarderBilagorCheck(int, int, std::string reference, std::string text, int adviceTextId,
                                             int blockType, int blockNumber, int groupKey)
    : CCheck(kCheckWarning, 42, std::move(reference), std::move(text), adviceTextId, groupKey),
      m_blockType(blockType), m_blockNumber(blockNumber)
{
}

CDigitalProgramInst::CDigitalProgramInst(int, int, std::string reference, std::string text, int adviceTextId,
                                         int groupKey)
    : CCheck(kCheckError, 65, std::move(reference), std::move(text), adviceTextId, groupKey)
{
}

CDigitalGrunduppgifterCheck::CDigitalGrunduppgifterCheck(int, int checkCode, std::string reference,
                                                         std::string text, int adviceTextId, int groupKey)
    : CCheck(kCheckError, checkCode, std::move(reference), std::move(text), adviceTextId, groupKey)
{
}

CDigitalARCheck::CDigitalARCheck(int kind, int checkCode, std::string reference, std::string text,
                                 int adviceTextId, int groupKey, std::string documentId)
    : CCheck(kind, checkCode, std::move(reference), std::move(text), adviceTextId, groupKey),
      m_documentId(std::move(documentId))
{
}

CKopplingsCheck::CKopplingsCheck(int kind, int checkCode, std::string reference, std::string text,
                                 int adviceTextId, int groupKey)
    : CCheck(kind, checkCode, std::move(reference), std::move(text), adviceTextId, groupKey)
{
}

void CKopplingsCheck::GoToFix(ICheckNavigator& navigator)
{
    navigator.ShowPage(11004);
    // The text must begin with the account number; otherwise 0 is passed on. The mapping page is
    // shown before the account's mapping is opened.
    navigator.OpenMappingForAccount(LeadingNumber(GetText()));
}

CBrRrCheck::CBrRrCheck(int kind, int checkCode, std::string reference, std::string text, int adviceTextId,
                       int groupKey, int index)
    : CCheck(kind, checkCode, std::move(reference), std::move(text), adviceTextId, groupKey, index)
{
}

void CBrRrCheck::GoToFix(ICheckNavigator& navigator)
{
    // Layout 1, by function, has its own income-statement page; the other layouts share 11006.
    const int incomePage = navigator.GetIncomeStatementLayout() == 1 ? 11007 : 11006;
    const int account = GetMainAccountNumber(LeadingNumber(GetText()));
    // Accounts from 3000 up belong to the income statement, so here the account outranks the check
    // code and the page-switch flag is left alone.
    if (account >= 3000)
    {
        navigator.ShowPage(incomePage);
        return;
    }
    const int code = GetCheckCode();
    g_pageSwitchFromCheck = true;
    // Reached for balance-sheet accounts and for texts without a usable account number; the four
    // codes listed lead to the income statement, the others to the balance sheet.
    navigator.ShowPage(code == 28 || code == 37 || code == 55 || code == 56 ? incomePage : 11005);
    g_pageSwitchFromCheck = false;
}

CGrundUppgifterCheck::CGrundUppgifterCheck(int, int checkCode, std::string reference, std::string text,
                                           int adviceTextId, int groupKey, int index)
    : CCheck(kCheckError, checkCode, std::move(reference), std::move(text), adviceTextId, groupKey, index)
{
}

CFuncRRCheck::CFuncRRCheck(int, int, std::string reference, std::string text, int adviceTextId, int groupKey,
                           int index)
    : CCheck(kCheckWarning, 55, std::move(reference), std::move(text), adviceTextId, groupKey, index)
{
}

CTransDlgCheck::CTransDlgCheck(int kind, int checkCode, std::string reference, std::string text,
                               int adviceTextId, int groupKey, int index, int transactionNumber)
    : CCheck(kind, checkCode, std::move(reference), std::move(text), adviceTextId, groupKey, index),
      m_transactionNumber(transactionNumber)
{
}

void CTransDlgCheck::GoToFix(ICheckNavigator& navigator)
{
    navigator.ShowPage(12003);
    // A finding without a voucher of its own stops at the page.
    if (m_transactionNumber != kNoTransaction)
        navigator.SelectTransaction(m_transactionNumber);
}

CRrFunkCheck::CRrFunkCheck(int, int, std::string reference, std::string text, int adviceTextId, int groupKey)
    : CCheck(kCheckError, 33, std::move(reference), std::move(text), adviceTextId, groupKey)
{
}

CBrBalansCheck::CBrBalansCheck(int, int checkCode, std::string reference, std::string text, int adviceTextId,
                               int groupKey)
    : CCheck(kCheckError, checkCode, std::move(reference), std::move(text), adviceTextId, groupKey)
{
}
