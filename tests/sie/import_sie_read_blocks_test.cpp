// The SIE import reads a file in blocks and cuts its lines where they lie:
// the same file gives the same closing wherever its lines, quotes, escapes,
// block braces and line ends fall against the reader's blocks, with CR LF or
// LF line ends, and with or without a line end after its last line.
#include <unistd.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "accounts/konto.h"
#include "accounts/konto_hanterare.h"
#include "closing/bokf_data.h"
#include "sie/sie_import_run.h"
#include "tests/util/file/scripted_presenter.h"
#include "transactions/vouchers/trans.h"
#include "transactions/vouchers/trans_hanterare.h"

namespace
{
// About 300 kB: the file spans several read blocks.
constexpr int kVouchers = 2400;
// About 6 MB: the store reserves arrays of several large pages.
constexpr int kManyVouchers = 50000;

std::string Amount(const CNum& value)
{
    return value.IsEmpty() ? "empty" : value.FormatText(0, U'.', kNumSepNone);
}

// Voucher i's amount in öre.
long long OreOf(int i)
{
    return (static_cast<long long>(i) * 7919) % 10000000 + i % 100;
}

std::string KronorText(long long ore)
{
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%02lld", ore / 100, ore % 100);
    return text;
}

std::string DateOf(int i)
{
    char text[16];
    std::snprintf(text, sizeof text, "2024%02d%02d", 1 + i % 12, 1 + i % 28);
    return text;
}

// Voucher i's text as written (CP437, quoted) and as read back.
struct CText
{
    std::string written;
    std::string read;
};

CText VoucherText(int i, const std::string& eol)
{
    const std::string n = std::to_string(i);
    if (i % 50 == 2) // a line end inside the quotes: the line goes on
        return {"\"Rad" + eol + "bruten " + n + "\"", "Rad bruten " + n};
    switch (i % 3)
    {
    case 0: // escaped quotes
        return {"\"K\x94p nr " + n + " \\\"citat\\\"\"", "Köp nr " + n + " \"citat\""};
    case 1:
        return {"\"F\x94rs\x84ljning " + n + "\"", "Försäljning " + n};
    default: // unquoted
        return {"Text" + n, "Text" + n};
    }
}

// The file, with `padding` bytes of a #PROSA record shifting every later
// byte against the read blocks.
std::string SieFile(const std::string& eol, size_t padding, bool lastLineEnd, int vouchers)
{
    long long total = 0;
    for (int i = 1; i <= vouchers; ++i)
        total += OreOf(i);
    std::string text = "#FLAGGA 0" + eol + "#FORMAT PC8" + eol + "#SIETYP 4" + eol + "#PROSA \"" +
                       std::string(padding, 'x') + "\"" + eol + "#KPTYP BAS2024" + eol + "#ORGNR 556677-8899" + eol +
                       "#RAR 0 20240101 20241231" + eol + "#DIM 1 \"Kostnadsst\x84lle\"" + eol +
                       "#OBJEKT 1 \"10\" \"Ink\x94p\"" + eol + "#KONTO 1930 \"F\x94retagskonto\"" + eol +
                       "#KONTO 3010 \"F\x94rs\x84ljning \\\"inrikes\\\"\"" + eol + "#UB 0 1930 " + KronorText(total) +
                       eol + "#RES 0 3010 -" + KronorText(total) + eol;
    for (int i = 1; i <= vouchers; ++i)
    {
        const std::string amount = KronorText(OreOf(i));
        text += "#VER A " + std::to_string(i) + " " + DateOf(i) + " " + VoucherText(i, eol).written + eol + "{" + eol;
        text += "#TRANS 1930 {} " + amount + " " + DateOf(i) + (i % 4 == 0 ? " \"rad \\\\ " + std::to_string(i) + "\"" : "") +
                eol;
        text += "#TRANS 3010 {1 \"10\"} -" + amount + eol + "}" + (i < vouchers || lastLineEnd ? eol : "");
    }
    return text;
}

// Every voucher as read, one line each.
std::string Described(const CTransHanterare& vouchers)
{
    std::string text;
    for (int i = 0; i < vouchers.GetCount(); ++i)
    {
        const CTrans& trans = *vouchers.GetTransAt(i);
        text += trans.FormatVerNr() + " " + trans.date.ToText() + " [" + trans.text + "]";
        for (const CTransRad& row : trans.Rows())
            text += " | " + std::to_string(row.account) + " " + Amount(row.debit) + " " + Amount(row.credit) + " {" +
                    row.objectList.str() + "} " + row.transDate.ToText() + " [" + row.transText + "]";
        text += "\n";
    }
    return text;
}

// What the file holds, in the form of Described().
std::string Expected(int vouchers)
{
    std::string text;
    for (int i = 1; i <= vouchers; ++i)
    {
        CPDateEx date;
        date.SetDate(2024, 1 + i % 12, 1 + i % 28);
        const std::string amount = KronorText(OreOf(i));
        text += "A" + std::to_string(i) + " " + date.ToText() + " [" + VoucherText(i, "\r\n").read + "]";
        text += " | 1930 " + amount + " empty {} " + date.ToText() + " [" +
                (i % 4 == 0 ? "rad \\ " + std::to_string(i) : "") + "]";
        text += " | 3010 empty " + amount + " {1 \"10\"} " + CPDateEx().ToText() + " []\n";
    }
    return text;
}
} // namespace

