#pragma once

#include <string>

class CBlkData;

// Prints one appendix into a PDF file: a main appendix as its account
// printout, any other block on its layouts. False when nothing could be
// written.
bool SaveAppendixAsPdf(CBlkData& block, const std::string& path);
