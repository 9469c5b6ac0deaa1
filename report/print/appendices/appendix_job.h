#pragma once

class CBlkData;
class CPrintHandler;

// What AddAppendixBlockToJob did.
enum EAppendixJobResult
{
    kAppendixNone = 0,        // no block
    kAppendixOleAdded = 1,    // an embedded-document block was added
    kAppendixAdded = 2,
    kAppendixOleRefused = 3,  // an embedded-document block where none is allowed
};

// The block type of appendices that hold an embedded document.
inline constexpr int kOleAppendixType = 70;

// Adds one appendix to a print job: the main closing appendix under a page
// header of its own, without and/or with its actions (each with the status
// line when asked for); an embedded-document block only when allowed; any
// other block as a print source of its layout.
int AddAppendixBlockToJob(CPrintHandler& job, CBlkData* block, bool withoutActions, bool withActions, bool oleAllowed,
                          bool withStatus);
