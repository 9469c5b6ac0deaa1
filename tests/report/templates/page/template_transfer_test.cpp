// Export of the templates to a combined file and its import: file names, the
// files each kind of closing accepts, the standard files, and the import's
// rounding rows and undo.

#include "report/templates/page/template_transfer.h"

#include <gtest/gtest.h>

#include "accounts/konto_hanterare.h"
#include "report/templates/page/brrr_mall_editor.h"
#include "report/templates/template_loading.h"
#include "tests/report/templates/template_test_support.h"
#include "tests/util/file/scripted_presenter.h"

using namespace tpl_test;

namespace
{
// Checks that templates get out to a combined file and back, and that a file meant for another
// kind of closing is turned away. The export and import tests build a Closing, which loads the
// standard templates from kMall into the shared BrRr() state, then write to a temporary folder and
// read the last message box from a scripted presenter. The name and compatibility tests set the
// fields of BrRr() directly and load no templates.
const std::string kMall = std::string(TAMRELL_TEST_DATA_DIR) + "/../../resources/mall/";

struct Closing
{
    // The members are built before this body runs and destroyed in reverse order, so guard exists
    // before BrRr() is changed and outlives accounts, which BrRr().accounts points at. A
    // constructor can't hold an ASSERT, so a failed load is reported but the test goes on.
    Closing()
    {
        BrRr().accounts = &accounts;
        BrRr().templateFolder = kMall;
        BrRr().showAllRows = true;
        EXPECT_EQ(LoadBrRrTemplates(true, true, true), 1);
    }
    StateGuard guard;
    TempFolder folder;
    CKontoHanterare accounts;
    CScriptedPresenter presenter;
    // Holds the presenter's address, so it must stay declared after presenter to be destroyed
    // first.
    CScopedMessagePresenter scoped{&presenter};
};
} // namespace

TEST(TemplateTransfer, ExportFileNamesCarryTheRegime)
{
    StateGuard guard;
    struct Case
    {
        int regime;
        bool partnership, br, rr;
        // Under regime 2 a partnership adds HB to the prefix, regime 0 has no prefix, and an
        // export of neither statement gets an empty name.
        const char* name;
    } cases[] = {{2, false, true, true, "K2BR_RR_mall_Provbolaget.mal"},
                 {2, true, true, false, "K2HBBR_mall_Provbolaget.mal"},
                 {3, false, false, true, "K3RR_mall_Provbolaget.mal"},
                 {0, false, true, true, "BR_RR_mall_Provbolaget.mal"},
                 {2, false, false, false, ""}};
    for (const Case& c : cases)
    {
        BrRr().regime = c.regime;
        BrRr().partnership = c.partnership;
        EXPECT_EQ(DefaultExportFileName(c.br, c.rr, "Provbolaget"), c.name) << c.regime;
    }
}

