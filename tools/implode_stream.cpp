// Writes or reads one implode stream, for comparing the program's codec with
// other implementations of the format (tools/implode_crosscheck.mjs):
//   implode_stream implode <ascii|binary> <1024|2048|4096> <input> <output>
//   implode_stream explode <input> <output>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/explode.h"
#include "platform/implode.h"

namespace
{
// False means the file could not be opened; an empty file gives true and no bytes.
bool ReadAll(const char* path, std::vector<uint8_t>& bytes)
{
    // Binary mode keeps line ends from being translated, which would change the stream.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    return true;
}

bool WriteAll(const char* path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Flushing first brings out errors that buffered writes would otherwise show only when the
    // stream closes, too late for the result.
    return static_cast<bool>(out.flush());
}

int Usage()
{
    std::fprintf(stderr, "usage: implode_stream implode <ascii|binary> <1024|2048|4096> <input> <output>\n"
                         "       implode_stream explode <input> <output>\n");
    return 2;
}
} // namespace

int main(int argc, char** argv)
{
    std::vector<uint8_t> input;
    std::vector<uint8_t> output;
    // Six counts the program name, the command and its four arguments.
    if (argc == 6 && std::strcmp(argv[1], "implode") == 0)
    {
        const bool ascii = std::strcmp(argv[2], "ascii") == 0;
        if (!ascii && std::strcmp(argv[2], "binary") != 0)
            return Usage();
        // The comma operator prints the system's error text and then yields 1 as the exit code.
        if (!ReadAll(argv[4], input))
            return std::perror(argv[4]), 1;
        output = ImplodeBuffer(input.data(), input.size(), ascii ? ImplodeLiteralMode::Ascii : ImplodeLiteralMode::Binary,
                               static_cast<unsigned>(std::stoul(argv[3])));
        // An empty result is answered as a wrong argument, with exit code 2, before the output
        // file is opened.
        if (output.empty())
            return Usage();
        return WriteAll(argv[5], output) ? 0 : 1;
    }
    if (argc == 4 && std::strcmp(argv[1], "explode") == 0)
    {
        if (!ReadAll(argv[2], input))
            return std::perror(argv[2]), 1;
        // The output file is opened only after a result of Ok, so a stream that fails to decode
        // leaves an existing file as it was.
        const ExplodeResult result = ExplodeBuffer(input.data(), input.size(), output);
        if (result != ExplodeResult::Ok)
        {
            std::fprintf(stderr, "%s: %s\n", argv[2], ExplodeResultText(result));
            return 1;
        }
        return WriteAll(argv[3], output) ? 0 : 1;
    }
    return Usage();
}
