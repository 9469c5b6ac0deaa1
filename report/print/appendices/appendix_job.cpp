/*
 * Puts one appendix of a report into a print run, either as a document of its own in the PDF merge
 * or as pages of the print job. AddAppendixToPrintJob offers a document appendix to the second
 * target first. If that declines, PlanAppendixJob turns type, mode and targets into a list of
 * steps, which are then played into the job in order. CMergeDocumentTarget does the document side:
 * linked files convert themselves, while embedded objects are extracted, written to a temporary
 * file and converted when they are not ready to merge.
 */
#include "report/print/appendices/appendix_job.h"

#include "blocks/blk000/blk000.h"
#include "blocks/blk000/blk000_print.h"
#include "blocks/blk_data2.h"
#include "blocks/linkdoc/blk_link_bilaga.h"
#include "blocks/ole/blk_ole_file.h"
#include "blocks/ole/ole_content.h"
#include "blocks/print/blk_print_source.h"
#include "print/office_pdf.h"
#include "print/pdf_merge.h"
#include "print/print_handler.h"

#include <filesystem>
#include <fstream>
#include <memory>

namespace
{
// Declining makes AddAppendixToPrintJob go on to the page layout. As the target is still a
// non-null pointer, an embedded-object appendix planned with it is not refused.
class CJobOnlyTarget : public IAppendixPdfTarget
{
public:
    bool AddDocument(CBlkData&, int) override { return false; }
};
} // namespace

IAppendixPdfTarget& JobOnlyTarget()
{
    static CJobOnlyTarget target;
    return target;
}

// Defined here so that the header needs no converter types. Both converters live as long as the
// target and are reused from one document to the next.
struct CMergeDocumentTarget::CConverters
{
    COfficePdfConverter word{"CPWordApp"};
    COfficePdfConverter excel{"CPExcelApp"};
};

// The merge and the embedded objects are borrowed and must outlive this target.
CMergeDocumentTarget::CMergeDocumentTarget(CPPdfMerge& merge, const COleHandler* embedded)
    : m_merge(merge), m_embedded(embedded), m_converters(std::make_unique<CConverters>())
{
}

// Has to stay in this file: the unique_ptr can only delete CConverters where that type is
// complete.
CMergeDocumentTarget::~CMergeDocumentTarget() = default;

bool CMergeDocumentTarget::AddDocument(CBlkData& appendix, int level)
{
    if (appendix.GetType() == kOleAppendixType)
        return AddEmbeddedDocument(appendix, level);
    auto* linked = dynamic_cast<CBlkLinkBilaga*>(&appendix);
    return linked && linked->SaveToPdf(OfficeDocumentConverter(m_converters->word),
                                       OfficeDocumentConverter(m_converters->excel), &m_merge, level);
}

bool CMergeDocumentTarget::AddEmbeddedDocument(CBlkData& appendix, int level)
{
    auto* block = dynamic_cast<CBlkData2*>(&appendix);
    // An item is looked up only when the cast succeeded, so a non-null item also means a non-null
    // block; the title code below relies on that.
    const COleItemImage* item =
        m_embedded && block ? m_embedded->FindItem(static_cast<std::uint32_t>(appendix.GetId())) : nullptr;
    COleContent content;
    if (!item || !ExtractOleContent(item->storage, content))
        return false;
    // The object's file is written and converted under the merge's own
    // part names; nothing of it is opened or run.
    const int kind = CBlkLinkBilaga::KindOfFileName("x." + content.extension);
    const std::string pdf = m_merge.NextTempFileName();
    // Kind 0 is written straight under the part name. Other kinds get the extension appended, so
    // part "a.pdf" with extension "xyz" is written to "a.pdf.xyz" and converted into "a.pdf".
    const std::string source = kind == 0 ? pdf : pdf + "." + content.extension;
    {
        // The inner block closes the stream before a converter opens the file or the merge reads
        // it.
        std::ofstream out(source, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(content.data.data()), static_cast<std::streamsize>(content.data.size()));
        if (!out)
            return false;
    }
    const bool made = kind == 0 || (kind == 1 && m_converters->word.ConvertToPdf(source, pdf)) ||
                      (kind == 2 && m_converters->excel.ConvertToPdf(source, pdf));
    // The intermediate file goes whether or not the conversion worked. With kind 0 the source is
    // the part itself and must stay. The error_code overload keeps a failed delete from throwing.
    if (kind != 0)
    {
        std::error_code ec;
        std::filesystem::remove(source, ec);
    }
    const std::string number = block->AppendixNumber().GetText();
    const std::string title = number.empty() ? block->Heading().GetText() : number + " " + block->Heading().GetText();
    // A failed conversion, or a kind other than 0, 1 and 2, stops here before the merge is given a
    // file.
    return made && m_merge.AddFile(pdf, title, level);
}

