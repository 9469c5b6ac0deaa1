#pragma once

#include <cstdlib>
#include <fstream>

#include "blocks/blk_io.h"

// Writes a stored block section as a seed of the block-record fuzz target
// when the environment variable `name` names the file: the target's version
// pick byte (13: version 280), then the section.
inline void WriteFeeSeed(const char* name, const CBlkWriter& out)
{
    const char* path = std::getenv(name);
    if (!path)
        return;
    std::ofstream file(path, std::ios::binary);
    const char version = 13;
    file.write(&version, 1);
    file.write(reinterpret_cast<const char*>(out.Data().data()), static_cast<std::streamsize>(out.Size()));
}
