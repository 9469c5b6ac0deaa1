/*
 * Walks a report with visitors that bring older headings and tables up to date, and can shift
 * table values one fiscal year back. ConvertReportAfterOpen picks the conversions by file version
 * and runs them in a fixed order, since some replace the data document that the next ones work on.
 * The visitors do their work in VisitRub or VisitTabell, and VisitRub hands the heading to the
 * base class so that the walk goes on. The year shift has its own entry, ShiftReportYear, and
 * depends on no file version.
 */
#include "report/convert/rep_convert.h"

#include "report/ctrl/report_ctrl.h"
#include "report/ctrl/report_ctrl_strings.h"
#include "report/definition/rep_visitor_data.h"
#include "report/model/rep_tabell.h"
#include "report/model/report_closing.h"
#include "report/print/cell_number_text.h"
#include "report/values/report_formula.h"
#include "util/file/message_box.h"
#include "util/file/sie_file.h"
#include "util/value/char_case.h"
#include "util/value/format.h"
#include "util/value/res_string.h"
#include "util/value/str_util.h"

namespace
{
constexpr int kStrCannotRead = 20767;
constexpr int kStrRefusedCells = 20768;

struct CNoteRename
{
    const char* docId;
    const char* oldName;
    const char* newName;
    const char* english;
};

// A row applies when both the document id and the old text match, so a heading with the same name
// under another id keeps its name.
const CNoteRename kNoteRenames[] = {
    {"S2010", "Upplysningar till balansräkning", "Noter till balansräkning", "Notes to the Balance Sheet"},
    {"S1000", "Upplysningar till resultaträkning", "Noter till resultaträkning", "Notes to the Income Statement"},
    {"S0720", "Tilläggsupplysningar", "Noter", "Notes"},
};

constexpr const char* kSignatureDocId = "UndertecknandeForetradareRevisionspateckningAbstract";

// The length test must come first: with a text shorter than the suffix, the unsigned subtraction
// would wrap around and substr would throw.
bool EndsWithNoCase(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() && TextEqualsNoCase(text.substr(text.size() - suffix.size()), suffix);
}
} // namespace

// ---- Document ids ------------------------------------------------------------

CRepVisitorConvertDocId::CRepVisitorConvertDocId(const std::string& path) : m_path(path) { LoadDocIdTable(); }

// Fills the map from heading name to document id. If the file cannot be read the user is warned
// and the map stays empty, so the walk changes no ids. A name that occurs twice keeps the id of
// its later line.
void CRepVisitorConvertDocId::LoadDocIdTable()
{
    CSieFile file(true);
    if (!file.OpenRead(m_path))
    {
        PMessageBoxWarning(FormatResArgs(kStrCannotRead, m_path), std::string("OK"));
        return;
    }
    std::string line;
    while (file.ReadLine(line))
    {
        if (CSieFile::GetItemIndex(line, "ID") != 0)
            continue;
        // Field 2 is passed over. Lines without an id or a name are dropped, so the map never
        // holds an empty id.
        const std::string id = CSieFile::GetField(line, 1);
        const std::string name = TrimWhite(CSieFile::GetField(line, 3));
        if (!id.empty() && !name.empty())
            m_map[name] = id;
    }
    file.CloseFile();
}

// The name is trimmed like the table's keys, but the lookup is otherwise exact: a difference in
// case alone means no match, unlike the note renames below.
void CRepVisitorConvertDocId::VisitRub(CReportRub& heading)
{
    auto it = m_map.find(TrimWhite(heading.GetName()));
    if (it != m_map.end())
        ApplyDocumentIdRule(heading, it->second);
    CRepVisitorAllData::VisitRub(heading);
}