TEST(SieImportReadBlocks, TheClosingIsTheSameWhereverTheLinesFallAgainstTheReadBlocks)
{
    struct CLayout
    {
        std::string eol;
        bool lastLineEnd;
        size_t padding;
        int vouchers;
    };
    // A voucher is about 130 bytes: shifting the file by as many moves
    // every byte of one across each block edge.
    std::vector<CLayout> layouts;
    for (const std::string eol : {"\r\n", "\n"})
        for (const bool lastLineEnd : {true, false})
            for (size_t padding = 0; padding < 140; padding += eol.size() == 2 && lastLineEnd ? 1 : 3)
                layouts.push_back({eol, lastLineEnd, padding, kVouchers});
    layouts.push_back({"\r\n", true, 0, kManyVouchers});

    const std::string path = testing::TempDir() + "sie_blocks_" + std::to_string(::getpid()) + ".se";
    const std::string expected = Expected(kVouchers);
    const std::string expectedMany = Expected(kManyVouchers);
    std::string firstWarnings;
    for (const CLayout& l : layouts)
    {
        const std::string layout = "line ends " + std::to_string(l.eol.size()) + ", padding " +
                                   std::to_string(l.padding) + (l.lastLineEnd ? "" : ", no last line end") + ", " +
                                   std::to_string(l.vouchers) + " vouchers";
        std::ofstream(path, std::ios::binary) << SieFile(l.eol, l.padding, l.lastLineEnd, l.vouchers);
        CScriptedPresenter presenter;
        CScopedMessagePresenter scope(&presenter);
        presenter.answers = {2}; // no previous-year values
        CBokfData closing;
        CKontoHanterare accounts;
        CTransHanterare imported{true};
        CTransHanterare closingTransactions{false};
        CSieImportResult result;
        ASSERT_TRUE(ImportSieFiles(CSieImportTarget{&closing, &accounts, &imported, &closingTransactions}, path, path,
                                   {}, result))
            << layout << "\n"
            << FormatSieImportResult(result);
        ASSERT_EQ(result.files.size(), 1u) << layout;
        EXPECT_EQ(result.files[0].encoding, "PC8 (CP437)") << layout;
        EXPECT_EQ(result.files[0].badVoucherCount, 0) << layout;
        // The broken lines are named the same way in every layout of a file.
        if (l.vouchers == kVouchers)
        {
            if (firstWarnings.empty())
                firstWarnings = result.files[0].warnings;
            EXPECT_EQ(result.files[0].warnings, firstWarnings) << layout;
        }
        ASSERT_TRUE(accounts.KontoExists(1930)) << layout;
        ASSERT_TRUE(accounts.KontoExists(3010)) << layout;
        EXPECT_EQ(accounts.FindKonto(1930)->m_namn, "Företagskonto") << layout;
        EXPECT_EQ(accounts.FindKonto(3010)->m_namn, "Försäljning \"inrikes\"") << layout;
        long long total = 0;
        for (int i = 1; i <= l.vouchers; ++i)
            total += OreOf(i);
        EXPECT_EQ(Amount(accounts.FindKonto(1930)->m_bokfSaldo), KronorText(total)) << layout;
        EXPECT_EQ(Amount(accounts.FindKonto(3010)->m_bokfSaldo), "-" + KronorText(total)) << layout;
        ASSERT_EQ(imported.GetCount(), l.vouchers) << layout;
        const std::string described = Described(imported);
        const std::string& wanted = l.vouchers == kVouchers ? expected : expectedMany;
        if (described != wanted)
        {
            size_t at = 0;
            while (at < described.size() && at < wanted.size() && described[at] == wanted[at])
                ++at;
            const size_t line = wanted.rfind('\n', at) == std::string::npos ? 0 : wanted.rfind('\n', at) + 1;
            FAIL() << layout << ": first difference in\n"
                   << described.substr(line, described.find('\n', line) - line) << "\nexpected\n"
                   << wanted.substr(line, wanted.find('\n', line) - line);
        }
    }
    // The lines broken inside quotes are joined and named, each by its line.
    EXPECT_NE(firstWarnings.find("fortsätter på nästa rad"), std::string::npos) << firstWarnings;
    std::filesystem::remove(path);
}
