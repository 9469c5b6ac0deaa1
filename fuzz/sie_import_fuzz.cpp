// Feeds arbitrary bytes to the SIE reader as a file. Whatever the bytes, the
// reader must neither crash nor report success for a file it did not read
// to its end or that gave nothing; what it took must survive a move into
// the closing's stores, an SIE 4 export and a second read with the same
// vouchers, and a file that ends inside a line (other than a block's "}")
// must say so. The first byte's lowest bit answers the questions of the read:
// about a file with vouchers cut off (take the rest, or not) and about
// result accounts from #UB or #IB (take them, or leave them out).

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "accounts/konto_hanterare.h"
#include "sie/exp_sie.h"
#include "sie/import_sie_konto.h"
#include "util/file/message_box.h"
#include "util/file/path.h"
#include "fuzz/fuzz_support.h"

namespace
{
[[noreturn]] void Fail(const char* why, const std::string& detail)
{
    std::fprintf(stderr, "sie_import_fuzz: %s %s\n", why, detail.c_str());
    std::abort();
}

std::string TempPath(const char* name)
{
    return fuzz::InputPath(std::string("sie_import") + name);
}

// Answers every box with one button.
class CAnswer : public IMessagePresenter
{
public:
    explicit CAnswer(int answer) : m_answer(answer) {}
    void Beep() override {}
    int ShowMessageBox(CMessageBoxRequest&) override { return m_answer; }
    int ShowTextDialog(const CTextDialogRequest&) override { return 1; }

private:
    int m_answer;
};
// Whether the bytes end inside a line: after the last line end (a line
// feed, or CR in a file without one) stands more than blanks and ^Z marks,
// not ending in a CR, and it is not a block's "}".
bool EndsInsideALine(std::string_view bytes)
{
    const char lineEnd = bytes.find('\n') == std::string_view::npos ? '\r' : '\n';
    const size_t start = bytes.find_last_of(lineEnd);
    const std::string_view tail = bytes.substr(start == std::string_view::npos ? 0 : start + 1);
    const size_t last = tail.find_last_not_of(" \t\x1A");
    if (last == std::string_view::npos || tail[last] == '\r')
        return false;
    const size_t first = tail.find_first_not_of(" \t");
    const size_t end = tail.find_last_not_of(" \t\r\f\v");
    return !(first != std::string_view::npos && end == first && tail[first] == '}');
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input = TempPath(".se");
    {
        std::ofstream out(input, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    CAnswer presenter(size > 0 && (data[0] & 1) ? 1 : 2);
    CScopedMessagePresenter scope(&presenter);
    CSieImportOptions options;
    options.silent = true;
    CImportSIEKonto reader;
    int chartType = 2;
    if (!reader.ImportFile(input, &chartType, options))
    {
        if (reader.IsComplete())
            Fail("a failed read is usable", reader.GetErrorText());
        return 0;
    }
    if (reader.GetKonton().empty() && reader.GetStore().GetCount() == 0)
        Fail("a read that gave nothing is a success", "");
    if (EndsInsideALine(std::string_view(reinterpret_cast<const char*>(data), size)) &&
        reader.GetWarningText().find("slutar utan radslut") == std::string::npos)
        Fail("a file cut inside its last line is not named", reader.GetWarningText());
    CKontoHanterare accounts;
    if (!reader.TransferToAccounts(accounts, chartType))
        Fail("transfer refused", "");
    CTransHanterare imported(true);
    if (!reader.MoveVouchersToStore(imported, nullptr))
        Fail("move refused", "");
    CSieExportSource source;
    source.accounts = &accounts;
    source.importedVouchers = &imported;
    const std::string output = TempPath("_out.se");
    CExpSIE exporter(source);
    int count = 0;
    // An invalid amount may refuse the export; a written file reads back,
    // unless it holds nothing (vouchers without rows are not written): then
    // it is refused as such.
    if (exporter.Export(output, 1, count, false))
    {
        CImportSIEKonto second;
        const bool read = second.ImportFile(output, nullptr, options);
        if (count == 0 && accounts.GetKonton().empty())
        {
            if (read)
                Fail("an export without records reads as a success", "");
        }
        else if (!read)
            Fail("the export does not read back:", second.GetErrorText());
        else if (second.GetStore().GetCount() + second.GetOutOfYearCount() + second.GetVoucherErrorCount() < count)
            Fail("vouchers lost in the round trip:", second.GetWarningText());
    }
    return 0;
}
