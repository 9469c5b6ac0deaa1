// The old names of the newest digital template's documents and cells.

#include "report/templates/upgrade_name_maps.h"

#include <gtest/gtest.h>

#include "template_test_support.h"

using namespace tpl_test;

// Each case sets the regime, 2 or 3, and then looks up one id, because the result depends on both.
// ForandringEgetKapital gains the ending Abstract under 2 and stays as it is under 3. An id
// without a rename comes back unchanged, as Forvaltningsberattelse does.
TEST(UpgradeNameMaps, DocumentIdsByRegime)
{
    // The regime is shared state in BrRr(), so the guard is taken before the loop first changes
    // it.
    StateGuard guard;
    struct Case
    {
        int regime;
        const char* id;
        const char* old;
    } cases[] = {
        {2, "ForandringEgetKapital", "ForandringEgetKapitalAbstract"},
        {3, "ForandringEgetKapital", "ForandringEgetKapital"},
        {2, "_NotRapportOmArsredovisningen", "S3098"},
        {3, "_NotRapportOmArsredovisningen", "_NotRapportOmArsredovisningen"},
        {2, "flerarsoversikt2", "Flerarsoversikt"},
        {3, "KassaflodesanalysIndirektAbstract", "KassaflodesanalysAbstract"},
        {2, "_RapportFranAuktoriseradFARkonsult", "S1209"}, // no K2 row: the common rules
        {2, "Forvaltningsberattelse", "Forvaltningsberattelse"},
    };
    for (const Case& c : cases)
    {
        // Has to come before the lookup: MapDocumentId is handed just the id, so the regime must
        // already be in place.
        BrRr().regime = c.regime;
        EXPECT_EQ(MapDocumentId(c.id), c.old) << c.regime << " " << c.id;
    }
}

// A prefix matches where it starts a part of the name and a colon follows it. Parts are separated
// by #, and the index after the colon is kept.
TEST(UpgradeNameMaps, PrefixesNeedAColon)
{
    // The name equals the prefix, but without a colon nothing is replaced.
    EXPECT_EQ(ReplaceElementPrefix("StalldaSakerheterList", "Ny", "StalldaSakerheterList"), "StalldaSakerheterList");
    EXPECT_EQ(ReplaceElementPrefix("StalldaSakerheterList", "Ny", "StalldaSakerheterList:3"), "Ny:3");
    // Both parts are renamed and each keeps its own index, 1 and 2.
    EXPECT_EQ(ReplaceElementPrefix("A", "B", "A:1#A:2"), "B:1#B:2");
    // "A:" stands inside the name but not at its start, so a plain substring replacement would
    // fail here.
    EXPECT_EQ(ReplaceElementPrefix("A", "B", "XA:1"), "XA:1");
}

TEST(UpgradeNameMaps, TextAndEquityNames)
{
    StateGuard guard;
    BrRr().regime = 2;
    // Under regime 2 the document decides: the same element is shortened inside
    // Redovisningsprinciper and keeps its name inside another document, as the next line shows.
    EXPECT_EQ(MapTextElementName("Redovisningsprinciper", "RedovisningsVarderingsprinciper"), "Redovisningsprinciper");
    EXPECT_EQ(MapTextElementName("Annat", "RedovisningsVarderingsprinciper"), "RedovisningsVarderingsprinciper");
    EXPECT_EQ(MapEquityChangeElement("ForandringEgetKapitalBalanseratResultatErhallnaAktieagartillskott"),
              "ForandringEgetKapitalBalanseratResultatErhalletAktieagartillskott");
    BrRr().regime = 3;
    // The same document and element as in the first check; under regime 3 the shortening must not
    // happen.
    EXPECT_EQ(MapTextElementName("Redovisningsprinciper", "RedovisningsVarderingsprinciper"),
              "RedovisningsVarderingsprinciper");
    EXPECT_EQ(MapEquityChangeElement("ForandringEgetKapitalBalanseratResultatErhallnaAktieagartillskott"),
              "ForandringEgetKapitalBalanseratResultatErhallnaAktieagartillskott");
    // A rename that does apply under regime 3, so the unchanged name just above is a property of
    // that name and not of the regime.
    EXPECT_EQ(MapEquityChangeElement("ForandringEgetKapitalUppskrivningsfondUpplosningUppskrivningsfond"),
              "ForandringEgetKapitaUppskrivningsfondForandringUppskrivningsfond");
}

