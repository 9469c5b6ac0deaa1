/*
 * Moves balance sheet and income statement templates between the shared state returned by BrRr()
 * and combined .mal files. The naming and checking functions read the regime and the file's
 * markers and change nothing in that state. MayTransferTemplates, ExportTemplates and
 * ImportTemplates report to the user through message boxes. ImportTemplates does not judge the
 * file's kind itself, so CheckImportCompatibility has to come first, and TemplateFileSections
 * tells which section flags the file can satisfy.
 */
#include "report/templates/page/template_transfer.h"

#include "report/templates/page/brrr_mall_editor.h"
#include "report/templates/template_file.h"
#include "report/templates/template_loading.h"
#include "util/file/message_box.h"
#include "util/file/sie_file.h"
#include "util/value/char_case.h"
#include "util/value/res_string.h"
#include "util/value/str_search.h"

namespace
{
constexpr int kNoDigitalExportId = 22754;
constexpr int kNoDigitalImportId = 22755;
constexpr int kFunctionDividedId = 22756;
constexpr int kExportDoneId = 22757;
constexpr int kExportFailedId = 22758;
constexpr int kNotForPartnershipId = 22759;
constexpr int kForPartnershipId = 22760;
constexpr int kNotForK2Id = 22761;
constexpr int kForAnnualClosingId = 22762;
constexpr int kNotForAnnualClosingId = 22763;
constexpr int kForK2Id = 22764;
constexpr int kStandardsDifferId = 22765;
constexpr int kNoTemplateInFileId = 22766;
constexpr int kImportDoneId = 22767;

bool Has(const std::string& path, const char* keyword)
{
    return CSieFile::ContainsItem(path, keyword);
}
} // namespace

// For a regime 2 partnership, both sections and the company name Alfa, the pattern becomes
// BR_RR_mall_Alfa.mal and the result K2HBBR_RR_mall_Alfa.mal. Regimes other than 2 and 3 get no
// prefix.
std::string DefaultExportFileName(bool balanceSheet, bool incomeStatement, const std::string& companyName)
{
    const char* pattern = balanceSheet && incomeStatement ? "BR_RR_mall_%s.mal"
                          : incomeStatement               ? "RR_mall_%s.mal"
                          : balanceSheet                  ? "BR_mall_%s.mal"
                                                          : nullptr;
    if (!pattern)
        return std::string();
    const CBrRrState& s = BrRr();
    const std::string prefix = s.regime == 2 ? (s.partnership ? "K2HB" : "K2") : s.regime == 3 ? "K3" : "";
    return prefix + ReplaceText(pattern, "%s", companyName, true);
}

std::string StandardTemplateFileName()
{
    const CBrRrState& s = BrRr();
    if (s.regime == 2)
        return s.partnership ? "k2hbbr_rr_ori.mal" : s.digitalReport ? "k2br_rr_oridigital.mal" : "k2br_rr_ori.mal";
    // Regime 0 has one standard file whether or not the report is digital; the remaining regimes
    // fall through to the choice below.
    if (s.regime == 0)
        return "k2br_rr_oriarstamrell.mal";
    return s.digitalReport ? "k2br_rr_oridigital.mal" : "br_rr_ori.mal";
}

void TemplateFileSections(const std::string& path, bool& balanceSheet, bool& incomeStatement)
{
    balanceSheet = Has(path, "BR");
    incomeStatement = Has(path, "RR");
}

bool CheckImportCompatibility(const std::string& path, std::string& warning)
{
    const CBrRrState& s = BrRr();
    const bool k2 = Has(path, "K2");
    const bool k2hb = Has(path, "K2HB");
    const bool annualClosing = Has(path, "K2ARSTAMRELL") || Has(path, "ARL");
    // A file without the BFL marker counts as ÅRL, so the standard is never unknown.
    const std::string fileStandard = Has(path, "BFL") ? "BFL" : "ÅRL";
    const std::string closingStandard = s.closingKind == 2 ? "ÅRL" : "BFL";
    const auto refuse = [&](int id) {
        warning = LoadResString(id);
        return false;
    };
    // Each closing takes the files written for its own kind: the first rule
    // that fails names what the file was written for.
    if (s.regime == 2 && s.partnership)
    {
        if (!k2hb)
            return refuse(kNotForPartnershipId);
    }
    else if (k2hb)
        return refuse(kForPartnershipId);
    else if (s.regime == 2)
    {
        if (!k2)
            return refuse(kNotForK2Id);
        if (annualClosing)
            return refuse(kForAnnualClosingId);
    }
    else if (s.regime == 0)
    {
        if (!annualClosing)
            return refuse(kNotForAnnualClosingId);
        if (k2)
            return refuse(kForK2Id);
    }
    else
    {
        if (k2)
            return refuse(kForK2Id);
        if (annualClosing)
            return refuse(kForAnnualClosingId);
    }
    // Reached only when the regime rules let the file through; a difference in standard still
    // refuses it.
    if (!TextEqualsNoCase(fileStandard, closingStandard))
    {
        std::string text = LoadResString(kStandardsDifferId);
        // Each call replaces a single placeholder, so the file's standard fills the first %s and
        // the closing's standard the second.
        text = ReplaceText(text, "%s", fileStandard, true, 1);
        text = ReplaceText(text, "%s", closingStandard, true, 1);
        warning = text;
        return false;
    }
    warning.clear();
    return true;
}

