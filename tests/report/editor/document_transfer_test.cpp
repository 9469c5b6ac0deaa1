/*
 * Checks the rules for moving documents between reports, on headings built in memory and without
 * files or dialogs. Names and refusals are plain functions of their arguments, where an empty
 * refusal text means that the transfer may go on. Placement changes the report it is given: a
 * clash is settled by the caller's choice of copy or replace, and otherwise the order of the
 * template decides where the document goes. The placement tests build on this order, so each
 * expected list depends on the calls before it.
 */
#include "report/editor/document_transfer.h"

#include "report/model/report_doc.h"
#include "report/model/report_rub.h"

#include <gtest/gtest.h>

namespace
{
// Sets only the text, id and level, which is what the rules here go by. The note flag is left
// alone, so a test that needs a note must set it.
std::unique_ptr<CReportRub> Doc(const std::string& text, const std::string& id, int level = 1)
{
    auto heading = std::make_unique<CReportRub>(text);
    heading->SetSwedishText(text);
    heading->m_docId = id;
    heading->m_level = level;
    return heading;
}

std::vector<std::string> Texts(const CReportDoc& doc)
{
    std::vector<std::string> texts;
    for (int i = 0; i < doc.GetHeadingCount(); ++i)
        texts.push_back(doc.GetHeading(i)->GetSwedishText());
    return texts;
}
} // namespace