// Asks for the highest number again at each heading rather than counting itself. If the highest is
// 7, the heading gets "E8". Headings that already have an id are left alone.
void CRepVisitorConvertDocId2::VisitRub(CReportRub& heading)
{
    if (m_ctrl && heading.GetDocId().empty() && heading.GetNoteFlag())
        ApplyDocumentIdRule(heading, "E" + std::to_string(m_ctrl->GetMaxOwnDocumentNumber() + 1));
    CRepVisitorAllData::VisitRub(heading);
}

// ---- Note heading names --------------------------------------------------------

void CRepVisitorConvertYear2UpdateNames::VisitRub(CReportRub& heading)
{
    // An unknown closing year (0) passes here, and an unknown previous year passes the test below
    // as it is under 2015. So 2016 after 2015 renames, 2017 after 2016 does not, and 0 with 0
    // does.
    const bool closingYearOk = m_closingStartYear == 0 || m_closingStartYear >= 2016;
    if (CurrentReportRegime() == 2 && closingYearOk && m_previousStartYear <= 2015)
    {
        for (const CNoteRename& row : kNoteRenames)
        {
            if (TextEqualsNoCase(heading.GetDocId(), row.docId) && TextEqualsNoCase(heading.GetName(), row.oldName))
            {
                heading.SetName(row.newName);
                heading.SetModified();
                heading.SetSwedishText(row.newName);
                heading.SetModified();
                heading.SetEnglishText(row.english);
                heading.SetModified();
                // Tells RenameAndReload that the report has to be saved and read again.
                m_changed = true;
            }
        }
    }
    CRepVisitorAllData::VisitRub(heading);
}

// Recognizes the heading by its Swedish text being equal to the row's English one. The heading's
// name is neither tested nor changed, and the fiscal years play no part.
void CRepVisitorConvertYear2UpdateNamesVERSION148::VisitRub(CReportRub& heading)
{
    if (CurrentReportRegime() == 2)
    {
        for (const CNoteRename& row : kNoteRenames)
        {
            if (TextEqualsNoCase(heading.GetDocId(), row.docId) &&
                TextEqualsNoCase(heading.GetSwedishText(), row.english))
            {
                heading.SetSwedishText(row.newName);
                heading.SetModified();
                heading.SetEnglishText(row.english);
                heading.SetModified();
                m_changed = true;
            }
        }
    }
    CRepVisitorAllData::VisitRub(heading);
}

// ---- Signatures --------------------------------------------------------------------

void CRepVisitorConvertUnderskrift20211231::VisitRub(CReportRub& heading)
{
    // HasActiveAlt is tested first because the active alternative is used below without a null
    // check.
    if (heading.HasActiveAlt() &&
        (TextEqualsNoCase(heading.GetDocId(), kSignatureDocId) || TextEqualsNoCase(heading.GetDocId(), "S1880")))
    {
        CReportAlt* active = heading.GetActiveAlt();
        const std::string name = active->GetName();
        if (EndsWithNoCase(name, "2021-12-31->"))
        {
            std::string cut = name;
            const std::string marker = " 2021-12-31->";
            // Cuts the marker together with the space before it, wherever it occurs: "Text
            // 2021-12-31->" becomes "Text". The loop ends because each erase shortens the string.
            for (size_t at = FindNoCase(cut, marker); at != std::string::npos; at = FindNoCase(cut, marker))
                cut.erase(at, marker.size());
            active->SetName(cut);
            active->SetModified();
        }
        else
            heading.SelectAlternativeByName(name);
    }
    CRepVisitorAllData::VisitRub(heading);
}

void CRepVisitorConvertUnderskrift20240731::VisitRub(CReportRub& heading)
{
    // Set anew at each heading, so a signature heading without a table cannot pass its mark on to
    // a later heading's table. It must be set before the base call for VisitTabell to see it
    // during that walk.
    m_signatureTable = heading.HasActiveAlt() && TextEqualsNoCase(heading.GetDocId(), kSignatureDocId);
    CRepVisitorAllData::VisitRub(heading);
}

