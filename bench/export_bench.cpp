// The XML export of a large closing (2,000 accounts, 200 appendix sections
// of the tax file, 100 statement rows, 250,000 vouchers in the SIE file it
// carries) against the plain work it cannot avoid: reading the same files
// and Base64-encoding them with OpenSSL. The export should stay within
// twice that. One run each.
//
// BM_XmlExportAgainstFloor measures both in the same run, and adds to the
// floor what the export also cannot avoid: reading the SIE file, which it
// converts into XML, as the SIE benchmarks' plain scan reads it (decoded
// from CP437, its lines counted). Counters: "x_floor" the export's time over
// that floor, "x_read_and_base64" over reading and Base64 alone.

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/sie_bench_file.h"
#include "export/xml_export.h"

namespace {

namespace fs = std::filesystem;

struct CExportFiles
{
    CExportFiles()
    {
        fs::create_directories(folder);
        std::FILE* sie = std::fopen((folder / (title + ".se")).c_str(), "wb");
        std::fputs("#FLAGGA 0\r\n#PROGRAM \"Larnex Tamrell\" 2025.1\r\n#GEN 20250115\r\n#FNAMN \"F\x94retaget AB\"\r\n"
                   "#ORGNR 556677-8899\r\n#RAR 0 20240101 20241231\r\n#RAR -1 20230101 20231231\r\n",
                   sie);
        for (int i = 0; i < 2000; ++i)
            std::fprintf(sie, "#KONTO %d \"Konto %d \x86\x84\x94\"\r\n#SRU %d 7201\r\n", 1000 + i * 4, i, 1000 + i * 4);
        for (int i = 0; i < 2000; ++i)
            std::fprintf(sie, "#IB 0 %d %d.00\r\n#UB 0 %d %d.50\r\n#UB -1 %d %d.00\r\n", 1000 + i * 4, i, 1000 + i * 4,
                         i * 3, 1000 + i * 4, i);
        for (int v = 1; v <= 250000; ++v)
            std::fprintf(sie, "#VER A %d 2024%02d%02d \"Verifikation %d\"\r\n{\r\n#TRANS 1930 {} %d.00\r\n"
                              "#TRANS 3010 {} -%d.00\r\n}\r\n",
                         v, 1 + v % 12, 1 + v % 28, v, v % 1000, v % 1000);
        std::fclose(sie);
        std::FILE* tax = std::fopen((folder / (title + ".xse")).c_str(), "wb");
        std::fputs("#PROGRAM \"Larnex Tamrell\" 2025.1\r\n#FORMAT ANSI 1\r\n\r\n", tax);
        for (int b = 0; b < 200; ++b)
        {
            std::fprintf(tax, "#SEKTION BILAGA \"Bilaga %d\" %d\r\n", b, b + 1);
            for (int i = 0; i < 10; ++i)
                std::fprintf(tax, "#SRUSALDO 0 %d %d.5\r\n", 7650 + i, b * 10 + i);
            std::fputs("#SLUT SEKTION\r\n", tax);
        }
        std::fputs("#SEKTION SRUHBLK \"SRU/Hblk-kodade uppgifter\"\r\n", tax);
        for (int i = 0; i < 400; ++i)
            std::fprintf(tax, "#SRUSALDO 0 %d %d.00\r\n", 7200 + i, i);
        std::fputs("#SLUT SEKTION\r\n#SLUT\r\n", tax);
        std::fclose(tax);
        for (const char* name : {"Trl2KonBr.bin", "Trl2KonRr.bin", "Trl2KonRrFunk.bin"})
        {
            std::FILE* statement = std::fopen((folder / name).c_str(), "wb");
            for (int r = 0; r < 100; ++r)
                std::fprintf(statement, "#SUMMA \"Rad %d\xe5^^Row %d\"\r\n#RADID %d\r\n#INTERVALL %d-%d\r\n"
                                        "#INTERVALL %d-%d\r\n#TILL\xc4GG 0 %d\r\n",
                             r, r, r, 1000 + r, 1099 + r, 2000 + r, 2099 + r, r);
            std::fputs("#FILSLUT\r\n", statement);
            std::fclose(statement);
        }
        input.programVersion = "2025.1";
        input.today = "2025-01-15";
        input.yearEndYear = 2024;
        input.reportLaw = 2;
        input.companyForm = 1;
        input.exportFolder = folder.string() + "/";
        input.taxTitle = title;
        input.hasImportedVouchers = true;
        input.createdBy = "Bench";
    }
    ~CExportFiles() { fs::remove_all(folder); }

