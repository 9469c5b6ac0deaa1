/*
 * Binds, fills and recalculates two stock certificates that share their signature part and their
 * text and date lookup. A derived Attach binds its own cells, calls BindCommon, writes the default
 * texts if the block is new and ends with UpdateSecondSignature. Recalculate in the base checks
 * the account, runs the Compute hook, which does work only in 071, and then updates the second
 * signature. Cells are reached by id through parallel arrays, filled from the start at each
 * Attach.
 */
#include "blocks/tax/blk071_076.h"

#include <initializer_list>

const char* const CBlkStockCertificate::kSignatureLine = "________________________________________";

namespace
{
constexpr const char* kNameMark = "/Namn/";

std::string Joined(std::initializer_list<const char*> lines)
{
    std::string text;
    // A flag, not a test for empty text, so that an empty first line still gets its line break.
    // {"1.", "", "2."} becomes "1.", a blank line and "2.", with no break at the end.
    bool first = true;
    for (const char* line : lines)
    {
        if (!first)
            text += "\r\n";
        first = false;
        text += line;
    }
    return text;
}
} // namespace

// The id and the cell share one index, which is how Text finds the cell again. Callers must stay
// within the 40 places: 071 binds 26 texts and 076 seven.
void CBlkStockCertificate::BindText(int id, int max)
{
    m_textIds[m_textCount] = id;
    m_texts[m_textCount++].Bind(*this, id, 0, max);
}

// Works as BindText does, within 6 places; 071 binds three dates and 076 four.
void CBlkStockCertificate::BindDate(int id, int max)
{
    m_dateIds[m_dateCount] = id;
    m_dates[m_dateCount++].Bind(*this, id, max);
}

CBlkString& CBlkStockCertificate::Text(int id)
{
    for (int i = 0; i < m_textCount; ++i)
        if (m_textIds[i] == id)
            return m_texts[i];
    // An id that is not bound gets a shared text outside the block, so what is written there
    // reaches no cell of the certificate.
    static CBlkString none;
    return none;
}

CBlkDate& CBlkStockCertificate::Date(int id)
{
    for (int i = 0; i < m_dateCount; ++i)
        if (m_dateIds[i] == id)
            return m_dates[i];
    static CBlkDate none;
    return none;
}

// The caller must have set the counters to zero first, as the common texts take the next free
// places. The ids are kept in m_cells because UpdateSecondSignature needs them later.
void CBlkStockCertificate::BindCommon(const SCells& cells)
{
    m_cells = cells;
    m_two.Bind(*this, kTwoSignatures);
    BindText(kPoints, 99999999);
    BindText(kText, 99999999);
    for (int id : {cells.firstLine, cells.secondLine, cells.firstName, cells.secondName})
        BindText(id, 50);
    SetCellEditable(cells.firstLine, false);
}

void CBlkStockCertificate::WriteDefaultTexts(const std::string& points, const std::string& text)
{
    Text(kPoints).SetText(points);
    Text(kText).SetText(text);
}

void CBlkStockCertificate::UpdateSecondSignature()
{
    const bool two = m_two.Get();
    Text(m_cells.secondLine).SetText(two ? kSignatureLine : "");
    CBlkString& name = Text(m_cells.secondName);
    // The mark goes in only when the name is empty, so ticking the box again brings back a name
    // typed earlier.
    if (two && name.GetText().empty())
        name.SetText(kNameMark);
    SetCellEditable(m_cells.secondLine, false);
    // The name is kept while the box is cleared, neither shown nor printed.
    if (two)
        SetCellEditable(m_cells.secondName, true);
    else
        SetCellDrawn(m_cells.secondName, false);
    InvalidateCell(m_cells.secondLine);
    InvalidateCell(m_cells.secondName);
}

void CBlkStockCertificate::Recalculate(int calcKey, int cellId)
{
    // A full recalculation checks the account only if there is one, while a change in the account
    // cell is checked even when the cell was just emptied.
    if ((calcKey == 0 && cellId == 0 && !Account().IsEmpty() && Account().GetValue() != 0) || cellId == kCellAccount)
        CheckAccountCell(kCellAccount);
    Compute();
    UpdateSecondSignature();
}