void CRepVisitorConvertUnderskrift20240731::VisitTabell(CRepTabell& table)
{
    if (!m_signatureTable)
        return;
    // Cleared before the other tests, so just the first table after the signature heading is
    // considered, even when that table turns out not to fit.
    m_signatureTable = false;
    CRepTabellRad* row = table.GetRow(1);
    if (!row)
        return;
    // Only a row of exactly two cells is filled up. A row of three stays as it is and then fails
    // the test for four cells below.
    if (table.GetColumnCount() == 4 && row->GetCellCount() == 2)
    {
        row->AppendCell(std::make_unique<CRepTabellCell>());
        row->AppendCell(std::make_unique<CRepTabellCell>());
        row->SetModified();
    }
    // The count guards the access to cell 3. Testing for the date name as well keeps a table that
    // already has it from being marked as modified.
    if (row->GetCellCount() >= 4 &&
        TextEqualsNoCase(row->GetCell(0)->elementName, GetReportClosing().GetSigningPlaceElementName()) &&
        !TextEqualsNoCase(row->GetCell(3)->elementName, "UndertecknandeArsredovisningDatum"))
    {
        row->GetCell(3)->elementName = "UndertecknandeArsredovisningDatum";
        // The new element name is a change of the report: it must be saved.
        table.SetModified();
    }
}

// ---- Year shift ----------------------------------------------------------------------

void CRepVisitorConvertYear2::VisitRub(CReportRub& heading)
{
    heading.m_status = 0;
    CRepVisitorAllData::VisitRub(heading);
}

// The text after "//" is taken first because the shift treats a cell with "#" as a formula. "#x //
// 5" is cut to the plain value 5 and moves as such; in the other order it would be evaluated.
void CRepVisitorConvertYear2::VisitTabell(CRepTabell& table)
{
    TakeTextAfterDoubleSlash(table);
    ShiftYearColumns(table);
}

// Writes a cell and counts refusals. Text that is already there needs no write, and a position
// without a cell, as in a short row, is not counted as a refusal.
void CRepVisitorConvertYear2::SetText(CRepTabell& table, int i, int j, const std::string& text)
{
    if (table.GetCellText(i, j) == text)
        return;
    if (!table.SetCellText(i, j, text) && table.GetCell(i, j))
        ++m_refused;
}

// Replaces a cell's text by what follows its first "//": "12 // 34" becomes "34", while "12 //"
// stays as it is because nothing follows.
void CRepVisitorConvertYear2::TakeTextAfterDoubleSlash(CRepTabell& table)
{
    for (int i = 0; i < table.GetColumnCount(); ++i)
    {
        for (int j = 0; j < table.GetRowCount(); ++j)
        {
            const std::string text = table.GetCellText(i, j);
            const size_t at = text.find("//");
            if (at == std::string::npos)
                continue;
            size_t start = at + 2;
            // The cast is needed because isspace is undefined for negative values, which a plain
            // char can have for Swedish letters.
            while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start])))
                ++start;
            const std::string after = text.substr(start);
            if (!after.empty())
                table.SetCellText(i, j, after);
        }
    }
}

// Finds the next column of a year at or after start, or -1. The offset runs from 0 for the current
// year to -4, and its negative is the index in the table: -1 gives "Föregående". Callers go on
// from the last hit plus one to reach further columns of the same year.
int CRepVisitorConvertYear2::FindPeriodColumn(const CRepTabell& table, int start, int yearOffset)
{
    static const char* const kPeriods[] = {"Aktuellt", "Föregående", "FFöregående", "FFFöregående", "FFFFöregående"};
    if (yearOffset > 0 || yearOffset < -4)
        return -1;
    const std::string period = kPeriods[-yearOffset];
    for (int i = start < 0 ? 0 : start; i < table.GetColumnCount(); ++i)
    {
        if (TrimWhite(table.GetColumnPeriod(i)) == period)
            return i;
    }
    return -1;
}