    fs::path folder = fs::temp_directory_path() / ("tamrell_export_bench_" + std::to_string(::getpid()));
    std::string title = "Tamrell inför Tax 2025";
    CXmlExportInput input;
};

CExportFiles& Files()
{
    static CExportFiles files;
    return files;
}

void BM_XmlExport(benchmark::State& state)
{
    CExportFiles& files = Files();
    size_t bytes = 0;
    for (auto _ : state)
    {
        const std::string document = BuildXmlExport(files.input);
        bytes = document.size();
        benchmark::DoNotOptimize(document.data());
    }
    state.counters["document_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_XmlExport)->Iterations(1)->Unit(benchmark::kMillisecond);

// The export's files read whole and Base64-encoded by OpenSSL; false when
// one cannot be read.
bool ReadAndBase64(const CExportFiles& files)
{
    const std::vector<std::string> names = {files.title + ".se", files.title + ".xse", "Trl2KonBr.bin", "Trl2KonRr.bin",
                                            "Trl2KonRrFunk.bin"};
    {
        size_t total = 0;
        for (const std::string& name : names)
        {
            // One read into a string of the file's size: the fastest plain read.
            std::string bytes(static_cast<std::size_t>(fs::file_size(files.folder / name)), '\0');
            std::FILE* in = std::fopen((files.folder / name).c_str(), "rb");
            const std::size_t got = in ? std::fread(bytes.data(), 1, bytes.size(), in) : 0;
            if (in)
                std::fclose(in);
            if (got != bytes.size())
                return false;
            std::string encoded(4 * ((bytes.size() + 2) / 3) + 1, '\0');
            total += static_cast<size_t>(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()),
                                                         reinterpret_cast<const unsigned char*>(bytes.data()),
                                                         static_cast<int>(bytes.size())));
            benchmark::DoNotOptimize(encoded.data());
        }
        benchmark::DoNotOptimize(total);
    }
    return true;
}

// The same files read whole and Base64-encoded by OpenSSL.
void BM_ReadAndBase64WithOpenSsl(benchmark::State& state)
{
    CExportFiles& files = Files();
    for (auto _ : state)
    {
        if (!ReadAndBase64(files))
        {
            state.SkipWithError("cannot read the export's files");
            return;
        }
    }
}
BENCHMARK(BM_ReadAndBase64WithOpenSsl)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_XmlExportAgainstFloor(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    CExportFiles& files = Files();
    const std::string siePath = (files.folder / (files.title + ".se")).string();
    double exportSeconds = 0;
    double base64Seconds = 0;
    double scanSeconds = 0;
    for (auto _ : state)
    {
        const auto t0 = Clock::now();
        const std::string document = BuildXmlExport(files.input);
        benchmark::DoNotOptimize(document.data());
        const auto t1 = Clock::now();
        if (!ReadAndBase64(files))
        {
            state.SkipWithError("cannot read the export's files");
            return;
        }
        const auto t2 = Clock::now();
        benchmark::DoNotOptimize(siebench::PlainScan(siePath));
        const auto t3 = Clock::now();
        exportSeconds += siebench::Seconds(t1 - t0);
        base64Seconds += siebench::Seconds(t2 - t1);
        scanSeconds += siebench::Seconds(t3 - t2);
    }
    state.counters["x_floor"] = exportSeconds / (base64Seconds + scanSeconds);
    state.counters["x_read_and_base64"] = exportSeconds / base64Seconds;
}
BENCHMARK(BM_XmlExportAgainstFloor)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
