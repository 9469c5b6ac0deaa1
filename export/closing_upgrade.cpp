/*
 * Supports the opening of older closings with three independent helpers: a visitor that detects an
 * old notes structure, a refresh of account SRU codes from a mapping table, and the reading and
 * writing of numbers in block records. The reader knows both the 30-byte form and the counted
 * text, while the writer knows just the text, so a record written here must be read back with
 * version 9 or later.
 */
#include "export/closing_upgrade.h"

#include <cstring>

#include "accounts/konto_hanterare.h"
#include "accounts/kopplings_tabell_data.h"
#include "blocks/blk_io.h"
#include "report/model/report_rub.h"
#include "util/value/char_case.h"
#include "util/value/num.h"

void CRepVisitorHasNonDigitalAR::VisitRub(CReportRub& heading)
{
    // The flags are set and never cleared, so the order of headings does not matter, but a visitor
    // object must not be reused for a second report.
    CRepVisitorAllData::VisitRub(heading);
    // A heading's element name is its document id.
    const std::string& text = heading.GetName();
    const std::string& element = heading.GetDocId();
    if ((TextEqualsNoCase(text, "Noter till balansräkning") || TextEqualsNoCase(text, "Upplysningar till balansräkning")) &&
        TextEqualsNoCase(element, "s2010"))
        m_oldNotes = true;
    if (TextEqualsNoCase(text, "Noter") && TextEqualsNoCase(element, "NoterAbstract"))
        m_digitalNotes = true;
}

int RefreshAccountSruCodes(CKontoHanterare& accounts, const CKopplingsTabellData* table)
{
    if (!table)
        return 0;
    int changed = 0;
    for (int i = 0; i < accounts.GetKontoCount(); ++i)
    {
        CKonto* konto = accounts.GetKontoAt(i);
        if (!konto || konto->m_nummer == 0)
            continue;
        // The four codes are kept for comparison, so an account counts once however many of them
        // differ, and not at all when the table gives the same codes again.
        const int before[4] = {konto->m_faltkod1, konto->m_faltkod2, konto->m_faltkod1Kredit, konto->m_faltkod2Kredit};
        table->GetBaskontoSru(konto->m_baskonto, konto->m_faltkod1, konto->m_faltkod2);
        table->GetBaskontoSru(konto->m_baskontoKredit, konto->m_faltkod1Kredit, konto->m_faltkod2Kredit);
        const int after[4] = {konto->m_faltkod1, konto->m_faltkod2, konto->m_faltkod1Kredit, konto->m_faltkod2Kredit};
        if (std::memcmp(before, after, sizeof before) != 0)
            ++changed;
    }
    return changed;
}

bool ReadVersionedNumber(CBlkReader& in, CNum& number, int version)
{
    if (version >= 9)
    {
        const std::string text = in.CountedText();
        if (!in.Ok())
        {
            number.SetInvalid();
            return false;
        }
        if (text.empty())
        {
            number.SetEmpty();
            return true;
        }
        if (text == "#")
        {
            // "#" is a readable record holding an invalid number, hence true: the result tells
            // whether the record could be read, not whether the number has a value.
            number.SetInvalid();
            return true;
        }
        // Exactly what the writer writes: '.' decimals, no grouping.
        if (!number.Parse(text, '.', kNumSepNone) || !number.IsValue())
        {
            number.SetInvalid();
            return false;
        }
        return true;
    }
    std::uint8_t bytes[30] = {};
    if (!in.Read(bytes, sizeof bytes))
    {
        number.SetInvalid();
        return false;
    }
    std::int64_t raw = 0;
    // Little-endian, highest byte first into the shift: 40 42 0F followed by zeros gives 0x0F4240
    // = 1000000 millionths, that is 1. Shifting unsigned keeps the bits of negative amounts
    // intact.
    for (int b = 7; b >= 0; --b)
        raw = static_cast<std::int64_t>((static_cast<std::uint64_t>(raw) << 8) | bytes[4 + b]);
    const std::uint32_t state = static_cast<std::uint32_t>(bytes[12]) | (static_cast<std::uint32_t>(bytes[13]) << 8) |
                                (static_cast<std::uint32_t>(bytes[14]) << 16) |
                                (static_cast<std::uint32_t>(bytes[15]) << 24);
    // The raw amount counts only in state 0. States 1 and 2 are readable records without a value;
    // any other state, or an amount SetRaw refuses, fails the read.
    if (state == 1)
        number.SetInvalid();
    else if (state == 2)
        number.SetEmpty();
    else if (state != 0 || !number.SetRaw(raw, false, number.GetDecimals()))
    {
        number.SetInvalid();
        return false;
    }
    else
        number.OnValueChanged();
    return true;
}

void WriteNumberAsText(CBlkWriter& out, const CNum& number)
{
    out.CountedText(number.IsInvalid() ? "#" : number.IsEmpty() ? "" : number.FormatText(0, '.', kNumSepNone));
}