// Moves one column row by row. An empty source empties the target unless that holds a formula. A
// plain value moves, even over a formula. A source formula stays for the new year and leaves its
// evaluated value in the target, but if both cells hold formulas nothing changes.
void CRepVisitorConvertYear2::MoveColumnValues(CRepTabell& table, int source, int target)
{
    if (source == -1 || target == -1 || source == target)
        return;
    for (int j = 0; j < table.GetRowCount(); ++j)
    {
        const std::string r = table.GetCellText(source, j);
        const std::string s = table.GetCellText(target, j);
        const bool rFormula = r.find('#') != std::string::npos;
        const bool sFormula = s.find('#') != std::string::npos;
        if (r.empty())
        {
            if (!sFormula)
                SetText(table, target, j, std::string());
        }
        else if (!rFormula)
        {
            SetText(table, source, j, std::string());
            SetText(table, target, j, r);
        }
        else if (!sFormula)
        {
            std::string v = r;
            // Asked before the evaluation, which overwrites v in place.
            const bool picture = IsPictureReference(v);
            GetReportFormulaEvaluator().EvaluateInPlace(v, m_fields);
            const int type = table.GetCellType(source, j);
            if (type != RepType::kText && type != RepType::kNumberText)
                v = FormatCellNumberText(v);
            // A zero result is stored as an empty cell, whatever the cell type.
            if (v == "0")
                v.clear();
            SetText(table, target, j, v);
            // A picture reference does not stay behind as other formulas do.
            if (picture)
                SetText(table, source, j, std::string());
        }
    }
}

// Empties the plain values of the current year's columns, however many there are, and keeps cells
// with "#" so that they can be evaluated for the new year.
void CRepVisitorConvertYear2::ClearPlainCurrentYearValues(CRepTabell& table)
{
    for (int i = FindPeriodColumn(table, 0, 0); i != -1; i = FindPeriodColumn(table, i + 1, 0))
    {
        for (int j = 0; j < table.GetRowCount(); ++j)
        {
            const std::string text = table.GetCellText(i, j);
            if (!text.empty() && text.find('#') == std::string::npos)
                table.SetCellText(i, j, std::string());
        }
    }
}

void CRepVisitorConvertYear2::ShiftYearColumns(CRepTabell& table)
{
    // The oldest years go first. With the current year first, its values would land in the
    // previous year's column and then be carried on by the following passes into the oldest one.
    static const int kPasses[4][2] = {{-3, -4}, {-2, -3}, {-1, -2}, {0, -1}};
    int last = -1;
    for (const auto& pass : kPasses)
    {
        int s = 0;
        int t = 0;
        for (;;)
        {
            // Columns are paired by their order. With Aktuellt, Föregående, Aktuellt, Föregående
            // in columns 0 to 3, the last pass moves 0 to 1 and then 2 to 3, and stops when either
            // search finds nothing more.
            s = FindPeriodColumn(table, s, pass[0]);
            t = FindPeriodColumn(table, t, pass[1]);
            last = t;
            if (s == -1 || t == -1)
                break;
            MoveColumnValues(table, s, t);
            ++s;
            ++t;
        }
    }
    // After the last pass, last is -1 or a previous-year column left without a partner, which the
    // second test then finds. So this clears a table that has a current year but neither of the
    // two years before it: its values had no column to move to.
    if (FindPeriodColumn(table, last, 0) != -1 && FindPeriodColumn(table, last, -1) == -1 &&
        FindPeriodColumn(table, 0, -2) == -1)
        ClearPlainCurrentYearValues(table);
    const std::string& period = table.GetPeriod();
    // For a table that has a period of its own, cells that parse as a number are emptied from
    // column 1 on, after the shift. Column 0 and texts that are not numbers stay.
    if (period == "0" || period == "-1")
    {
        for (int j = 0; j < table.GetRowCount(); ++j)
        {
            for (int i = 1; i < table.GetColumnCount(); ++i)
            {
                const std::string text = table.GetCellText(i, j);
                if (text.empty())
                    continue;
                CNum2 amount;
                amount.Parse(text, kNumSepLocale, kNumSepLocale);
                if (!amount.IsInvalid())
                    table.SetCellText(i, j, std::string());
            }
        }
    }
}