TEST(TemplateTransfer, EachClosingTakesItsOwnStandardFileAndRefusesTheOthers)
{
    StateGuard guard;
    struct Case
    {
        int regime;
        bool partnership, digital;
        const char* standard;
    } cases[] = {{2, false, false, "k2br_rr_ori.mal"}, {2, true, false, "k2hbbr_rr_ori.mal"},
                 {2, false, true, "k2br_rr_oridigital.mal"}, {0, false, false, "k2br_rr_oriarstamrell.mal"},
                 {3, false, false, "br_rr_ori.mal"}};
    // The digital standard file is not tried as an import, so the digital closing's one match here
    // is k2br_rr_ori.mal.
    const char* files[] = {"k2br_rr_ori.mal", "k2hbbr_rr_ori.mal", "k2br_rr_oriarstamrell.mal", "br_rr_ori.mal"};
    for (const Case& c : cases)
    {
        BrRr().regime = c.regime;
        BrRr().partnership = c.partnership;
        BrRr().digitalReport = c.digital;
        BrRr().closingKind = 2;
        EXPECT_EQ(StandardTemplateFileName(), c.standard);
        for (const char* file : files)
        {
            std::string warning;
            const bool ok = CheckImportCompatibility(kMall + file, warning);
            // The digital K2 standard file is the plain K2 one's twin.
            const bool own = std::string(file) == c.standard ||
                             (std::string(c.standard) == "k2br_rr_oridigital.mal" && std::string(file) == "k2br_rr_ori.mal");
            EXPECT_EQ(ok, own) << c.regime << " " << file << ": " << warning;
            // A refusal must give its reason and an acceptance must give none; warning is new for
            // each file, so no text carries over.
            EXPECT_EQ(warning.empty(), ok);
        }
    }
    // A file without a "BFL" line is an ÅRL file: an annual closing under BFL refuses it.
    BrRr().regime = 2;
    // digitalReport is still false from the last case, so this closing differs from the first
    // case, which took the same file, in closingKind alone.
    BrRr().partnership = false;
    BrRr().closingKind = 1;
    std::string warning;
    EXPECT_FALSE(CheckImportCompatibility(kMall + "k2br_rr_ori.mal", warning));
    EXPECT_EQ(warning, "Tamrellet som filen är exporterad från är uppställd enligt ÅRL. Det tamrellet du vill "
                       "importera till är uppställt enligt BFL. Importen kan därför inte genomföras.");
}

TEST(TemplateTransfer, ExportLeavesOutAnIncomeStatementByFunction)
{
    Closing c;
    BrRr().functionDividedIncome = true;
    const std::string path = c.folder / "export.mal";
    // Both statements are asked for, yet leaving one out still counts as success as long as the
    // other is written.
    ASSERT_TRUE(ExportTemplates(path, true, true));
    bool br = false, rr = false;
    TemplateFileSections(path, br, rr);
    EXPECT_TRUE(br);
    EXPECT_FALSE(rr);
    EXPECT_EQ(c.presenter.boxes.back().text, "Export av datafil klar.");
    EXPECT_FALSE(ExportTemplates(path, false, true)); // nothing left to write
    EXPECT_FALSE(ExportTemplates(c.folder / "no/such/folder/x.mal", true, false));
    EXPECT_EQ(c.presenter.boxes.back().text, "Ingen fil kunde skapas. Exporten avbröts");
}

TEST(TemplateTransfer, ImportTakesTheFilesRoundingRowsAndUndoRestoresTheShownList)
{
    Closing c;
    const std::string path = c.folder / "import.mal";
    // An exported balance sheet whose rounding row is "Kundfordringar".
    CBrRrTreeNodePtrList& br = BrRr().balanceSheet;
    CBrRrMallEditor editor(true);
    const std::string before = br.FormatTemplate();
    ASSERT_TRUE(ExportTemplates(path, true, true));
    std::string bytes = ReadBytes(path);
    // 22 is the length of "#RUBRIK Kundfordringar". Were that row absent, find would give npos and
    // replace would throw, so the test can't go on with an unchanged file.
    bytes.replace(bytes.find("#RUBRIK Kundfordringar"), 22, "#RUBRIK Fordringar");
    WriteBytes(path, bytes);
    const int rrBefore = BrRr().rrRoundCur;

    ASSERT_TRUE(ImportTemplates(editor, path, true, false));
    EXPECT_NE(br.FindRowByText("Fordringar"), nullptr);
    EXPECT_EQ(BrRr().rrRoundCur, rrBefore); // the other statement's rounding rows stay
    EXPECT_GT(BrRr().brRoundCur, 0);
    EXPECT_EQ(editor.viewState, 20);
    EXPECT_TRUE(editor.Undo());
    EXPECT_EQ(br.FormatTemplate(), before);

    // The file holds both statements, but with neither asked for the import fails.
    EXPECT_FALSE(ImportTemplates(editor, path, false, false));
    EXPECT_EQ(c.presenter.boxes.back().text, "Filen innehåller ingen exporterad mall. Importen avbröts.");
}
