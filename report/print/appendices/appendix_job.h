#pragma once

#include <memory>
#include <vector>

#include "blocks/linkdoc/blk_link_bilaga.h"
#include "blocks/tree/bilage_node_info.h"

class CBlkData;
class COleHandler;
class CPPdfMerge;
class CPrintHandler;

// What AddAppendixToPrintJob did.
enum EAppendixJobResult
{
    kAppendixNone = 0,        // no appendix
    kAppendixOleAdded = 1,    // an embedded-object appendix was added
    kAppendixAdded = 2,       // any other appendix was added
    kAppendixOleRefused = 3,  // an embedded-object appendix with nowhere to put its document
};

// The block types of appendices that hold a document instead of a layout:
// kOleAppendixType (an embedded object) and kLinkAppendixType (an external
// document).

// Where a print run puts the PDF documents of its appendices: the run's PDF
// merge, or (output without a merge) a target that takes none.
class IAppendixPdfTarget
{
public:
    virtual ~IAppendixPdfTarget() = default;
    // Puts the appendix's own document into the run as a part of its own at
    // `level`; false when this target takes no documents or it could not be
    // made (the appendix has told the user why).
    virtual bool AddDocument(CBlkData& appendix, int level) = 0;
};

// The target of output without a merge: the job itself; it takes no
// documents.
IAppendixPdfTarget& JobOnlyTarget();

// A run's PDF merge as a target: an external document's PDF copy (made
// current) and, given the closing's embedded objects, the file an embedded
// object holds become parts with the bookmark "<number> <heading>";
// word-processor texts and spreadsheets are converted by the office suite.
class CMergeDocumentTarget : public IAppendixPdfTarget
{
public:
    explicit CMergeDocumentTarget(CPPdfMerge& merge, const COleHandler* embedded = nullptr);
    ~CMergeDocumentTarget() override;
    bool AddDocument(CBlkData& appendix, int level) override;

private:
    bool AddEmbeddedDocument(CBlkData& appendix, int level);

    struct CConverters;
    CPPdfMerge& m_merge;
    const COleHandler* m_embedded;
    std::unique_ptr<CConverters> m_converters;
};

// One step of an appendix's entry in a print job.
struct CAppendixJobStep
{
    enum EKind
    {
        kHeader,     // a page header with empty titles
        kPrintable,  // the appendix's printable with `flags`
        kHeaderOff,  // an empty page-header record
    };
    EKind kind;
    unsigned flags = 0;
};

// The steps for an appendix of `blockType` (answers the result as
// AddAppendixToPrintJob does; -1 for no appendix). A main closing appendix
// (block type 1) gets the flag value 2k for its accounts and 2k+1 for its
// accounts with the actions: mode 1 prints the first and, with a first
// target, the second too; any other mode prints one of them, the second
// when a first target is given. Any other appendix gets 1000k+1 (page 1
// on). An embedded-object appendix needs a second target.
int PlanAppendixJob(int blockType, int mode, bool firstTarget, bool secondTarget, int k,
                    std::vector<CAppendixJobStep>& steps);

// Adds one appendix to a print job by PlanAppendixJob: the main closing
// appendix as its account printout (the flag value is the printout's mode:
// bit 0 with the actions, bit 1 with the status line when k is 1), any
// other block as the print source of its layout. An external-document or
// embedded-object appendix whose document the second target takes is put
// there instead and nothing is added to the job.
int AddAppendixToPrintJob(CPrintHandler& job, CBlkData* appendix, int mode, IAppendixPdfTarget* firstTarget,
                          IAppendixPdfTarget* secondTarget, int k, int documentLevel = 0);
