/*
 * Prints the blocks whose layout is fixed in code: the cover, the opening sentence of the
 * directors' report, the signature blocks, the auditor's note and the adoption certificate. Text
 * comes from m_settings, from table cells and from placeholders such as "#Orgnr#", which Resolve
 * fills in, and m_swedish picks the language in most blocks. Blocks that stand in for a heading's
 * items first call PrintPendingHeading, so that the waiting title comes out above them. Signers
 * are set in two columns: the position is saved at the left one and returned to for the right one,
 * so the left signer of a pair has to be printed first.
 */
#include "report/model/rep_tabell.h"
#include "report/model/report_rub.h"
#include "report/print/visitor/rep_visitor_print.h"
#include "report/print/visitor/report_print_state.h"
#include "report/print/visitor/report_print_texts.h"
#include "util/value/char_case.h"
#include "util/value/str_util.h"
#include "util/value/utf8.h"

#include <algorithm>
#include <map>

namespace
{
constexpr int kSwiss = 32;
// Positions are in percent of the line. The left column spans 0 to 47 and the right one 53 to 100,
// which leaves a gap of 6 between the signature lines.
constexpr int kLeft = 0;
constexpr int kRight = 53;
constexpr int kColumnWidth = 47;

// The map sorts its keys with regard to case, so a lookup without regard to case has to scan. When
// two keys differ only in case, the first in map order wins. A missing key gives the same empty
// string as a key with an empty value, and callers treat the two alike.
std::string Field(const std::map<std::string, std::string>& values, const char* key)
{
    for (const auto& [k, v] : values)
        if (TextEqualsNoCase(k, key))
            return v;
    return std::string();
}
} // namespace

// The sizes are scaled from the first heading font in whole numbers, multiplying before dividing.
// A heading of size 14 gives a company name of 14 * 140 / 100 = 19 and an organisation number of
// 14 * 86 / 100 = 12; dividing first would turn both factors into 1 or 0.
void CRepVisitorPrint::PrintCoverPage()
{
    const CReportFont& first = m_fonts.heading[0];
    const char* face = first.face.c_str();
    SetFont(face, kSwiss, first.size, false);
    for (int i = 0; i < 7; ++i)
        NewLine(100);
    PrintCentered(0, 100, m_swedish ? "Årsredovisning för" : "Annual report for", 1);
    NewLine(100);
    SetFont(face, kSwiss, first.size * 140 / 100, true);
    PrintCentered(0, 100, Resolve("#Företagsnamn#"), 1);
    SetFont(face, kSwiss, first.size * 86 / 100, false);
    PrintCentered(0, 100, Resolve("#Orgnr#"), 1);
    NewLine(100);
    NewLine(100);
    PrintCentered(0, 100, m_swedish ? "Räkenskapsåret" : "Financial year", 1);
    SetFont(face, kSwiss, first.size, true);
    PrintCentered(0, 100, Resolve("#Räkenskapsår#"), 1);
    for (int i = 0; i < 3; ++i)
        NewLine(100);
}

// PrintHeading calls this right after the title of the directors' report. The sentence is built
// from a subject and placeholders, resolved, and then broken by hand if it is short.
void CRepVisitorPrint::PrintDirectorsReportOpening(CReportRub& heading)
{
    if (Regime() == 0 || !Digital())
        return;
    std::string subject;
    const CReportAlt* alt = heading.GetActiveAlt();
    const std::string altName = alt ? alt->GetName() : std::string();
    // The order of the tests matters. The liquidator setting or the liquidator alternative wins
    // over everything else; then the board stands alone, either by the chosen alternative or
    // because there is no managing director. Without an active alternative altName is empty, so
    // the settings alone decide: managingDirector false gives "Styrelsen".
    if (m_settings.liquidator || altName == "Förvaltningsberättelse - Likvidatorn")
        subject = m_swedish ? "Likvidatorn" : "The liquidator";
    else if (altName == "Förvaltningsberättelse - Styrelsen" || !m_settings.managingDirector)
        subject = m_swedish ? "Styrelsen" : "The Board of Directors";
    else
        subject = m_swedish ? "Styrelsen och verkställande direktören" : "The Board of Directors and the managing director";
    std::string sentence =
        m_swedish ? subject + " för #Företagsnamn#, #Orgnr#, avger följande årsredovisning för räkenskapsåret #Räkenskapsår#."
                  : subject + " of #Företagsnamn#, #Orgnr#, may hereby submit the Annual Report for the financial year "
                              "#Räkenskapsår#.";
    // Resolved before the length test below, so that the real company name and year are counted
    // and not the placeholders.
    sentence = Resolve(sentence);
    // CharCount counts characters where size() would count bytes, and å, ä and ö take two bytes
    // each in UTF-8. A Swedish sentence of 129 characters gets a line break after "för", one of
    // 130 is left to the normal wrapping.
    if (m_swedish && utf8::CharCount(sentence) < 130)
    {
        static const std::string year = "för räkenskapsåret";
        const std::size_t at = sentence.find(year);
        if (at != std::string::npos)
            sentence.replace(at, year.size(), "för\r\nräkenskapsåret");
    }
    PrintWrapped(sentence, m_fonts.body);
}

