/*
 * Brings the templates of an older closing up to date by file version: the single old tree becomes
 * two lists, English texts are filled in, and the next conversion in the chain runs. Both template
 * steps work on the global BrRr() state.
 */
#include "report/templates/template_conversion.h"

#include "accounts/konto_environment.h"
#include "accounts/konto_hanterare.h"
#include "closing/bokf_data.h"
#include "closing/closing_folder.h"
#include "closing/tree/tree_node_list.h"
#include "report/templates/brrr_mall_node_info.h"
#include "report/templates/template_loading.h"
#include "report/templates/template_upgrade.h"

namespace
{
constexpr char kOldTreeFileName[] = "TrBmall.bin";

// The one template tree of the closing's bin folder into both lists; the
// default templates when the closing has none. True when the tree was read.
bool ConvertOneTree(const std::string& closingFolder)
{
    CBrRrState& s = BrRr();
    const std::string path = closingFolder.empty() ? std::string()
                                                   : CStandardGetBin(closingFolder).GetBinFilePath(kOldTreeFileName);
    // An empty closing folder is handled like a missing tree file.
    if (path.empty() || !NodeFileExists(path))
    {
        LoadBrRrTemplates(true, true, true);
        return false;
    }
    s.balanceSheet.DeleteAll();
    s.incomeStatement.DeleteAll();
    s.balanceSheet.ReadFile(path, [] { return std::make_unique<CBrRrMallNodeInfo>(); });
    CMallLista scratch;
    const CKopplingsTabellData* table = s.accounts ? s.accounts->GetEnvironment().GetMappingTable() : nullptr;
    ConvertOldTemplateTree(s.balanceSheet, s.incomeStatement, scratch, table);
    return true;
}
} // namespace

bool CTemplateConversion::ConvertAfterRead(int fileVersion)
{
    m_notes.clear();
    // Version 32 takes this step and the next, 33 to 132 only the next, and 133 neither. The check
    // runs only on a tree that was read, not on default templates loaded in its place.
    if (fileVersion < kOneTreeBefore && ConvertOneTree(m_closing.Environment().closingFolder) && m_checkConverted)
        m_checkConverted(m_notes);
    if (fileVersion <= kEnglishTextsUpTo)
        FillEnglishRowTexts();
    return !m_next || m_next->ConvertAfterRead(fileVersion);
}
