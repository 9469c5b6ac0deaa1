/*
 * Checks the tables that tie report rows to taxonomy elements: that their names occur in the
 * published lists, how list choices map to texts and members, and how template rows are renamed,
 * inserted and normalised. The name test gathers names from the element tables and the note sums
 * and looks them up in sets read from two files. The row tests hand a small in-memory template to
 * the update functions, which change it in place, and then read the rows back. What the updates do
 * depends on the regime, 2 or 3, so several tests run both with fresh rows.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "report/elements/element_tables.h"
#include "report/elements/note_sums.h"

namespace
{
// Merges the first column of both files into one set, so a name counts as published if either file
// has it. A line without a tab is taken whole, because substr accepts the npos that find returns.
// A file that cannot be opened adds nothing.
std::set<std::string> PublishedNames()
{
    std::set<std::string> names;
    for (const char* file : {"/taxonomy-names.tsv", "/taxonomy-names-k3.tsv"})
    {
        std::ifstream in(std::string(TAMRELL_TABLES_DIR) + file);
        std::string line;
        std::getline(in, line); // column names
        while (std::getline(in, line))
            names.insert(line.substr(0, line.find('\t')));
    }
    return names;
}

TEST(ElementNames, EveryNameOfTheTablesIsPublished)
{
    const std::set<std::string> published = PublishedNames();
    // Stops the test here if the files were not read; otherwise nearly every name below would be
    // reported as missing.
    ASSERT_GT(published.size(), 2000u);
    // Tuple members of the notes' detail tables and one detail name that the
    // published element lists do not carry; kept as the templates use them.
    const std::set<std::string> notListed = {
        "AndraObeskattadeReserverBelopp",
        "AvstamningEffktivSkattVasentligPostBelopp",
        "ErsattningsfonderBelopp",
        "ForutbetaldaKostnaderUpplupnaIntakterUpparbetadEjFaktureradIntakt",
        "OvrigaForutbetaldaKostnaderUpplupnaIntakterBelopp",
        "OvrigaPosterInteIngarKassaflodetBelopp",
        "OvrigaStalldaSakerheterEgnaSkulderAvsattningarBelopp",
        "OvrigaUpplupnaKostnaderForutbetaldaIntakterBelopp",
        "PerioderingsfonderSpecifikationBelopp",
        "StalldaSakerheterEgnaSkulderAvsattningarBelopp",
        "StalldaSakerheterFormanAndraBelopp",
        "StalldaSakerheterFormanKoncernIntresseGemensamtStyrdaForetagBelopp",
    };
    std::vector<std::string> names = ElementTableNames();
    for (const CNoteSumElement& entry : NoteSumElements())
    {
        std::string name = entry.elementName;
        // Some note sum entries carry a leading underscore that is not part of the element name,
        // such as _AvstamningEffktivSkattVasentligPost. One underscore is removed before the
        // lookup.
        if (!name.empty() && name[0] == '_')
            name.erase(0, 1);
        names.push_back(name);
        // Note ids are element names too, except the appropriation note of
        // the management report, which is a template's own id.
        if (std::string(entry.note) != "Resultatdisposition_Forvaltningsberattelse")
            names.push_back(entry.note);
    }
    for (const std::string& name : names)
    {
        // The exceptions are checked too: a name in notListed must be absent from the published
        // lists. When an updated list starts to carry it, the test fails until the name is taken
        // out of the set.
        if (notListed.count(name))
            EXPECT_EQ(published.count(name), 0u) << name << " is published now";
        else
            EXPECT_EQ(published.count(name), 1u) << name;
    }
}

TEST(ElementNames, StripPrefix)
{
    // The cut is made after the first # only, so a#b#c leaves b#c. Without a # the name is
    // untouched, and a lone # leaves an empty name.
    const std::pair<const char*, const char*> cases[] = {
        {"se-gen-base#StalldaSakerheterList", "StalldaSakerheterList"},
        {"a#b#c", "b#c"},
        {"Utan", "Utan"},
        {"#", ""},
    };
    for (const auto& c : cases)
    {
        std::string name = c.first;
        StripElementPrefix(name);
        EXPECT_EQ(name, c.second);
    }
}

TEST(ElementNames, ListChoices)
{
    const std::string pledged = GetListChoices("stalldasakerheterlist", true);
    // Line breaks separate the choices and do not end the last one, so 18 breaks mean 19 choices.
    // The lower-case list name shows that case is ignored.
    EXPECT_EQ(std::count(pledged.begin(), pledged.end(), '\n'), 18);
    EXPECT_EQ(pledged.substr(0, pledged.find('\n')), "Företagsinteckningar");
    // What follows the colon in the list name is ignored, and so is a prefix up to # in the next
    // check. The flag picks the output: true gives the Swedish choice texts, false the member
    // names.
    EXPECT_EQ(GetListChoices("OvrigaAvsattningarList:Vad som helst", true),
              "Garantiåtaganden\nErsättning till anställda\nFörlustkontrakt\nOmstruktureringsåtgärder\nTvister\n"
              "Andra övriga avsättningar");
    EXPECT_EQ(GetListChoices("se-comp-base#ModerforetagTypList", false),
              "ForetagTypModerforetagIStorstaKoncernenMember\n"
              "ForetagTypModerforetagNarmasteUpprattarKoncernredovisningMember\nForetagTypModerforetagMember");
    EXPECT_EQ(GetListChoices("IngenLista", true), "");
    // An unknown list has no choices, so all that remains is the empty first choice and its line
    // break.
    EXPECT_EQ(GetListChoicesWithEmpty("IngenLista", true), "\n");

    const struct
    {
        const char* choice;
        const char* list;
        const char* member;
    } members[] = {
        {"Tvister", "OvrigaAvsattningarList:x", "AvsattningarTvisterMember"},
        {"andra övriga avsättningar", "OvrigaAvsattningarList:x", ""},
        {"", "OvrigaAvsattningarList:x", ""},
        {"Gemensamt styrt företag", "IntresseforetagGemensamtStyrdaForetagList", "ForetagTypGemensamtStyrtForetagMember"},
        {"Okänt val", "ModerforetagTypList", ""},
    };
    for (const auto& c : members)
        EXPECT_EQ(GetListMemberOfChoice(c.choice, c.list), c.member) << c.choice;
}

// A template held in a vector. GetRow answers null outside the range and otherwise a pointer into
// the vector, which an insertion can invalidate, so callers must fetch the row again after
// InsertRowAfter.
class CRows : public ITaxonomyTemplate
{
public:
    int GetRowCount() const override { return static_cast<int>(rows.size()); }
    CTaxonomyRow* GetRow(int index) override
    {
        return index >= 0 && index < GetRowCount() ? &rows[index] : nullptr;
    }
    // The new row lands at index + 1: after index 1 it becomes row 2. An index of -1 would put it
    // first.
    void InsertRowAfter(int index, const CTaxonomyRow& row) override { rows.insert(rows.begin() + index + 1, row); }

    void Add(const std::string& element, const std::string& swedish = "", const std::string& english = "")
    {
        CTaxonomyRow row;
        row.kind = 4;
        row.level = 3;
        row.elementName = element;
        row.swedish = swedish;
        row.english = english;
        // A filled interval makes it visible when an update replaces it, as with 2087 for the
        // reserve, or clears it, as for Kapitalandelsfond.
        row.accountInterval = "2000-2099";
        rows.push_back(row);
    }
    std::vector<CTaxonomyRow> rows;
};

TEST(TaxonomyRows, ReserveRowIsInsertedOnceByRegime)
{
    for (int regime : {2, 3})
    {
        CRows br;
        br.Add("Aktiekapital");
        br.Add("EjRegistreratAktiekapital");
        br.Add("Overkursfond", "Överkursfond");
        UpdateTemplateRows(br, true, false, regime);
        // The second run must find the reserve row already there: three rows become four, not
        // five.
        UpdateTemplateRows(br, true, false, regime);
        ASSERT_EQ(br.rows.size(), 4u) << regime;
        // The new row follows EjRegistreratAktiekapital at index 1 and pushes Overkursfond to
        // index 3. Only regime 2 also renames that one to the unrestricted reserve.
        const CTaxonomyRow& reserve = br.rows[2];
        EXPECT_EQ(reserve.elementName, "OverkursfondBunden");
        EXPECT_EQ(reserve.id, regime == 3 ? 911 : 400);
        EXPECT_EQ(reserve.reference, regime == 3 ? "@911" : "@400");
        EXPECT_EQ(reserve.accountInterval, "2087");
        EXPECT_EQ(reserve.swedish, "Bunden överkursfond");
        EXPECT_EQ(reserve.english, "Restricted share premium reserve");
        EXPECT_EQ(reserve.kind, 4);
        EXPECT_EQ(reserve.level, 3);
        EXPECT_EQ(reserve.added, 1);
        EXPECT_EQ(reserve.shownInList, 0);
        EXPECT_EQ(reserve.expanded, 1);
        EXPECT_EQ(br.rows[3].swedish, regime == 2 ? "Fri överkursfond" : "Överkursfond");
    }
}

TEST(TaxonomyRows, BothTemplatesOnlyWhenDigital)
{
    CRows br;
    br.Add("EjRegistreratAktiekapital", "Ej registrerat\raktiekapital");
    CRows rr;
    rr.Add("OvrigaSkatter", "Skatter");
    // With the third argument false neither template is touched, although the fourth is true. The
    // same call with true then changes both.
    UpdateTemplatesForTaxonomy(br, rr, false, true, 2);
    EXPECT_EQ(br.rows.size(), 1u);
    EXPECT_EQ(rr.rows[0].swedish, "Skatter");
    UpdateTemplatesForTaxonomy(br, rr, true, true, 2);
    EXPECT_EQ(br.rows.size(), 2u);
    // Normalisation reaches rows that no rule changes.
    EXPECT_EQ(br.rows[0].swedish, "Ej registrerat\r\naktiekapital");
    EXPECT_EQ(rr.rows[0].swedish, "Övriga skattekostnader");
}

TEST(TaxonomyRows, RenameTextsAndNormalisation)
{
    CRows br;
    // Written in lower case on purpose: the rule finds the element without regard to case and puts
    // the full new name in its place.
    br.Add("forskottimmateriellaanlaggningstillgangar", "Förskott");
    br.Add("Kapitalandelsfond", "Fond", "Fund");
    br.Add("AndelarIntresseforetagGemensamtStyrdaForetag", "Andelar",
           "participations in associated companies and jointly controlled entities");
    UpdateTemplateRows(br, true, false, 3);
    EXPECT_EQ(br.rows[0].elementName, "PagaendeUtvecklingsarbetenForskottImmateriellaAnlaggningstillgangar");
    EXPECT_EQ(br.rows[0].swedish,
              "Pågående utvecklingsarbeten och förskott avseende \rimmateriella anläggningstillgångar");
    EXPECT_EQ(br.rows[1].english, "Equity method reserve");
    EXPECT_EQ(br.rows[1].accountInterval, "");
    EXPECT_EQ(br.rows[2].english, "Participations in associated companies and \rjointly controlled entities");
    // The third argument turns on normalisation. The first run left bare \r breaks in the new
    // texts; this run over the same rows makes them \r\n.
    UpdateTemplateRows(br, true, true, 3);
    EXPECT_EQ(br.rows[0].english, "Ongoing development work and advance payments \r\nfor intangible assets");
    EXPECT_EQ(br.rows[2].english, "Participations in associated companies and \r\njointly controlled entities");

    for (int regime : {2, 3})
    {
        CRows rr;
        rr.Add("ForandringLagerProdukterIArbeteFardigaVarorPagaendeArbetenAnnansRakning", "Förändring");
        rr.Add("OvrigaSkatter", "Skatter", "Taxes");
        UpdateTemplateRows(rr, false, false, regime);
        // rfind with position 0 tests only the start of the text. Regime 3 uses the singular and
        // regime 2 the plural, and neither beginning fits the other.
        EXPECT_EQ(rr.rows[0].swedish.rfind(regime == 3 ? "Förändring av lager" : "Förändringar av lager", 0), 0u);
        EXPECT_EQ(rr.rows[1].swedish, regime == 2 ? "Övriga skattekostnader" : "Skatter");
    }
}
} // namespace