// ---- 071 ------------------------------------------------------------------------

std::string CBlk071::DefaultPoints() { return Joined({"1.", "", "", "2.", "", "3.", "", "", "4.", "", "", "", "5."}); }

std::string CBlk071::DefaultText()
{
    return Joined({"att varje varupost upptagits till det lägsta av följande värden:",
                   "anskaffnings- eller verkligt värde,", "",
                   "att de i lagret ingående varorna ansetts vara de senast anskaffade eller tillverkade "
                   "(\"först-in-först-ut\"),",
                   "",
                   "att för varor, som åsatts försäljningspris eller som värderats efter annan än under punkt 1 "
                   "angiven metod,",
                   "grunderna för omräkning till anskaffningspris angivits i lagerspecifikationen,", "",
                   "att de varor, som av oss framställts eller bearbetats, upptagits till de direkta "
                   "tillverkningskostnaderna",
                   "(materialkostnader och arbetslöner) ökade med de indirekta kostnaderna och att för sistnämnda",
                   "kostnader grunderna för beräkning angivits i lagerspecifikationen,", "",
                   "att när varorna har värderats enligt alternativregeln värdet inte understiger 97% av det "
                   "samlade",
                   "anskaffningsvärdet."});
}

void CBlk071::Attach(CBlkCollection* collection, int index)
{
    CBlkData2::Attach(collection, index);
    // Both counters restart, so that a second Attach reuses the same places and does not run on
    // through the arrays.
    m_textCount = m_dateCount = 0;
    BindDate(99, 99999999);
    for (int id = 101; id <= 109; ++id)
        BindText(id, 50);
    for (int i = 0; i < kLines; ++i)
        BindText(1100 + i, 50);
    for (int id = 2001; id <= 2004; ++id)
        BindText(id, 99999999);
    BindDate(117, 99999999);
    BindText(119, 50);
    BindDate(118, 99999999);
    BindCommon({1502, 121, 1501, 120});
    for (int i = 0; i < kLines; ++i)
    {
        // One array holds it all: counted amounts at 0-5, deductions at 6-11, booked values at
        // 12-17 and the three sums at 18-20. Amount relies on the same layout.
        m_amounts[i].Bind(*this, Counted(i), 0, 99999999);
        m_amounts[kLines + i].Bind(*this, Deduction(i), 0, 99999999);
        m_amounts[2 * kLines + i].Bind(*this, Booked(i), 0, 99999999);
        // Booked values and sums are closed to typing because Compute overwrites them.
        SetCellEditable(Booked(i), false);
    }
    for (int k = 0; k < 3; ++k)
    {
        m_amounts[3 * kLines + k].Bind(*this, kSums[k], 0, 99999999);
        SetCellEditable(kSums[k], false);
    }
    // TakeNew answers true once after creation, so a certificate that is attached without being
    // new keeps its own texts. The defaults are found by id and must therefore follow the binding.
    if (TakeNew())
    {
        const std::pair<int, const char*> defaults[] = {
            {101, "Inventerat"}, {102, "lagervärde"}, {104, "Avdrag för"}, {105, "verklig"},
            {106, "inkurans"}, {107, "Bokfört"}, {108, "lagervärde"}, {1100, "Råvaror och förnödenheter"},
            {1101, "Varor under tillverkning"}, {1102, "Färdiga varor och handelsvaror"},
            {1501, kSignatureLine}, {120, "/Namn/"}};
        for (const auto& [id, text] : defaults)
            Text(id).SetText(text);
        WriteDefaultTexts(DefaultPoints(), DefaultText());
    }
    UpdateSecondSignature();
}

CNum& CBlk071::Amount(int id)
{
    for (int i = 0; i < kLines; ++i)
    {
        if (id == Counted(i))
            return m_amounts[i];
        if (id == Deduction(i))
            return m_amounts[kLines + i];
        if (id == Booked(i))
            return m_amounts[2 * kLines + i];
    }
    for (int k = 0; k < 3; ++k)
        if (id == kSums[k])
            return m_amounts[3 * kLines + k];
    // Marked invalid at each lookup, so that an unknown id does not pass for a zero amount.
    static CNum2 none;
    none.SetInvalidWithoutHook();
    return none;
}

