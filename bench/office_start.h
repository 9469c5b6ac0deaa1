#pragma once

// The office suite's own start and stop, measured by converting a one-line
// RTF file: a conversion of a real document pays it too, so the benchmarks
// take it off to compare the same work (laying out and writing the pages).
#include "print/office_pdf.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

// Adds the seconds one conversion of a one-line text takes to `total`;
// false when the conversion failed.
inline bool AddOfficeStart(CPWordApp& office, const std::filesystem::path& folder, double& total)
{
    const std::filesystem::path rtf = folder / "start.rtf";
    std::ofstream(rtf, std::ios::binary) << "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Liberation Sans;}}\\f0 x\\par}";
    const auto start = std::chrono::steady_clock::now();
    if (!office.ConvertToPdf(rtf.string(), (folder / "start.pdf").string()))
        return false;
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return true;
}
