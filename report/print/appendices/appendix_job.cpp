#include "report/print/appendices/appendix_job.h"

#include "blocks/blk000/blk000.h"
#include "blocks/blk000/blk000_print.h"
#include "blocks/linkdoc/blk_link_bilaga.h"
#include "blocks/print/blk_print_source.h"
#include "print/office_pdf.h"
#include "print/print_handler.h"

#include <memory>

namespace
{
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

struct CMergeDocumentTarget::CConverters
{
    COfficePdfConverter word{"CPWordApp"};
    COfficePdfConverter excel{"CPExcelApp"};
};

CMergeDocumentTarget::CMergeDocumentTarget(CPPdfMerge& merge)
    : m_merge(merge), m_converters(std::make_unique<CConverters>())
{
}

CMergeDocumentTarget::~CMergeDocumentTarget() = default;

bool CMergeDocumentTarget::AddDocument(CBlkData& appendix, int level)
{
    auto* linked = dynamic_cast<CBlkLinkBilaga*>(&appendix);
    return linked && linked->SaveToPdf(OfficeDocumentConverter(m_converters->word),
                                       OfficeDocumentConverter(m_converters->excel), &m_merge, level);
}

int PlanAppendixJob(int blockType, int mode, bool firstTarget, bool secondTarget, int k,
                    std::vector<CAppendixJobStep>& steps)
{
    steps.clear();
    if (blockType == kOleAppendixType && !secondTarget)
        return kAppendixOleRefused;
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
    steps.push_back({CAppendixJobStep::kPrintable, 1000u * static_cast<unsigned>(k) + 1});
    return blockType == kOleAppendixType ? kAppendixOleAdded : kAppendixAdded;
}

int AddAppendixToPrintJob(CPrintHandler& job, CBlkData* appendix, int mode, IAppendixPdfTarget* firstTarget,
                          IAppendixPdfTarget* secondTarget, int k, int documentLevel)
{
    if (!appendix)
        return kAppendixNone;
    if (appendix->GetType() == kLinkAppendixType && secondTarget &&
        secondTarget->AddDocument(*appendix, documentLevel))
        return kAppendixAdded;
    // A block that only claims the main appendix's type prints its layout.
    auto* main = appendix->GetType() == kBlk000Type ? dynamic_cast<CBlk000*>(appendix) : nullptr;
    const int type = appendix->GetType() == kBlk000Type && !main ? -1 : appendix->GetType();
    std::vector<CAppendixJobStep> steps;
    const int result = PlanAppendixJob(type, mode, firstTarget != nullptr, secondTarget != nullptr, k, steps);
    if (result == kAppendixOleAdded)
        job.SetContainsOle(true);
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