// Returns 0 both when there is no data document and when no cell refused its text. The message
// comes after the whole walk, so the user sees one total.
int ShiftReportYear(CReportCtrl& ctrl)
{
    CReportDoc* data = ctrl.GetDataDoc();
    if (!data)
        return 0;
    CRepVisitorConvertYear2 visitor(ctrl.RefreshFieldManager());
    visitor.VisitDoc(*data);
    if (visitor.GetRefusedCount() > 0)
        PMessageBoxWarning(FormatResArgs(kStrRefusedCells, visitor.GetRefusedCount()), std::string("OK"));
    return visitor.GetRefusedCount();
}

// ---- The open road ---------------------------------------------------------------------

namespace
{
template <class TVisitor>
void RenameAndReload(CReportCtrl& ctrl, TVisitor& visitor)
{
    visitor.VisitCtrl(ctrl);
    if (!visitor.m_changed)
        return;
    // The save must come before DeleteData, or the new names would be gone when the report is
    // opened again. Afterwards pointers into the former data document must not be used.
    if (ctrl.IsDataModified())
        ctrl.SaveDataIfModified();
    ctrl.DeleteData();
    ctrl.OpenReportData();
}
} // namespace

// A version can pass many of these tests. Version 50 runs both AktAr2Ar steps, both document id
// visitors, the translation, the renames and both signature conversions, while version 148 runs
// the repair of the texts and the signature conversions.
void ConvertReportAfterOpen(CReportCtrl& ctrl, int v, bool opened, int closingStartYear, int previousStartYear,
                            const CReportConversionSteps& steps)
{
    // Steps may be left unset, and calling an empty std::function would throw.
    auto run = [&](const std::function<void(CReportCtrl&)>& step) {
        if (step)
            step(ctrl);
    };
    if (opened && ctrl.GetDataDoc())
    {
        if (v < 55)
            run(steps.updateAktAr2Ar);
        if (v < 57)
            run(steps.updateAktAr2ArSpecial);
        if (v <= 35)
            run(steps.updateVersion);
        // The data document is asked for again because the steps above get the controller and may
        // have replaced it.
        if (v <= 55 && ctrl.GetLocations() && ctrl.GetDataDoc())
        {
            CRepVisitorConvertDocId visitor(ctrl.GetLocations()->GetTemplateFilePath("ARKONVID.MAL"));
            visitor.VisitDoc(*ctrl.GetDataDoc());
        }
        // Runs after the ids from the template file, so that own "E" numbers go just to note
        // headings that got none there.
        if (v <= 67 && ctrl.GetDataDoc())
        {
            CRepVisitorConvertDocId2 visitor(&ctrl);
            visitor.VisitDoc(*ctrl.GetDataDoc());
        }
        if (v <= 132)
            run(steps.translateTexts);
        if (v < 148)
        {
            CRepVisitorConvertYear2UpdateNames visitor(closingStartYear, previousStartYear);
            RenameAndReload(ctrl, visitor);
        }
        if (v == 148)
        {
            CRepVisitorConvertYear2UpdateNamesVERSION148 visitor;
            RenameAndReload(ctrl, visitor);
        }
    }
    // From here on the steps run even if the report was not opened.
    if (v < 46)
        run(steps.updateColumnWidths);
    // Comes before the table conversion below, because it can select the alternative anew, which
    // could undo a change already made to its table.
    if (v < 246)
    {
        CRepVisitorConvertUnderskrift20211231 visitor;
        visitor.VisitCtrl(ctrl);
    }
    if (v < 251)
    {
        CRepVisitorConvertUnderskrift20240731 visitor;
        visitor.VisitCtrl(ctrl);
    }
}