void CBlk071::Compute()
{
    CNum2 sums[3];
    // The sums start empty, not at 0, so a column without amounts shows no sum.
    for (CNum2& sum : sums)
        sum.SetEmpty();
    const auto add = [](CNum2& sum, const CNum& n) {
        if (n.IsEmpty())
            return;
        // The first amount turns the empty sum into 0 before it is added.
        if (sum.IsEmpty())
            sum = CNum2(0);
        sum.Add(n, sum);
    };
    for (int i = 0; i < kLines; ++i)
    {
        CNum2 booked;
        Amount(Counted(i)).Subtract(Amount(Deduction(i)), booked);
        // A booked value of exactly 0 is left blank. Counted 1 000 less 30 gives 970, and 500 less
        // 500 gives an empty cell; the sums are then 1 500, 530 and 970.
        if (booked.IsValue() && booked.GetRaw() == 0)
            booked.SetEmpty();
        Amount(Booked(i)) = booked;
        add(sums[0], Amount(Counted(i)));
        add(sums[1], Amount(Deduction(i)));
        add(sums[2], Amount(Booked(i)));
    }
    for (int k = 0; k < 3; ++k)
        Amount(kSums[k]) = sums[k];
}

void CBlk071::Clear()
{
    CBlkData2::Clear();
    for (int id : {99, 117, 118})
        Date(id) = CPDate(EDateInit::Unset);
    for (int i = 0; i < kLines; ++i)
        for (int id : {Counted(i), Deduction(i), Booked(i)})
            Amount(id).SetEmpty();
    for (int id : kSums)
        Amount(id).SetEmpty();
    // Replaces any changes made to the declaration and its numbers with the standard wording.
    WriteDefaultTexts(DefaultPoints(), DefaultText());
    // If the box for two signatures is still ticked, the next recalculation puts the name mark
    // back in 121.
    for (int id : {119, 120, 121})
        Text(id).SetText("");
}

// ---- 076 ------------------------------------------------------------------------

std::string CBlk076::DefaultPoints()
{
    return Joined({"3.", "", "4.", "", "5.", "", "6.", "", "7."});
}

// Each paragraph is one line followed by a blank one, in step with "3." to "7." in DefaultPoints;
// changing the number of lines in one means changing the other.
std::string CBlk076::DefaultText()
{
    return Joined({"att de inventerade varorna är avsedda för omsättning eller förbrukning i rörelsen,", "",
                   "att vid inventeringen icke någon lagertillgång uppsåtligen undantagits,", "",
                   "att de i lagerspecifikationerna angivna kvantiteterna är riktigt upptagna,", "",
                   "att vederbörliga inventeringsintyg anskaffats för på annan ort lagrade varor samt", "",
                   "att hänsyn tagits till ankommande och utgående varor."});
}

void CBlk076::Attach(CBlkCollection* collection, int index)
{
    CBlkData2::Attach(collection, index);
    m_textCount = m_dateCount = 0;
    for (int id : {120, 130, 140})
        BindDate(id, 50);
    BindText(150, 50);
    BindDate(160, 99999999);
    // The order is that of SCells: second line, second name, first line, first name.
    BindCommon({180, 200, 170, 190});
    if (TakeNew())
    {
        Text(170).SetText(kSignatureLine);
        Text(190).SetText("/Namn/");
        WriteDefaultTexts(DefaultPoints(), DefaultText());
    }
    // Runs for new and stored certificates alike, since the second line's text and the name's
    // visibility follow from the box.
    UpdateSecondSignature();
}

void CBlk076::Clear()
{
    CBlkData2::Clear();
    Text(150).SetText("");
    Date(160) = CPDate(EDateInit::Unset);
    // Only the names are blanked here; the signature line in 170 is written when the block is
    // created and is not set again.
    for (int id : {190, 200})
        Text(id).SetText("");
    WriteDefaultTexts(DefaultPoints(), DefaultText());
    for (int id : {120, 140, 130})
        Date(id) = CPDate(EDateInit::Unset);
}
