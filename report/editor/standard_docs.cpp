/*
 * Decides which standard documents are listed and which start out checked, and spreads a check to
 * related lines. FilterStandardDocLines drops lines that do not suit the report and fills in some
 * empty ids; PreselectStandardDocs matches on those ids, so filtering belongs before it.
 * Preselection is a single pass from top to bottom whose open section, notes position and group
 * line carry over from line to line. SetStandardDocCheck handles one later change by walking the
 * same order down and up. Apart from the list and the context passed in, no state is shared.
 */
#include "report/editor/standard_docs.h"

#include "util/value/char_case.h"

#include <initializer_list>

namespace
{
bool IdIn(const std::string& id, std::initializer_list<const char*> ids)
{
    for (const char* candidate : ids)
    {
        if (TextEqualsNoCase(id, candidate))
            return true;
    }
    return false;
}

// Digital filing is required throughout. Regime 3 then needs nothing more, while other non-zero
// regimes need digital templates of version 21 or 33.
bool SectionsApply(const CStandardDocContext& c)
{
    const bool digital = c.regime != 0 && c.digital;
    return c.digitalFiling && (c.regime == 3 || (digital && (c.templateVersion == 21 || c.templateVersion == 33)));
}

bool IsStaffTable(const std::string& id)
{
    return IdIn(id, {"LanderfordelningMedelantaletAnstalldaTuple", "Table_Board", "Table_VD", "Table_Pensionsforpl",
                     "LonerAndraErsattningarPubliktAktiebolagTuple", "Table_AntalPersEtc",
                     "AvtalVasentligasteVillkorAvgangsvederlagPersonerForetagetsLedningsgrupp"});
}
} // namespace

std::vector<CStandardDocLine> FilterStandardDocLines(const std::vector<CStandardDocLine>& lines,
                                                     const CStandardDocContext& c)
{
    std::vector<CStandardDocLine> result;
    // Works on a copy of each line, as the id may be filled in below while the caller's list stays
    // unchanged.
    for (CStandardDocLine line : lines)
    {
        if (line.level < 1 || line.level > 5)
            continue;
        if (TextEqualsNoCase(line.name, "Förkortad resultaträkning") ||
            TextEqualsNoCase(line.name, "Resultaträkning, funktionsindelad"))
            continue;
        // These two headings can come without an id. They borrow their name as one, so that
        // PreselectStandardDocs can match them by id.
        if (line.id.empty() && (TextEqualsNoCase(line.name, "Resultaträkning") ||
                                TextEqualsNoCase(line.name, "Balansräkning")))
            line.id = line.name;
        if (c.digitalFiling && line.name == "Innehållsförteckning")
            continue;
        if (c.regime != 0 && IdIn(line.id, {"s2016", "s2017", "s2018", "s2019", "s2020"}))
            continue;
        // Report kinds 0 and 1 each drop the ids meant for the other; kind 2 drops both sets. With
        // digital filing they all stay.
        if (!c.digitalFiling)
        {
            if (c.reportKind == 0 && IdIn(line.id, {"S1210", "S3298"}))
                continue;
            if (c.reportKind == 1 && IdIn(line.id, {"S1208", "_RapportOmArsredovisningenMedAnalys", "S3098"}))
                continue;
            if (c.reportKind == 2 &&
                IdIn(line.id, {"S1208", "_RapportOmArsredovisningenMedAnalys", "S1210", "S3098", "S3298"}))
                continue;
        }
        result.push_back(line);
    }
    return result;
}

bool IsRequiredDigitalDocument(const std::string& id, const CStandardDocContext& c, bool beforeNotes)
{
    if (IdIn(id, {"Faststallelseintyg", "FaststallelseintygAbstract", "ForvaltningsberattelseAbstract",
                  "VerksamhetenAbstract", "VerksamhetenArtInriktning", "Flerarsoversikt", "Flerarsoversikt2",
                  "Nyckeltalsdefinitioner", "ForandringEgetKapitalAbstract", "ForandringEgetKapital",
                  "Resultatdisposition_Forvaltningsberattelse", "ResultatrakningKostnadsslagsindeladAbstract",
                  "BalansrakningAbstract", "NoterAbstract", "RedovisningsprinciperAbstract",
                  "RedovisningsVarderingsprinciper", "NotPersonal", "Table_MedelantaletAnstallda", "S1900", "S1920",
                  "NotLangfristigaSkulder", "AllmantVerksamheten"}))
        return true;
    if (c.regime == 3 && IdIn(id, {"NotCheckrakningskredit"}))
        return true;
    if (c.largerCompany && IdIn(id, {"FramtidaUtvecklingVasentligaRiskerOsakerhetsfaktorer", "FilialerUtlandet",
                                     "KassaflodesanalysAbstract", "Table_Loner", "Table_SocialaKostn"}))
        return true;
    // These three count only while the walk is still above the notes heading; the caller keeps
    // track of that.
    return beforeNotes &&
           IdIn(id, {"MedelDisponeraAbstract", "ForslagDispositionAbstract", "StyrelsensYttrandeVinstutdelning"});
}