int PlanAppendixJob(int blockType, int mode, bool firstTarget, bool secondTarget, int k,
                    std::vector<CAppendixJobStep>& steps)
{
    // Cleared before the refusal below, so a refused appendix leaves no steps from an earlier
    // call.
    steps.clear();
    if (blockType == kOleAppendixType && !secondTarget)
        return kAppendixOleRefused;
    // With k = 3 the flag values are 6 and 7: mode 1 with a first target plans both, mode 1
    // without one plans 6, and another mode plans 7 with a first target or 6 without.
    const unsigned twoK = 2u * static_cast<unsigned>(k);
    if (blockType == kBlk000Type)
    {
        steps.push_back({CAppendixJobStep::kHeader, 0});
        if (mode == 1)
        {
            steps.push_back({CAppendixJobStep::kPrintable, twoK});
            if (firstTarget)
                steps.push_back({CAppendixJobStep::kPrintable, twoK + 1});
        }
        else
            steps.push_back({CAppendixJobStep::kPrintable, firstTarget ? twoK + 1 : twoK});
        steps.push_back({CAppendixJobStep::kHeaderOff, 0});
        return kAppendixAdded;
    }
    // With k = 3 this gives 3001.
    steps.push_back({CAppendixJobStep::kPrintable, 1000u * static_cast<unsigned>(k) + 1});
    return blockType == kOleAppendixType ? kAppendixOleAdded : kAppendixAdded;
}

int AddAppendixToPrintJob(CPrintHandler& job, CBlkData* appendix, int mode, IAppendixPdfTarget* firstTarget,
                          IAppendixPdfTarget* secondTarget, int k, int documentLevel)
{
    if (!appendix)
        return kAppendixNone;
    const bool document = appendix->GetType() == kLinkAppendixType || appendix->GetType() == kOleAppendixType;
    // When the target takes the document, the job is left untouched, its OLE mark included.
    if (document && secondTarget && secondTarget->AddDocument(*appendix, documentLevel))
        return appendix->GetType() == kOleAppendixType ? kAppendixOleAdded : kAppendixAdded;
    // A block that only claims the main appendix's type prints its layout.
    auto* main = appendix->GetType() == kBlk000Type ? dynamic_cast<CBlk000*>(appendix) : nullptr;
    // The value -1 matches neither special type in the plan, so such a block gets the flags
    // 1000k+1 and, further down, CBlkPrintSource.
    const int type = appendix->GetType() == kBlk000Type && !main ? -1 : appendix->GetType();
    std::vector<CAppendixJobStep> steps;
    const int result = PlanAppendixJob(type, mode, firstTarget != nullptr, secondTarget != nullptr, k, steps);
    if (result == kAppendixOleAdded)
        job.SetContainsOle(true);
    // A refused appendix has an empty list, so nothing is added and only the result tells the
    // caller.
    for (const CAppendixJobStep& step : steps)
    {
        switch (step.kind)
        {
        case CAppendixJobStep::kHeader: job.AddHeader("", "", "", false, false); break;
        case CAppendixJobStep::kPrintable:
            // The main appendix's printout takes its mode from the flag value.
            if (main)
                job.AddOwnedPrintData(std::make_unique<CBlk000Print>(*main, static_cast<int>(step.flags)), step.flags);
            else
                job.AddOwnedPrintData(std::make_unique<CBlkPrintSource>(*appendix), step.flags);
            break;
        case CAppendixJobStep::kHeaderOff: job.AddHeaderOff(); break;
        }
    }
    return result;
}
