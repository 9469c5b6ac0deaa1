#pragma once

#include <cstddef>
#include <cstdint>

// The fuzz targets of one replay program, by name (the table is made by
// fuzz/CMakeLists.txt for each group).
struct SFuzzTarget
{
    const char* name;
    int (*run)(const uint8_t* data, size_t size);
};
extern const SFuzzTarget kFuzzTargets[];
extern const size_t kFuzzTargetCount;
