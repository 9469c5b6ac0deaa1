#pragma once

// brrr: one row of a balance-sheet (br) or income-statement (rr) template.

#include <cstddef>

#include <memory>
#include <string>

#include "closing/tree/node_info.h"
#include "report/templates/translate_interface.h"
#include "util/value/num_types.h"

class CBrRrTreeNodePtrList;
class CSieFile;

// One row of a balance-sheet or income-statement template: a heading (kind
// ROT at level 0, MAP deeper) with its account intervals, an account row
// (DOK, generated from the account store), a sum row, a line, an empty row,
// a page break or the end row.
class CBrRrMallNodeInfo : public CNodeInfo, public CTranslateInterface
{
public:
    CBrRrMallNodeInfo();
    ~CBrRrMallNodeInfo() override;

    // Account rows are dropped and made again by the thousand whenever a
    // template's account rows are rebuilt: freed rows are kept (up to a few
    // thousand) for the next ones instead of going back to the heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* row, std::size_t size) noexcept;

    // Every field, amounts included; the sub-list only when this row already
    // has one.
    void CopyFrom(const CBrRrMallNodeInfo& other);

    // The row record of the old binary template tree: the node record, the
    // intervals and the note reference joined by "@", the sign condition.
    bool Read(CPCacheFile& file) override;
    // Rows are never written in the binary form.
    bool Write(CPCacheFile& file) const override;
    bool IsShownIn(const CTreeNodePtrList& list, int flag) const override;

    // The record lines of the row in a template file; nothing for account
    // rows and end rows.
    void WriteTemplateRow(std::string& out) const;

    bool IsHeadingLike() const { return m_subHeading != 0 || m_headingRow != 0; }
    bool HasIntervalNumber() const;
    bool IsHeading() const { return m_kind == kNodeRoot || m_kind == kNodeFolder; }
    bool HasCurrentRounding() const { return m_roundCur || m_roundCurOther; }
    bool HasPreviousRounding() const { return m_roundPrev || m_roundPrevOther; }

    // CTranslateInterface
    void GetTexts(std::string& swedish, std::string& english, int& kind) const override;
    bool SetSwedishText(const std::string& text) override;
    bool SetEnglishText(const std::string& text) override;
    void NotifyChanged(void* window) override;
    bool IsDigitalFiling() const override;
    bool IsAnnualReportText() const override { return false; }
    int MayChange() const override { return 1; }
    bool CanTranslate() const override { return true; }

    // The fields every amount pass reads come first, near the node's kind
    // and level: a pass over a few thousand rows then touches two cache
    // lines of each instead of five.
    CNum2 m_current;
    CNum2 m_previous;
    int m_signCondition = 0; // 0 any balance, 1 debit only, 2 credit only
    int m_hasValues = 0;
    int m_noContent = 0;
    int m_roundCur = 0;
    int m_roundPrev = 0;
    int m_roundCurOther = 0;
    int m_roundPrevOther = 0;
    // Account rows while the list computes amounts: where the list keeps
    // the row's account and balances read for this computation.
    int m_fetchSlot = -1;
    // Where the row stood in its list when the list last read the balances
    // for a computation; a hint, checked before use.
    int m_listIndex = -1;
    // Set for the rows of the asset side while the list computes amounts.
    bool m_underAssetSide = false;
    // Set for account rows while the list computes amounts: whether the
    // account's balance meets the row's sign condition this and last year.
    bool m_signCur = false;
    bool m_signPrev = false;
    // Set for account rows while the list computes amounts: the account's
    // base account is a year-result account.
    bool m_yearResult = false;

    std::string m_intervals;
    std::string m_noteRef;
    std::string m_english;
    int m_assetSide = 0;
    int m_fontSize = -1;
    int m_rowHeight = -1;
    int m_bold = -1;
    int m_italic = -1;
    int m_subHeading = 0;
    int m_boldSum = 0;
    int m_hideZero = 0;
    int m_headingRow = 0;
    std::string m_elementName;
    std::unique_ptr<CBrRrTreeNodePtrList> m_subList;
};

// CR becomes backslash-n, LF is dropped, a backslash that would be read as
// part of an escape is doubled; and back (backslash-n to CR LF).
std::string EscapeTemplateText(const std::string& text);
std::string UnescapeTemplateText(const std::string& text);