// The comparison ignores case, so "s1370" in a template matches "S1370" here.
bool IsAbridgedBalanceSheetMember(const std::string& id)
{
    return IdIn(id, {"S1330", "S1340", "S1350", "S1360", "S1370", "S1390", "S1380", "S1410", "S1420", "S1430",
                     "S1440", "S1450", "S1460", "S1470", "S1480", "S1490", "S1500", "S1540", "S1560"});
}

void PreselectStandardDocs(std::vector<CStandardDocLine>& lines, const CStandardDocContext& c)
{
    const bool sections = SectionsApply(c);
    // The open section of this preselection only (-1: none).
    int sectionHeadLevel = -1;
    bool beforeNotes = true;
    // With the abbreviated balance sheet the notes of its rows are checked
    // through the group line listed before them.
    int groupLine = -1;
    for (std::size_t index = 0; index < lines.size(); ++index)
    {
        CStandardDocLine& line = lines[index];
        bool check = false;
        // These are checked under every regime, and as non-members they neither open nor close a
        // section.
        const bool fixed = IdIn(line.id, {"S1900", "s1880Stem", "S1910"});
        if (c.regime == 0)
        {
            // The first two ids need both the standard mark and a condition that holds; the rest
            // of the list is checked outright.
            check = (IdIn(line.id, {"s2018", "s2020"}) && line.markedStandard && line.conditionHolds) ||
                    IdIn(line.id, {"S1900", "s1880Stem", "S1910", "s0011", "s0040", "s0720", "s0740"}) ||
                    line.name == "Balansräkning" || line.name == "Resultaträkning" ||
                    (!c.signaturesDocId.empty() && TextEqualsNoCase(line.id, c.signaturesDocId));
        }
        else
        {
            check = fixed || line.conditionHolds || (sections && IsRequiredDigitalDocument(line.id, c, beforeNotes));
        }
        if (TextEqualsNoCase(line.id, "Balansräkning") ||
            (c.reportKind == 2 && TextEqualsNoCase(line.id, "Resultaträkning")) ||
            (c.regime == 2 && c.abridgedIncomeStatement && IdIn(line.id, {"s1590", "s1593"})))
            check = true;
        if (sections)
        {
            // A checked line of level 2 or deeper pulls in the deeper lines after it. With a head
            // at level 2, following lines of level 3 and 4 are members, and the next level-2 line
            // is judged on its own. A level-1 head has no members, otherwise one checked main
            // heading would check its whole part.
            const bool member = sectionHeadLevel >= 2 && line.level > sectionHeadLevel;
            const bool excludedMember =
                IsStaffTable(line.id) ||
                (c.regime == 2 && c.templateVersion == 21 &&
                 TextEqualsNoCase(line.id, "RedovisningsprinciperBristandeJamforbarhetAndradePrinciper"));
            // A member leaves the head level alone, so a section lasts until a line at the head's
            // level or above. An excluded member keeps whatever check it earned by its own rules.
            if (member && !excludedMember)
                check = true;
            else if (!member && check && !fixed)
                sectionHeadLevel = line.level;
            else if (!member && !check && !fixed && !IsStaffTable(line.id))
                sectionHeadLevel = -1;
        }
        // Switched after the heading itself has been judged, so it takes effect from the next line
        // on.
        if (TextEqualsNoCase(line.id, "NoterAbstract"))
            beforeNotes = false;
        if (c.abridgedBalanceSheet && IdIn(line.id, {"S7001", "S7000"}))
            groupLine = static_cast<int>(index);
        if (check && c.abridgedBalanceSheet && groupLine >= 0 && IsAbridgedBalanceSheetMember(line.id))
        {
            lines[static_cast<std::size_t>(groupLine)].checked = true;
            check = false;
        }
        // Assigned, not added to: earlier checks are dropped, but a document in the report remains
        // checked.
        line.checked = line.present || check;
    }
}

void SetStandardDocCheck(std::vector<CStandardDocLine>& lines, int index, bool checked)
{
    if (index < 0 || index >= static_cast<int>(lines.size()))
        return;
    lines[index].checked = checked;
    const int level = lines[index].level;
    // Checking one of these three leaves its sub-lines as they are; unchecking clears them like
    // any others.
    const bool downward = !checked || !IdIn(lines[index].id, {"s1370", "s1390", "s1410"});
    if (downward)
    {
        // Sub-lines are the unbroken run of deeper lines after this one; the first line of the
        // same or a higher level ends it.
        for (int i = index + 1; i < static_cast<int>(lines.size()) && lines[i].level > level; ++i)
            lines[i].checked = checked;
    }
    // Unchecking stops here and leaves the parents checked, since they may have other checked
    // lines below them.
    if (!checked || level < 2)
        return;
    // Walks up to find one parent per level. For a level-4 line after levels 1, 2, 3, 3, 4, the 4
    // is passed over, the nearest 3 is checked and limit becomes 3; the other 3 is passed over,
    // then 2 and 1 are checked and limit 1 ends the walk.
    int limit = level;
    for (int i = index - 1; i >= 0 && limit > 1; --i)
    {
        if (lines[i].level < limit)
        {
            lines[i].checked = true;
            --limit;
        }
    }
}
