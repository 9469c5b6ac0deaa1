/*
 * Prints vouchers with their rows, taken from the ledger or from the closing's transactions
 * depending on the voucher list flag. RegisterVoucherListPrinting installs a factory for each of
 * the two reports; when run, it asks the function given to SetVoucherListSource for the data and
 * pairs a printable with its options. Printing enters through PrintContentsWithSettings or
 * PrintContents and ends up in PrintWithOptions, which stores the flag that OnPageTop reads for
 * its title.
 */
#include "report/print/vouchers/verifikations_lista.h"

#include "accounts/konto_hanterare.h"
#include "transactions/vouchers/trans.h"
#include "transactions/vouchers/trans_hanterare.h"
#include "print/line_print.h"
#include "util/value/num.h"
#include "util/value/num_text.h"
#include "util/value/num_types.h"

#include <algorithm>

namespace
{
constexpr int kSwiss = 0x20;

// A bound is absent when it is 0 and empty.
bool HasBound(const CDInt& bound) { return !(bound.GetValue() == 0 && bound.GetState() == VALUESTATE_EMPTY); }

// Encodes code points up to U+FFFF as one to three bytes of UTF-8: a comma stays one byte, while
// the no-break space U+00A0 becomes C2 A0.
std::string Utf8Of(char32_t c)
{
    std::string out;
    if (c < 0x80)
        out += static_cast<char>(c);
    else if (c < 0x800)
    {
        out += static_cast<char>(0xc0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3f));
    }
    else
    {
        out += static_cast<char>(0xe0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (c & 0x3f));
    }
    return out;
}
} // namespace

// An invalid amount shows as "#" and an empty one as blank, so the unused side of a row stays
// clear.
std::string VoucherListAmountText(const CNum& amount)
{
    if (amount.IsInvalid())
        return "#";
    if (amount.IsEmpty())
        return std::string();
    CNum2 two;
    two.Assign(amount, false, 2);
    char buffer[kNumDigitTextCapacity] = {};
    const int length = two.ToDigitText(buffer, GetDecimalSign(), GetThousandSep());
    // A negative length would turn into a huge size in the cast, so it is raised to 0.
    std::string text(buffer, static_cast<std::size_t>(std::max(0, length)));
    // Always two decimals.
    const std::string sign = Utf8Of(GetDecimalSign());
    // With a decimal comma, "12" becomes "12,00" and "12,5" becomes "12,50", while "12,50" is left
    // as it is. The sign's own size is subtracted because it can take more than one byte.
    const std::size_t at = text.rfind(sign);
    if (at == std::string::npos)
        text += sign + "00";
    else if (text.size() - at - sign.size() == 1)
        text += "0";
    return text;
}

// The size is kept between 6 and 32 whatever the source says; the page heading and the wrapped
// comments use the same limits.
void CVerifikationsLista::Font(bool italic)
{
    SetFont(m_source.fontFace.c_str(), kSwiss, std::clamp(m_source.bodySize, 6, 32), false, italic);
}

// The cast gives null for missing settings or settings of another type, and printing then goes on
// with default options.
int CVerifikationsLista::PrintContentsWithSettings(CPrintInfoStruct* settings)
{
    if (auto* options = dynamic_cast<CVerListPrintInfoStruct*>(settings))
        return PrintWithOptions(*options);
    return PrintContents(0);
}

// Carries the current flag into the default options, since PrintWithOptions would otherwise
// overwrite it.
int CVerifikationsLista::PrintContents(unsigned)
{
    CVerListPrintInfoStruct options;
    options.IsVoucherList = m_voucherList;
    return PrintWithOptions(options);
}