// Prints the place and date line and then the board's signatures. Cells are addressed by column
// and then row, so the values are read from row 1, with the place in column 0.
void CRepVisitorPrint::PrintSignaturesTable(CRepTabell& table)
{
    PrintPendingHeading(9);
    ApplyFont(m_fonts.body);
    // The cells may name report fields ("#Styrelsens säte#").
    const std::string place = TrimWhite(Resolve(table.GetCellText(0, 1)));
    // A table of four columns has its date in column 3, any other in column 1. The same column
    // count decides further down whether the signers get a date column.
    std::string date =
        TrimWhite(Resolve(table.GetColumnCount() == 4 ? table.GetCellText(3, 1) : table.GetCellText(1, 1)));
    NewLine(50);
    // A copy signed electronically takes its date from the signatures (the
    // line below says so); any other copy is dated as the report gives it.
    if (Regime() != 0 && Digital() && !m_settings.closingFrom20240701 && m_settings.eSignPrint)
        date.clear();
    // The date has a sentence of its own here and the place goes on the next line if there is one.
    // The test above leaves the date alone in this case, since the sentence would otherwise end
    // without it.
    if (m_settings.closingFrom20240701)
    {
        PrintAt(0, (m_swedish ? "Årsredovisningens innehåll bestämdes " : "The content of the annual report was determined ") + date, 0);
        if (!place.empty())
        {
            NewLine(100);
            PrintAt(0, place, 0);
        }
    }
    else
    {
        PrintAt(0, place + " " + date, 0);
    }
    NewLine(150);
    if (m_settings.eSignPrint)
        PrintAt(0, m_swedish ? "Datum framgår av den elektroniska underskriften." : "The date appears on the electronic signature.", 0);
    NewLine(250);
    // Each signer dates the copy signed by hand: the paper table's date
    // column, and every digital report's.
    PrintBoardSignatures(table.GetColumnCount() == 4 || (Regime() != 0 && Digital()));
}