bool MayTransferTemplates(bool exporting)
{
    if (!BrRr().digitalFiling)
        return true;
    PMessageBoxInfo(LoadResString(exporting ? kNoDigitalExportId : kNoDigitalImportId), std::string("OK"));
    return false;
}

bool ExportTemplates(const std::string& path, bool balanceSheet, bool incomeStatement)
{
    CBrRrState& s = BrRr();
    // An income statement divided by function is dropped with a warning, and a chosen balance
    // sheet is still exported. If nothing remains, the function returns false with no further
    // message.
    if (incomeStatement && s.functionDividedIncome)
    {
        PMessageBoxWarning(LoadResString(kFunctionDividedId), std::string("OK"));
        incomeStatement = false;
    }
    if (!balanceSheet && !incomeStatement)
        return false;
    // An empty list stands for a section that is not exported, since the writer takes both lists
    // in one call.
    const CBrRrTreeNodePtrList empty;
    if (!WriteCombinedTemplateFile(balanceSheet ? s.balanceSheet : empty, incomeStatement ? s.incomeStatement : empty,
                                   path))
    {
        PMessageBoxWarning(LoadResString(kExportFailedId), std::string("OK"));
        return false;
    }
    PMessageBoxInfo(LoadResString(kExportDoneId), std::string("OK"));
    return true;
}

bool ImportTemplates(CBrRrMallEditor& editor, const std::string& path, bool balanceSheet, bool incomeStatement)
{
    if (!balanceSheet && !incomeStatement)
    {
        PMessageBoxWarning(LoadResString(kNoTemplateInFileId), std::string("OK"));
        return false;
    }
    // The editor may veto the change through this optional callback. It is asked before the file
    // is read, so a refusal leaves the closing untouched.
    if (editor.mayChange && !editor.mayChange())
        return false;
    CBrRrState& s = BrRr();
    // The file is read aside: the lists and rounding rows change only when
    // every chosen section is whole.
    if (LoadBrRrTemplates(false, balanceSheet, incomeStatement, path) != 1)
        return false;
    // The shown statement's rounding rows are its own rows' flags now.
    if (editor.IsBalanceSheet() && balanceSheet)
    {
        // -1 means that no row takes the rounding. Resetting first keeps an id from the replaced
        // rows from surviving when the new rows carry no such flag; if several rows carry the same
        // flag, the last one wins.
        s.brRoundCur = s.brRoundPrev = s.brRoundCurOther = s.brRoundPrevOther = -1;
        const CBrRrTreeNodePtrList& list = s.balanceSheet;
        for (int i = 0; i < list.GetCount() && list.Row(i)->m_kind != kNodeEnd; ++i)
        {
            const CBrRrMallNodeInfo& row = *list.Row(i);
            if (row.m_roundCur)
                s.brRoundCur = row.m_id;
            if (row.m_roundPrev)
                s.brRoundPrev = row.m_id;
            if (row.m_roundCurOther)
                s.brRoundCurOther = row.m_id;
            if (row.m_roundPrevOther)
                s.brRoundPrevOther = row.m_id;
        }
    }
    else if (!editor.IsBalanceSheet() && incomeStatement)
    {
        s.rrRoundCur = s.rrRoundPrev = -1;
        const CBrRrTreeNodePtrList& list = s.incomeStatement;
        for (int i = 0; i < list.GetCount() && list.Row(i)->m_kind != kNodeEnd; ++i)
        {
            if (list.Row(i)->m_roundCur)
                s.rrRoundCur = list.Row(i)->m_id;
            if (list.Row(i)->m_roundPrev)
                s.rrRoundPrev = list.Row(i)->m_id;
        }
    }
    // The amounts are recalculated before the lines are refilled, so that the editor shows figures
    // belonging to the imported rows.
    editor.Tree().RecalculateAmounts(editor.IsBalanceSheet());
    editor.RefillLines();
    PMessageBoxInfo(LoadResString(kImportDoneId), std::string("OK"));
    editor.RecordChange();
    return true;
}
