#pragma once

#include <string_view>
#include <vector>

// Reads the EMF page blocks CMetaFileCreater writes, one after the other as
// a page-data file holds them: u32 N, then N times (u32 length L, L bytes of
// one page's metafile), then u32 0xFFFFFFFF, all little-endian; a lone
// 0xFFFFFFFF may end the data. `pages`
// gets every page's bytes in order (empty for a page that could not be
// recorded). False when the data is not such blocks: a count or a length
// past the data's end, or a block without its end mark.
bool ReadEmfPageBlocks(std::string_view data, std::vector<std::string_view>& pages);