// Prints the board in pairs and then, if auditorSetting is 1, the line about the audit report and
// the auditors' own signature lines. Callers are expected to have printed the heading and set the
// font.
void CRepVisitorPrint::PrintBoardSignatures(bool withDateColumn)
{
    const std::vector<CReportSigner> signers = BoardSigners();
    int x = 0, y = 0, page = 0;
    for (std::size_t i = 0; i < signers.size(); ++i)
    {
        const bool left = i % 2 == 0;
        const int start = left ? kLeft : kRight;
        if (left)
        {
            // Room is asked for before the position is read, because asking may move to a new
            // page. The right signer asks for nothing and goes back to the saved position, which
            // keeps a pair side by side on one page.
            NeedLines(3);
            EngineGetPosition(x, y, page);
        }
        else
        {
            EngineMoveTo(x, y, page);
        }
        // With electronic signing both the date and its caption are left out, even when the caller
        // asks for the date column.
        const std::string date = withDateColumn && !m_settings.eSignPrint ? signers[i].date : std::string();
        PrintRight(start + kColumnWidth, date, 1);
        DrawLine(start, start + kColumnWidth, 0);
        PrintAt(start, signers[i].name, 0);
        if (withDateColumn && !m_settings.eSignPrint)
            PrintRight(start + kColumnWidth, m_swedish ? "Datum" : "Date", 0);
        NewLine(100);
        PrintAt(start, signers[i].role, 0);
        // The step down comes after a full row: after the right signer, or after a left one that
        // has no partner. With three signers it happens after the second and the third.
        if (!left || i + 1 == signers.size())
            NewLine(500);
    }
    NewLine(100);
    if (m_settings.auditorSetting != 1)
        return;
    if (signers.size() % 2 == 1)
        NewLine(300);
    // Decides between "Min" and "Vår" and between "Jag" and "Vi". One auditor without a firm
    // writes in the singular; the same auditor with auditFirm set writes in the plural.
    const bool single = m_settings.auditors.size() <= 1 && !m_settings.auditFirm;
    // rfind with position 0 tests for a prefix, so alternatives whose names go on after this text
    // count too. m_currentAlt is set only while VisitAlt runs, hence the null test.
    const bool deviation = m_currentAlt &&
                           m_currentAlt->GetName().rfind("Underskrifter, årsredovisning vid avvikelse revisorspåteckning", 0) == 0 &&
                           !m_settings.auditorStatement.empty();
    // Estimates the lines to keep together. One auditor without a firm or deviation needs 1 + 0 +
    // 1 + 4 = 6; two auditors with a named firm and a deviation need 1 + 1 + 4 + 4 = 10. With more
    // than two auditors the last term drops to 1, and each row below asks for its own lines.
    int lines = 1 + (deviation ? 1 : 0) + (m_settings.auditFirm && !m_settings.auditFirmName.empty() ? 4 : 1) +
                (m_settings.auditors.size() <= 2 ? 4 : 1);
    NeedLines(lines);
    std::string lead = m_swedish ? std::string(single ? "Min" : "Vår") + " revisionsberättelse har lämnats"
                                 : std::string(single ? "My" : "Our") + " Audit Report was submitted on";
    std::string line;
    if (m_settings.eSignPrint)
        line = m_swedish ? lead + " den dag som framgår av " + (single ? "min" : "vår") + " elektroniska underskrift."
                         : lead + " the date indicated by " + (single ? "my" : "our") + " electronic signature";
    else
        line = lead + " " + m_settings.auditReportDate;
    PrintAt(0, line, 1);
    if (deviation)
    {
        const std::string pronoun = m_swedish ? (single ? "Jag" : "Vi") : (single ? "I" : "We");
        // The company's statement text is only read here: printing stores nothing.
        std::string statement = m_swedish ? ReplacePronoun(m_settings.auditorStatement, pronoun)
                                          : TranslateAuditorStatement(ReplacePronoun(m_settings.auditorStatement,
                                                                                     single ? "Jag" : "Vi"));
        // The statement is printed as at most two pieces, split at the first line break. Without a
        // break br is npos, substr returns the whole text and the second print is skipped; br + 2
        // steps over the two characters of "\r\n".
        statement = BreakAuditorStatement(statement);
        const std::size_t br = statement.find("\r\n");
        PrintAt(0, statement.substr(0, br), 1);
        if (br != std::string::npos)
            PrintAt(0, statement.substr(br + 2), 1);
    }
    NewLine(100);
    if (m_settings.auditFirm && !m_settings.auditFirmName.empty())
    {
        PrintAt(0, m_settings.auditFirmName, 1);
        NewLine(150);
    }
    NewLine(100);
    const auto& auditors = m_settings.auditors;
    // The position variables are shared with the board's loop above. The first auditor is a left
    // one and overwrites them, so no position from the board's rows is reused.
    for (std::size_t i = 0; i < auditors.size(); ++i)
    {
        const bool left = i % 2 == 0;
        const int start = left ? kLeft : kRight;
        if (left)
        {
            NeedLines(3);
            EngineGetPosition(x, y, page);
        }
        else
        {
            EngineMoveTo(x, y, page);
        }
        DrawLine(start, start + kColumnWidth, 0);
        PrintAt(start, auditors[i].firstName + " " + auditors[i].lastName, 1);
        PrintAt(start, auditors[i].title, 0);
        if (!left || i + 1 == auditors.size())
            NewLine(500);
    }
}