// The old cell name depends on the regime, the document and the name. In NotGoodwill the ending
// _Ingaende is dropped under 2 and kept under 3. An index such as :2 normally follows the name
// over, but the last case, under regime 2, ends in ByggnaderAr with no index. The document "Annat"
// stands for cells whose rename is expected outside a document of their own.
TEST(UpgradeNameMaps, CellNames)
{
    StateGuard guard;
    struct Case
    {
        int regime;
        const char* document;
        const char* name;
        const char* old;
    } cases[] = {
        {3, "FLERARSOVERSIKT2", "tillgangar", "Balansomslutning"},
        {2, "Flerarsoversikt2", "Nettoomsattning_Ingaende", "Nettoomsattning_Ingaende"},
        {2, "NotGoodwill", "GoodwillAnskaffningsvarden_Ingaende", "GoodwillAnskaffningsvarden"},
        {3, "NotGoodwill", "GoodwillAnskaffningsvarden_Ingaende", "GoodwillAnskaffningsvarden_Ingaende"},
        {2, "NotGoodwill", "GoodwillForandringAnskaffningsvardenRorelseforvarv", "GoodwillForandringAnskaffningsvardenInkop"},
        {2, "Annat", "LanDelagareNarstaendeForandringNedskrivningarOmrakningsdifferenser",
         "LanDelagareNarstaendeForandringNedskrivningarAretsValutakursdifferenser"},
        {2, "NotAndelarKoncernforetag", "AndelarKoncernforetagForandringNedskrivningarAterfordaNedskrivningarForsaljningar",
         "AndelarKoncernforetagForandringNedskrivningarAterfordaNedskrivningarForsaljningarRespUtrangeringar"},
        {3, "ForutbetaldaKostnaderUpplupnaIntakterAbstract", "UpparbetadEjFaktureradIntakt",
         "ForutbetaldaKostnaderUpplupnaIntakterUpparbetadEjFaktureradIntakt"},
        {3, "ErsattningsfonderTuple", "ErsattningsfonderPerTyp:2", "ErsattningsfonderBelopp:2"},
        {3, "StalldaSakerheterEgnaSkulderAvsattningarTuple", "StalldaSakerheterList:1",
         "StalldaSakerheterEgnaSkulderAvsattningarSakerhetTyp:1"},
        {3, "NotForskottImmateriellaAnlaggningstillgangar",
         "PagaendeUtvecklingsarbetenForskottImmateriellaAnlaggningstillgangarForandringarAnskaffningsvardenFusion",
         "ForskottImmateriellaAnlaggningstillgangarFusion"},
        {3, "NotForskottImmateriellaAnlaggningstillgangar",
         "PagaendeUtvecklingsarbetenForskottImmateriellaAnlaggningstillgangarNedskrivningar_Ingaende",
         "ForskottImmateriellaAnlaggningstillgangarNedskrivningar_Ingaende"},
        {3, "Annat", "ForvarvOvrigaMateriellaAnlaggningstillgangar", "InvesteringMateriellaAnlaggningstillgangar"},
        {3, "Annat", "ForetagetsNamn:0", "UpplysningModerforetagForetagsNamn:0"},
        {3, "Annat", "NotOvrigaAvsattningarPlaceholderTuple#OvrigaAvsattningarList:1",
         "OvrigaAvsattningarSpecifikationAvsattningTyp:1"},
        {3, "Annat",
         "AvskrivningsprincipMateriellaAnlaggningstillgangarByggnaderTuple#"
         "AvskrivningsprincipMateriellAnlaggningstillgangAvskrivningsprocent:0",
         "AvskrivningsprincipMateriellaAnlaggningstillgangarByggnaderProcent:0"},
        {2, "AvskrivningarMateriellaAnlaggningstillgangar",
         "AvskrivningsprincipMateriellaAnlaggningstillgangarByggnaderTuple#"
         "AvskrivningsprincipMateriellAnlaggningstillgangNyttjandeperiod:0",
         "AvskrivningarMateriellaAnlaggningstillgangarByggnaderAr"},
    };
    for (const Case& c : cases)
    {
        BrRr().regime = c.regime;
        // The message repeats regime, document and name, since one cell name can occur in several
        // cases with different results.
        EXPECT_EQ(MapCellElementName(c.document, c.name), c.old) << c.regime << " " << c.document << " " << c.name;
    }
}