int CVerifikationsLista::OnPageTop(int, int pageInGroup)
{
    // Multiplies before dividing, as these are whole numbers: body size 11 gives a heading of 13.
    SetFont(m_source.fontFace.c_str(), kSwiss, std::clamp(m_source.bodySize, 6, 32) * 12 / 10, true);
    PrintAt(0, m_voucherList ? "Verifikationslista" : "Bokföringsorder", 0);
    if (!m_source.companyName.empty())
        PrintCentered(0, 100, m_source.companyName, 0);
    // The page number within the group counts from 0, so the first page shows "Sida 1".
    PrintRight(100, "Sida " + std::to_string(pageInGroup + 1), 0);
    NewLine(100);
    Font();
    NewLine(100);
    PrintAt(0, "Verifikationsdatum: " + m_source.voucherDate, 1);
    NewLine(50);
    PrintAt(0, "Vernr", 0);
    PrintAt(10, "Datum/Konto", 0);
    PrintAt(24, "Text", 0);
    // The positions 54, 67, 75, 89 and 100, and the conditions on the optional columns, must agree
    // with those used for the rows in PrintWithOptions.
    if (m_source.resultUnits)
        PrintAt(54, "Re", 0);
    if (m_source.projects)
        PrintAt(67, "Projekt", 0);
    if (m_source.subAccounts)
        PrintAt(75, "Sub", 0);
    PrintRight(89, "Debet", 0);
    PrintRight(100, "Kredit", 0);
    NewLine(100);
    return 1;
}

int CVerifikationsLista::OnPageBottom(int, int)
{
    Font();
    PrintAt(50, "Attest", 0);
    PrintAt(75, "Datum", 0);
    return 1;
}

int CVerifikationsLista::PrintWithOptions(const CVerListPrintInfoStruct& options)
{
    StartPageGroup();
    // Must be set before the store is chosen below, and before a page heading that is to show the
    // right title.
    m_voucherList = options.IsVoucherList;
    NeedLines(100);
    const CTransHanterare* store = m_voucherList ? m_source.ledger : m_source.closing;
    Font();
    // Without a store the page is still ended and the call returns 1, as after a normal run.
    if (!store)
    {
        RequestPageBreak();
        return 1;
    }
    // Taken from the store itself and not from the voucher list flag; it decides below which
    // entries are skipped.
    const bool closingStore = !store->IsImported();
    // A range applies only when both ends are given. With just one of them, no voucher is left out
    // because of its number.
    const bool ranged = options.SelectionKind == 1 ? HasBound(options.IntFrom) && HasBound(options.IntTo)
                        : options.SelectionKind == 2 ? HasBound(options.ExtFrom) && HasBound(options.ExtTo)
                                                     : false;
    const int from = options.SelectionKind == 1 ? options.IntFrom.GetValue() : options.ExtFrom.GetValue();
    const int to = options.SelectionKind == 1 ? options.IntTo.GetValue() : options.ExtTo.GetValue();
    for (int i = 0; i < store->GetCount(); ++i)
    {
        const CTrans* trans = store->GetTransAt(i);
        if (!trans)
            continue;
        if (closingStore && !trans->stored)
            continue;
        // Skips entries with no date, comment or rows; a text alone does not make one print.
        if (!trans->date.HasValue() && trans->comment.empty() && trans->GetRowCount() == 0)
            continue;
        const bool internal = closingStore;
        // Kind 1 accepts only a store that is not imported and kind 2 only an imported one, so a
        // kind that does not fit the store prints no vouchers.
        if ((options.SelectionKind == 1 && !internal) || (options.SelectionKind == 2 && internal))
            continue;
        // Both ends are included: 5 to 7 prints the numbers 5, 6 and 7.
        if (ranged && (trans->number < from || trans->number > to))
            continue;

        // Asking for 100 lines instead of 6 is what gives each voucher its own page.
        NeedLines(options.OnePerPage ? 100 : 6);
        DrawHorizontalLine(0, 100, 0);
        NewLine(100);
        PrintAt(0, trans->FormatVerNr(), 0);
        PrintAt(10, trans->date.ToText(2, '-'), 0);
        PrintAt(24, trans->text, 0);
        NewLine(100);
        for (const auto& row : trans->Rows())
        {
            if (row.kind == CTransRad::kAdded || row.kind == CTransRad::kRemoved)
            {
                // A rule below the row's line; the output position stays.
                CLinePrint* engine = GetEngine();
                if (engine)
                {
                    // NewLine moves the position, so it is saved here and put back after the rule
                    // is drawn; otherwise the row's text would land lower down. A removed row
                    // moves 50 instead of 100, which places its rule higher than that of an added
                    // row.
                    const int x = engine->GetX();
                    const int y = engine->GetY();
                    NewLine(row.kind == CTransRad::kRemoved ? 50 : 100);
                    DrawHorizontalLine(10, 100, 0);
                    engine->SetX(x);
                    engine->SetY(y);
                }
            }
            PrintAt(10, std::to_string(row.account), 0);
            PrintAt(20, m_source.accounts ? m_source.accounts->GetKontoNamn(row.account) : std::string(), 0);
            if (m_source.resultUnits)
                PrintAt(54, row.resultUnit, 0);
            if (m_source.projects)
                PrintAt(67, row.project, 0);
            if (m_source.subAccounts)
                PrintAt(75, row.subAccount, 0);
            PrintRight(89, VoucherListAmountText(row.debit), 0);
            PrintRight(100, VoucherListAmountText(row.credit), 0);
            if (!row.transText.empty())
            {
                NewLine(100);
                Font(true);
                PrintAt(17, row.transText, 0);
                // Goes back to upright text, or the following rows would be italic too.
                Font();
            }
            NewLine(100);
        }
        if (!trans->comment.empty())
        {
            NewLine(100);
            PrintWrappedText(trans->comment, m_source.fontFace.c_str(), std::clamp(m_source.bodySize, 6, 32), 0, 100);
            NewLine(100);
        }
    }
    RequestPageBreak();
    return 1;
}

