#pragma once

#include <string>

class CBlkData;

// Prints one appendix into a PDF file: a main appendix as its account
// printout, an embedded-object appendix as the text that its object cannot
// be shown, any other block on its layouts. False when nothing could be
// written.
bool SaveAppendixAsPdf(CBlkData& block, const std::string& path);