// VisitAlt calls this in place of printing the alternative's own parts when the current heading is
// "s1880Stem". The waiting title therefore has to be printed here, as no item will do it.
void CRepVisitorPrint::PrintSignatureDateNote()
{
    PrintPendingHeading(9);
    ApplyFont(m_fonts.table);
    NewLine(150);
    if (m_settings.eSignPrint)
        PrintAt(0, m_swedish ? "Datum framgår av den elektroniska underskriften." : "The date appears on the electronic signature.", 0);
    NewLine(250);
    NewLine(100);
    PrintMeetingSigners();
    NewLine(300);
}

// Uses the same pairing as PrintBoardSignatures but has no date above the line or caption below
// it. An empty list prints nothing.
void CRepVisitorPrint::PrintMeetingSigners()
{
    const std::vector<CReportSigner> signers = MeetingSigners();
    int x = 0, y = 0, page = 0;
    for (std::size_t i = 0; i < signers.size(); ++i)
    {
        const bool left = i % 2 == 0;
        const int start = left ? kLeft : kRight;
        if (left)
        {
            NeedLines(3);
            EngineGetPosition(x, y, page);
        }
        else
        {
            EngineMoveTo(x, y, page);
        }
        DrawLine(start, start + kColumnWidth, 0);
        PrintAt(start, signers[i].name, 0);
        NewLine(100);
        PrintAt(start, signers[i].role, 0);
        if (!left || i + 1 == signers.size())
            NewLine(500);
    }
}

// The note's title prints in front of it (it would otherwise wait for an
// item that never comes).
void CRepVisitorPrint::PrintAuditorNote(CRepTabell& table, int auditForm)
{
    PrintPendingHeading(9);
    const CReportFont& body = m_fonts.body;
    ApplyFont(body);
    std::map<std::string, std::string> values;
    // The table is read as names in column 0 and values in column 1. Rows without a name are
    // skipped, and when a name occurs twice the later row replaces the earlier one.
    for (int j = 0; j < table.GetRowCount(); ++j)
    {
        const std::string key = TrimWhite(table.GetCellText(0, j));
        if (!key.empty())
            values[key] = TrimWhite(table.GetCellText(1, j));
    }
    std::string place, date, reportDate, explanation;
    bool standard = true;
    // Form 0 takes its place and date from the signing of the annual report and also reads the
    // audit report's date. Any other form takes them from the completion of the audit and leaves
    // reportDate empty.
    if (auditForm == 0)
    {
        place = Field(values, "UndertecknandeAvArsredovisningOrt");
        date = Field(values, "UndertecknandeAvArsredovisningDatum");
        const std::string std = Field(values, "RevisorspateckningRevisionsberattelseLamnatsEnligtStandardutformning");
        const std::string dev = Field(values, "RevisorspateckningRevisionsberattelseLamnatsAvvikerStandardutformning");
        if (!std.empty())
            reportDate = std;
        // Tested after the standard date so that the deviating one wins when both are filled in;
        // it also selects the other sentence below.
        if (!dev.empty())
        {
            reportDate = dev;
            standard = false;
        }
        explanation = Field(values, "RevisorspateckningRevisionsberattelseLamnatsAvvikerStandardutformningUpplysning");
    }
    else
    {
        place = Field(values, "RevisionensAvslutandeOrt");
        date = Field(values, "RevisionensAvslutandeDatum");
    }
    const std::string firm = Field(values, "ValtRevisionsbolagsnamn");
    PrintAt(0, place + " " + date, 0);
    NewLine(100);
    // Prints names two to a row, with the caption in bold, four empty lines and then the name.
    // With an odd number the right half of the last row stays empty, and an empty list prints
    // nothing. The second column starts at 45 here, not at kRight.
    auto pairs = [&](const std::vector<std::string>& names, const char* caption) {
        for (std::size_t i = 0; i < names.size(); i += 2)
        {
            NewLine(100);
            ApplyFont(body, 0, true);
            PrintAt(0, caption, 0);
            if (i + 1 < names.size())
                PrintAt(45, caption, 0);
            ApplyFont(body);
            for (int k = 0; k < 4; ++k)
                NewLine(100);
            PrintAt(0, names[i], 0);
            if (i + 1 < names.size())
                PrintAt(45, names[i + 1], 0);
            NewLine(100);
            NewLine(100);
        }
    };
    if (auditForm == 0)
    {
        std::vector<std::string> board;
        for (const auto& s : BoardSigners())
            board.push_back(s.name);
        pairs(board, "Underskriven av:");
        for (int k = 0; k < 3; ++k)
            NewLine(100);
        // Without a date the whole statement is left out, and with it the explanation, which is
        // printed only under the deviating sentence.
        if (!reportDate.empty())
        {
            ApplyFont(body, 0, true);
            if (standard)
                PrintAt(0, "Min (vår) revisionsberättelse har lämnats " + reportDate, 0);
            else
            {
                PrintAt(0, "Min (vår) revisionsberättelse avviker från standardutformningen " + reportDate, 0);
                NewLine(100);
                if (!explanation.empty())
                {
                    PrintWrapped(explanation, body);
                    NewLine(100);
                }
            }
            ApplyFont(body);
        }
    }
    if (!firm.empty())
        PrintAt(0, "Valt revisionsbolag: " + firm, 0);
    for (int k = 0; k < 3; ++k)
        NewLine(100);
    std::vector<std::string> auditors;
    for (const auto& a : m_settings.auditors)
        auditors.push_back(a.firstName + " " + a.lastName);
    pairs(auditors, "Påtecknad av:");
}