namespace
{
// The function is held in a local static, so it exists from the first call, even if that comes
// during the start-up of other globals.
VoucherListSourceFn& ListSource()
{
    static VoucherListSourceFn source;
    return source;
}
} // namespace

void SetVoucherListSource(VoucherListSourceFn source) { ListSource() = std::move(source); }

// Returns false without calling anything when no source has been set.
bool GetVoucherListSource(CVoucherListSource& out) { return ListSource() && ListSource()(out); }

// The selection, the numbers and the one-per-page choice are copied only for closing transactions;
// the voucher list keeps the default options.
CVerListPrintInfoStruct VoucherListOptions(const PrintOptionSet& options, bool voucherList)
{
    CVerListPrintInfoStruct out;
    out.IsVoucherList = voucherList ? 1 : 0;
    if (!voucherList)
    {
        const CBokForPrintInfoData& record = options.Transaktioner;
        out.SelectionKind = record.Urval.GetValue();
        out.OnePerPage = record.EnPerSida.GetValue();
        out.IntFrom = record.IntFrom;
        out.IntTo = record.IntTo;
        out.ExtFrom = record.ExtFrom;
        out.ExtTo = record.ExtTo;
    }
    return out;
}

void RegisterVoucherListPrinting(CPrintRunRegistry& registry)
{
    // The inner function captures the flag by value, because it is called long after this factory
    // has returned.
    auto factory = [](bool voucherList) {
        return [voucherList](const PrintOptionSet& options, const CPrintRunRow& row) {
            std::vector<CPrintRunPart> parts;
            CPrintRunPart part;
            part.title = row.title;
            CVoucherListSource source;
            // A part with a title but no printable is returned, so the report is reported by name
            // and not silently dropped.
            if (!ListSource() || !ListSource()(source))
            {
                // Named among the missing parts.
                parts.push_back(std::move(part));
                return parts;
            }
            part.printable = std::make_unique<CVerifikationsLista>(source);
            part.printInfo = std::make_unique<CVerListPrintInfoStruct>(VoucherListOptions(options, voucherList));
            part.ownPageHeader = true;
            parts.push_back(std::move(part));
            return parts;
        };
    };
    registry.Register(EPrintReport::VoucherList, factory(true));
    registry.Register(EPrintReport::ClosingTransactions, factory(false));
}
