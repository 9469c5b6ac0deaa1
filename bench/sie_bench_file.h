#pragma once

// The generated SIE 4 file of the SIE benchmarks and the plain scan they are
// measured against: the file decoded from CP437 and its lines counted.

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "util/value/codepage.h"

namespace siebench
{
// Writes an SIE 4 file with `vouchers` vouchers of three rows each over a
// chart of 200 accounts, with names holding PC8 letters.
inline std::string MakeFile(int vouchers)
{
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("tamrell_sie_bench_" + std::to_string(::getpid()) + "_" + std::to_string(vouchers) + ".se"))
                                 .string();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fputs("#FLAGGA 0\r\n#FORMAT PC8\r\n#SIETYP 4\r\n#PROGRAM \"Bench\" 1\r\n"
               "#FNAMN \"F\x94retaget AB\"\r\n#RAR 0 20240101 20241231\r\n#RAR -1 20230101 20231231\r\n"
               "#KPTYP BAS2024\r\n#DIM 1 \"Kostnadsst\x84lle\"\r\n#OBJEKT 1 \"10\" \"Ink\x94p\"\r\n",
               file);
    for (int i = 0; i < 200; ++i)
    {
        const int account = 1000 + i * 40;
        std::fprintf(file, "#KONTO %d \"Konto %d \x86\x84\x94\"\r\n#SRU %d 7201\r\n", account, account, account);
        // Balance accounts carry opening and closing balances, result
        // accounts the year's result, as an accounting program writes them.
        if (account < 3000)
            std::fprintf(file, "#IB 0 %d %d.00\r\n#UB 0 %d %d.50\r\n", account, i * 10, account, i * 11);
        else
            std::fprintf(file, "#RES 0 %d %d.50\r\n", account, i * 11);
    }
    for (int v = 1; v <= vouchers; ++v)
    {
        const int month = 1 + v % 12;
        const int day = 1 + v % 28;
        const int a = 1000 + (v % 200) * 40;
        const int b = 1000 + ((v * 7) % 200) * 40;
        std::fprintf(file,
                     "#VER A %d 2024%02d%02d \"Verifikation %d f\x94r s\x84ljning\" 2024%02d%02d \"AB\"\r\n{\r\n"
                     "#TRANS %d {} %d.%02d 2024%02d%02d \"Rad ett\" \"\" \"AB\"\r\n"
                     "#TRANS %d {1 \"10\"} -%d.%02d \"\" \"Rad tv\x86\"\r\n"
                     "#TRANS 2640 {} 0.00\r\n}\r\n",
                     v, month, day, v, month, day, a, v % 9000, v % 100, month, day, b, v % 9000, v % 100);
    }
    std::fclose(file);
    return path;
}

inline double Seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// Reads the file, decodes every chunk from CP437 and counts its lines.
inline long long PlainScan(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY);
    std::unique_ptr<char[]> buffer(new char[1 << 20]);
    long long lines = 0;
    for (ssize_t n; (n = ::read(fd, buffer.get(), 1 << 20)) > 0;)
    {
        const std::string text = DecodeToUtf8(std::string_view(buffer.get(), static_cast<size_t>(n)), ECodePage::Cp437);
        for (const char c : text)
            lines += c == '\n';
    }
    ::close(fd);
    return lines;
}

} // namespace siebench