// Sorts the certificate into approval of the board's proposal, another decision, or a liquidator's
// certificate. The results are set to their defaults first, so each early return leaves them
// defined: no active alternative means approval, and the liquidator setting is then not looked at.
void CRepVisitorPrint::GetAdoptionCertificateChoice(CReportRub& heading, bool amountNotZero, bool& approves,
                                                    bool& liquidator, std::string& decision)
{
    approves = true;
    liquidator = false;
    decision.clear();
    CReportAlt* alt = heading.GetActiveAlt();
    if (!alt)
        return;
    if (m_settings.liquidator)
    {
        liquidator = true;
        return;
    }
    approves = alt->GetName() == "Fastställelseintyg - godkänner styrelsens förslag";
    // IsTextAt guards the cast, as a part can also be a table. The first part's Swedish text is
    // taken as the decision, whatever language is being printed.
    if (!approves && amountNotZero && alt->IsTextAt(0))
        decision = static_cast<CRepText*>(alt->GetPart(0))->GetSwedishText();
}

void CRepVisitorPrint::PrintAdoptionCertificate(CReportRub& heading)
{
    bool approves = true, liquidator = false;
    std::string decision;
    GetAdoptionCertificateChoice(heading, true, approves, liquidator, decision);
    // An unset certificateText gives an empty string for each element, so lines made up of such
    // elements alone are dropped in the loop below.
    auto text = [&](const char* element) {
        return m_settings.certificateText ? m_settings.certificateText(element, m_swedish) : std::string();
    };
    const CReportFont& first = m_fonts.heading[0];
    SetFont(first.face.c_str(), kSwiss, first.size, true);
    PrintAt(0, m_swedish ? "Fastställelseintyg" : "Financial statements approval", 1);
    std::vector<std::string> lines;
    lines.push_back(text("Arsstamma") + " " + text("FaststallelseResultatBalansrakning") + ".");
    // The "+" binds tighter than the conditional, so the decision is added only to the sentence
    // for a proposal that was not approved. A liquidator's certificate has neither sentence.
    if (!liquidator)
        lines.push_back(approves ? text("ArsstammaResultatDispositionGodkannaStyrelsensForslag")
                                 : text("ArsstammaResultatDispositionInteGodkannaStyrelsensForslag") + " " + decision);
    lines.push_back(text("IntygandeOriginalInnehall"));
    lines.push_back(text("UnderskriftFaststallelseintygElektroniskt"));
    lines.push_back(text("UnderskriftFaststallelseintygForetradareTilltalsnamn") + " " +
                    text("UnderskriftFaststallelseintygForetradareEfternamn"));
    lines.push_back(text("UnderskriftFaststallelseintygForetradareForetradarroll"));
    lines.push_back(text("UnderskriftFastallelseintygDatum"));
    for (const std::string& line : lines)
    {
        // A line without text (no signer marked, paper filing) is left out.
        if (TrimWhite(line).empty())
            continue;
        PrintWrapped(line, m_fonts.body);
        NewLine(100);
    }
}
