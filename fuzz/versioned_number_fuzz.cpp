// Fuzz target of the block-record numbers of older closings: any bytes as
// the record, read in the text form (first byte even) or the 30-byte form
// of version 8 (odd). Besides never crashing or reading past the record, a
// number read comes back the same through the text form the program writes.

#include <cstdint>

#include "blocks/blk_io.h"
#include "export/closing_upgrade.h"
#include "fuzz/fuzz_support.h"
#include "util/value/num_types.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    CBlkReader in(data + 1, size - 1);
    CNum2 number;
    const bool read = ReadVersionedNumber(in, number, data[0] % 2 ? 8 : 9);
    fuzz::Check(in.Consumed() <= size - 1, "the reader stays inside the record");
    if (!read)
        return 0;
    CBlkWriter out;
    WriteNumberAsText(out, number);
    CBlkReader back(out.Data().data(), out.Data().size());
    CNum2 again;
    fuzz::Check(ReadVersionedNumber(back, again, 9), "the written text reads back");
    fuzz::Check(again.GetState() == number.GetState() && again.GetRaw() == number.GetRaw(), "the same number");
    return 0;
}
