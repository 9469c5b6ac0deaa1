/*
 * Copies a closing's real-estate appendices into the plain input structure that the XML export
 * works from. The summary is fetched straight from the block collection, while the property lists
 * are found by walking the appendix tree, which fixes their order. The installed reader does this
 * on demand and fills the tree first when it holds no nodes.
 */
#include "export/property/property_tax_reader.h"

#include "blocks/assets/blk126.h"
#include "blocks/assets/property_list.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_data2_multi.h"
#include "blocks/tree/bilage_node_info.h"
#include "blocks/work/appendix_work.h"
#include "closing/bokf_data.h"
#include "closing/closing_hooks.h"
#include "closing/tree/node_info.h"

namespace {

std::string NumberOf(CBlkData& block)
{
    auto* numbered = dynamic_cast<CBlkData2*>(&block);
    return numbered ? numbered->AppendixNumber().GetText() : std::string();
}

// Carries the invalid and empty states over explicitly, so GetValue is asked only of a valid,
// filled cell and an empty cell does not turn into 0.
CNum FromInt(const CInt& value)
{
    CNum out;
    if (!value.IsValid())
        out.SetInvalid();
    else if (value.IsEmpty())
        out.SetEmpty();
    else
        out = CNum(value.GetValue());
    return out;
}

CPropertyTaxList ReadList(CBlkFastighetUB& block, int type)
{
    CPropertyTaxList list;
    list.blockType = type;
    list.title = block.GetTitleText();
    list.appendixNumber = NumberOf(block);
    const SPropertyType* kind = PropertyTypeOfKind(block.GetKind());
    list.typeText = kind ? kind->name : "";
    // The page and row parts of a cell id are the same for all columns of a row, so one offset per
    // column serves the whole list. Dwellings of row r on page p: (p * kPageIdStep + kName + r) +
    // (kDwellings - kName) = p * kPageIdStep + kDwellings + r.
    list.dwellingsOffset = CPropertyPage::kDwellings - CPropertyPage::kName;
    list.valueYearOffset = CPropertyPage::kValueYear - CPropertyPage::kName;
    list.shareOffset = CPropertyPage::kShare - CPropertyPage::kName;
    list.assessedOffset = CPropertyPage::kAssessed - CPropertyPage::kName;
    list.basisOffset = CPropertyPage::kBasis - CPropertyPage::kName;
    list.taxOffset = CPropertyPage::kFee - CPropertyPage::kName;
    for (int p = 0; p < block.GetPageCount(); ++p)
    {
        CPropertyPage& page = block.PageAt(p);
        for (int r = 0; r < CPropertyPage::kRows; ++r)
        {
            CPropertyTaxRow row;
            row.cellId = p * kPageIdStep + CPropertyPage::kName + r;
            row.designation = page.Name(r).GetText();
            row.dwellings = FromInt(page.Int(CPropertyPage::kDwellings + r));
            row.valueYear = FromInt(page.Int(CPropertyPage::kValueYear + r));
            row.share = page.Num(CPropertyPage::kShare + r);
            row.assessed = page.Num(CPropertyPage::kAssessed + r);
            row.basis = page.Num(CPropertyPage::kBasis + r);
            row.tax = page.Num(CPropertyPage::kFee + r);
            // Blank rows are kept too; BuildPropertyTaxXml decides which to leave out.
            list.rows.push_back(std::move(row));
        }
    }
    return list;
}

} // namespace

CPropertyTaxInput ReadPropertyTax(const CBlkCollection& blocks, CTreeNodePtrList& tree, int year)
{
    CPropertyTaxInput input;
    if (auto* summary = dynamic_cast<CBlkFastighetSamling*>(blocks.GetBlockData(kBlk126Type, 0)))
    {
        input.hasSummary = true;
        input.summaryTitle = summary->GetTitleText();
        input.summaryNumber = NumberOf(*summary);
        for (int i = 0; i < 8; ++i)
        {
            // Entry i of kCategories and entry i of kPropertyTaxTypes must mean the same property
            // type, since the basis cell is taken from one and the rate from the other.
            const CBlkFastighetSamling::SCategory& category = CBlkFastighetSamling::kCategories[i];
            const std::string rate = FormatPropertyRate(kPropertyTaxTypes[i].rateConstant, year, true);
            // An empty rate is what BuildPropertyTaxXml takes as missing and turns into a warning.
            input.rates[i] = rate == "#" ? std::string() : rate;
            input.bases[i] = summary->Num(category.basis);
            input.basisCells[i] = category.basis;
        }
    }
    for (int n = 0; n < tree.GetCount(); ++n)
    {
        CBilageNodeInfo* node = AsAppendixNode(tree.GetAt(n));
        if (!node || node->m_blockType < 1)
            continue;
        if (auto* list = dynamic_cast<CBlkFastighetUB*>(blocks.FindBlockById(node->m_blockType, node->m_blockId)))
            input.lists.push_back(ReadList(*list, node->m_blockType));
    }
    return input;
}

void InstallPropertyTaxReader()
{
    SetPropertyTaxReader([](CBokfData& closing) {
        const auto* blocks = dynamic_cast<const CBlkCollection*>(closing.Hooks().blockCollection);
        CAppendixWork* work = GetAppendixWork();
        if (!blocks || !work)
            return CPropertyTaxInput{};
        // The lists are found only through the tree's nodes, so an unfilled tree would yield none.
        if (work->Tree().Nodes().IsEmpty())
            work->Fill();
        const CPDate& end = closing.m_yearEnd[0];
        return ReadPropertyTax(*blocks, work->Tree().Nodes(), end.HasValue() ? end.GetYear() : 0);
    });
}