// Characters that do not belong in a file name become spaces, and dots and spaces at the ends go.
// "Moms: 25%?" turns its colon into a second space and loses the question mark, "../../etc/passwd"
// shrinks to "etc passwd", and ".." leaves nothing, so "Dokument" takes its place. Regimes 2 and 3
// put K2 or K3 in front, 0 adds nothing.
TEST(DocumentTransfer, ExportFileNamesAreSafe)
{
    const struct
    {
        const char* heading;
        int regime;
        const char* expected;
    } cases[] = {
        {"Förvaltningsberättelse", 2, "K2 Förvaltningsberättelse.usd"},
        {"Noter", 3, "K3 Noter.usd"},
        {"Egen text", 0, "Egen text.usd"},
        {"../../etc/passwd", 2, "K2 etc passwd.usd"},
        {"Moms: 25%?", 0, "Moms  25%.usd"},
        {"..", 0, "Dokument.usd"},
        {"Rad\r\nbrytning", 0, "Rad  brytning.usd"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExportFileName(c.heading, c.regime), c.expected) << c.heading;
    // The limit of 100 counts the name without its extension.
    EXPECT_EQ(ExportFileName(std::string(150, 'a'), 0), std::string(100, 'a') + ".usd");
}

// The second argument is the top document the heading lies under, and a top document is passed as
// its own. Under the notes the flag decides, elsewhere a sub-document is refused at level 2 as
// well as 3.
TEST(DocumentTransfer, ExportRefusals)
{
    auto notes = Doc("Noter", "S1000");
    auto note = Doc("Not 1", "S3000", 2);
    // This flag is what separates the note from the plain sub-heading below; both have level 2 and
    // lie under the same notes.
    note->m_noteFlag = 1;
    auto plain = Doc("Underrubrik", "S3001", 2);
    auto deep = Doc("Djup", "S3002", 3);
    auto top = Doc("Förvaltningsberättelse", "S0100");
    auto statement = Doc("Balansräkning", "S0200");
    EXPECT_EQ(ExportRefusal(*top, *top), "");
    EXPECT_EQ(ExportRefusal(*note, *notes), "");
    EXPECT_NE(ExportRefusal(*plain, *notes).find("numrerad"), std::string::npos);
    EXPECT_NE(ExportRefusal(*plain, *top).find("Underdokument"), std::string::npos);
    EXPECT_NE(ExportRefusal(*deep, *top).find("Underdokument"), std::string::npos);
    EXPECT_NE(ExportRefusal(*statement, *statement).find("balans- eller resultaträkning"), std::string::npos);
    // The notes container is refused as a whole, while a single note inside it may go.
    EXPECT_EQ(ExportRefusal(*notes, *notes), "Man kan inte exportera flera noter i samma fil.");
}

// The first two arguments tell whether the file is marked for K2 and K3, the third is the regime
// of the receiving report. A file with no marks fits a report without a regime but is refused
// under K2.
TEST(DocumentTransfer, ImportRegimeRules)
{
    EXPECT_EQ(ImportRegimeRefusal(true, false, 2), "");
    EXPECT_EQ(ImportRegimeRefusal(false, true, 3), "");
    EXPECT_EQ(ImportRegimeRefusal(false, false, 0), "");
    EXPECT_NE(ImportRegimeRefusal(false, true, 2).find("inte anpassat för ett K2"), std::string::npos);
    EXPECT_NE(ImportRegimeRefusal(false, false, 2).find("inte anpassat för ett K2"), std::string::npos);
    EXPECT_NE(ImportRegimeRefusal(true, false, 3).find("inte anpassat för ett K3"), std::string::npos);
    EXPECT_NE(ImportRegimeRefusal(true, false, 0).find("anpassat för K2-tamrell och kan inte"), std::string::npos);
    EXPECT_EQ(ImportRegimeRefusal(true, true, 2).find("inte anpassat för ett K2"), std::string::npos);
}

TEST(DocumentTransfer, PlacementByNameTemplateOrderAndCopies)
{
    CReportDoc templateDoc("Mall");
    for (const char* id : {"S0010", "S0100", "S0200", "S1000"})
        templateDoc.AppendHeading(Doc(id, id));
    CReportDoc report("Årsredovisning");
    report.AppendHeading(Doc("Försättsblad", "S0010"));
    report.AppendHeading(Doc("Balansräkning", "S0200"));
    report.AppendHeading(Doc("Egen", "E1"));

    // S0100 is placed before S0200, the first document here that comes after it in the template.
    // The own document E2 is not in the template and goes last.
    PlaceImportedDocument(report, nullptr, &templateDoc, Doc("Förvaltningsberättelse", "S0100"),
                          EImportChoice::Copy);
    PlaceImportedDocument(report, nullptr, &templateDoc, Doc("Eget två", "E2"), EImportChoice::Copy);
    EXPECT_EQ(Texts(report), (std::vector<std::string>{"Försättsblad", "Förvaltningsberättelse", "Balansräkning",
                                                      "Egen", "Eget två"}));
    // "egen" clashes with "Egen" despite the case and becomes "egen Kopia" right after it. The
    // next import finds that name taken, again despite the case, so it becomes "Egen Kopia 2" and
    // also goes right after the original. That gives index 4 to the later copy and 5 to the
    // earlier one.
    PlaceImportedDocument(report, nullptr, &templateDoc, Doc("egen", "E1"), EImportChoice::Copy);
    PlaceImportedDocument(report, nullptr, &templateDoc, Doc("Egen", "E1"), EImportChoice::Copy);
    EXPECT_EQ(report.GetHeading(4)->GetSwedishText(), "Egen Kopia 2");
    EXPECT_EQ(report.GetHeading(5)->GetSwedishText(), "egen Kopia");
    auto replacement = Doc("Balansräkning", "S0200");
    CReportRub* placed = PlaceImportedDocument(report, nullptr, &templateDoc, std::move(replacement),
                                               EImportChoice::Replace);
    EXPECT_EQ(report.GetHeading(2), placed);
    // Five documents and two copies make seven; the replacement took over index 2 and added none.
    EXPECT_EQ(report.GetHeadingCount(), 7);

    // A note goes into the notes container.
    auto notes = Doc("Noter", "S1000");
    // The pointer is taken before the heading is handed over. Moving the unique_ptr passes on
    // ownership but not the object, so it stays valid as long as the report keeps the heading.
    CReportRub* container = notes.get();
    report.AppendHeading(std::move(notes));
    PlaceImportedDocument(report, container, &templateDoc, Doc("Not Anställda", "S3100", 2), EImportChoice::Copy);
    EXPECT_EQ(container->GetSubHeadingCount(), 1);
}

// A note keeps the order the notes have in the template's notes container:
// it goes before the first note here that follows it there, an own note or
// one the template does not know at the end.
TEST(DocumentTransfer, NotesKeepTheTemplatesOrder)
{
    CReportDoc templateDoc("Mall");
    templateDoc.AppendHeading(Doc("Förvaltningsberättelse", "S0100"));
    auto templateNotes = Doc("Noter", "S1000");
    for (const char* id : {"S3000", "S3100", "S3200", "S3300"})
        templateNotes->AddSubHeading(Doc(id, id, 2));
    templateDoc.AppendHeading(std::move(templateNotes));

    struct SCase
    {
        const char* text;
        const char* id;
        std::vector<std::string> expected;
    };
    // The report has S3000, S3300 and an own note. S3100 and S3200 both go before S3300, the first
    // note here that follows them in the template, while S9999 and E7 are unknown there and go
    // last.
    const SCase cases[] = {
        {"S3100", "S3100", {"S3000", "S3100", "S3300", "Egen not"}},
        {"S3200", "S3200", {"S3000", "S3200", "S3300", "Egen not"}},
        {"Okänd not", "S9999", {"S3000", "S3300", "Egen not", "Okänd not"}},
        {"Ny egen not", "E7", {"S3000", "S3300", "Egen not", "Ny egen not"}},
    };
    for (const SCase& c : cases)
    {
        // Placement changes the report, so each case starts from a fresh one.
        CReportDoc report("Årsredovisning");
        auto notes = Doc("Noter", "S1000");
        CReportRub* container = notes.get();
        for (const char* id : {"S3000", "S3300"})
            container->AddSubHeading(Doc(id, id, 2));
        container->AddSubHeading(Doc("Egen not", "E1", 2));
        report.AppendHeading(std::move(notes));
        PlaceImportedDocument(report, container, &templateDoc, Doc(c.text, c.id, 2), EImportChoice::Copy);
        std::vector<std::string> texts;
        for (int i = 0; i < container->GetSubHeadingCount(); ++i)
            texts.push_back(container->GetSubHeading(i)->GetSwedishText());
        EXPECT_EQ(texts, c.expected) << c.text;
    }
}
