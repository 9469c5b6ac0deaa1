/*
 * Exercises the editor that stages changes to one board contact, against a list of three people
 * whose roles collide with those of the one edited. Ticking a marker or choosing a role may put a
 * question through the recording presenter, and the scripted answer, 1 for yes and 2 for no,
 * decides whether the change is staged. Working and View show the staged state while the list
 * stays as it was. CheckForOk gives 0 or the number of the message that stops the dialog, and
 * Commit then carries the staged changes to the list.
 */
#include "company/styrelse_kontakt_edit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/closing/closing_test_support.h"

namespace
{
std::unique_ptr<CStyrelseKontakt> Person(const std::string& first, int arRole, int signs = 1)
{
    auto p = std::make_unique<CStyrelseKontakt>();
    p->SetFirstName(first);
    p->SetLastName("L");
    p->SetArRoll(arRole);
    p->SetSignsAnnualReport(signs);
    return p;
}

class BoardEditTest : public ::testing::Test
{
protected:
    BoardEditTest()
    {
        auto md = Person("Vera", 0);
        md->SetRoll(kRollManagingDirector, 1);
        md->SetRoll(kRollSignsCertificate, 1);
        list.Add(std::move(md), false);   // 1
        list.Add(Person("Olle", 1), false); // 2 chairman
        list.Add(Person("Nils", 2), false); // 3 the one edited
        list.GetAt(0)->SetStammaRoll(101);
        list.GetAt(1)->SetStammaRoll(103);
    }
    CRecordingPresenter presenter;
    CScopedMessagePresenter scope{&presenter};
    CStyrelseKontaktLista list;
};
} // namespace

TEST_F(BoardEditTest, TakingTheManagingDirectorIsStagedUntilCommit)
{
    {
        CStyrelseKontaktEdit edit(list, *list.GetAt(2), {});
        presenter.answers = {2};
        EXPECT_FALSE(edit.TickMarker(kRollManagingDirector));
        EXPECT_TRUE(presenter.Saw("Nuvarande VD är Vera L. Vill du byta VD?"));
        EXPECT_FALSE(edit.Working().HasRoll(kRollManagingDirector));

        presenter.answers = {1};
        EXPECT_TRUE(edit.TickMarker(kRollManagingDirector));
        // Vera, without a board role, loses signing and the certificate, but
        // only in the staged view: the dialog is cancelled here.
        EXPECT_FALSE(edit.View(*list.GetAt(0)).HasRoll(kRollManagingDirector));
        // Without the managing director marker Vera is left with role 0, which neither signs the
        // report nor may give the certificate, as the table in RoleRules shows.
        EXPECT_EQ(edit.View(*list.GetAt(0)).GetSignsAnnualReport(), 0);
        EXPECT_FALSE(edit.View(*list.GetAt(0)).HasRoll(kRollSignsCertificate));
    }
    // The first editor went out of scope without Commit, so nothing staged in it may have reached
    // the list.
    EXPECT_TRUE(list.GetAt(0)->HasRoll(kRollManagingDirector));
    EXPECT_TRUE(list.GetAt(0)->HasRoll(kRollSignsCertificate));

    CStyrelseKontaktEdit edit(list, *list.GetAt(2), {});
    presenter.answers = {1};
    ASSERT_TRUE(edit.TickMarker(kRollManagingDirector));
    ASSERT_EQ(edit.CheckForOk(""), 0);
    // One Commit writes both sides of the swap, the marker to the edited person and the losses to
    // its former holder, so the list keeps a single managing director.
    edit.Commit(*list.GetAt(2));
    EXPECT_FALSE(list.GetAt(0)->HasRoll(kRollManagingDirector));
    EXPECT_EQ(list.GetAt(0)->GetSignsAnnualReport(), 0);
    EXPECT_TRUE(list.GetAt(2)->HasRoll(kRollManagingDirector));
    // Ids count from 1 and positions from 0: position 2 is id 3.
    EXPECT_EQ(list.FindByRoll(kRollManagingDirector)->GetId(), 3);
}

TEST_F(BoardEditTest, RoleRules)
{
    struct Case
    {
        const char* what;
        bool md;
        int arRole;
        int signsBefore;
        int signsAfter;
        // Signing the report and giving the certificate are separate rights: a deputy director
        // (role 3) stays at 0 but may give the certificate, while an auditor (role 5) goes from 0
        // to 1 and may not.
        bool mayCertificate;
    } cases[] = {
        {"deputy director does not tick signing", false, 3, 0, 0, true},
        {"board member ticks signing", false, 2, 0, 1, true},
        {"auditor ticks signing", false, 5, 0, 1, false},
        {"consultant clears signing", false, 8, 1, 0, false},
        {"consultant who is managing director keeps signing", true, 8, 1, 1, true},
        {"no role clears signing", false, 0, 1, 0, false},
        {"liquidator may sign the certificate", false, 9, 0, 1, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CStyrelseKontakt person = *list.GetAt(2);
        person.SetRoll(kRollManagingDirector, c.md ? 1 : 0);
        person.SetSignsAnnualReport(c.signsBefore);
        // For the case with role 2, which Nils already has, this makes the choice a real change.
        // The signing flag is set before the editor is built, so a different value afterwards
        // comes from ChooseArRole.
        person.SetArRoll(0);
        CStyrelseKontaktEdit edit(list, person, {});
        ASSERT_TRUE(edit.ChooseArRole(c.arRole));
        EXPECT_EQ(edit.Working().GetSignsAnnualReport(), c.signsAfter);
        EXPECT_EQ(edit.MaySignCertificate(edit.Working()), c.mayCertificate);
    }
}

TEST_F(BoardEditTest, CertificateChairmanAndMeetingRoles)
{
    CStyrelseKontaktEdit edit(list, *list.GetAt(2), {});
    // A deputy director may sign; taking the certificate from Vera asks.
    presenter.answers = {1};
    EXPECT_TRUE(edit.TickMarker(kRollSignsCertificate));
    EXPECT_TRUE(presenter.Saw("Nuvarande undertecknare av fastställelseintyg är Vera L."));

    presenter.answers = {1};
    ASSERT_TRUE(edit.ChooseArRole(1));
    EXPECT_TRUE(presenter.Saw("Nuvarande styrelseordförande är Olle L. Vill du byta styrelseordförande?"));
    EXPECT_EQ(edit.View(*list.GetAt(1)).GetArRoll(), 0);

    // Chairman and secretary at once: one question clears both holders.
    presenter.texts.clear();
    presenter.answers = {1};
    // Role 102 stands for 101 and 103 together. Vera holds 101 and Olle 103, so both fall back to
    // 100, the value for no meeting role.
    ASSERT_TRUE(edit.ChooseMeetingRole(102));
    EXPECT_EQ(presenter.texts.size(), 1u);
    EXPECT_EQ(edit.View(*list.GetAt(0)).GetStammaRoll(), 100);
    EXPECT_EQ(edit.View(*list.GetAt(1)).GetStammaRoll(), 100);
    // Adjusters may be many.
    presenter.texts.clear();
    EXPECT_TRUE(edit.ChooseMeetingRole(104));
    EXPECT_TRUE(presenter.texts.empty());

    // Without a certificate role the box cannot be ticked.
    CStyrelseKontakt consultant = *list.GetAt(2);
    consultant.SetArRoll(8);
    CStyrelseKontaktEdit other(list, consultant, {});
    EXPECT_FALSE(other.TickMarker(kRollSignsCertificate));
    EXPECT_TRUE(presenter.Saw("t.ex. Styrelseledamot"));
}

TEST_F(BoardEditTest, OkChecks)
{
    CStyrelseKontakt auditor = *list.GetAt(2);
    auditor.SetRoll(kRollManagingDirector, 1);
    auditor.SetArRoll(6);
    CStyrelseKontaktEdit bad(list, auditor, {});
    EXPECT_EQ(bad.CheckForOk(""), 2502);
    EXPECT_TRUE(presenter.Saw("VD kan inte ha roll i revisionen."));

    CStyrelseKontakt signer;
    signer.SetArRoll(2);
    signer.SetRoll(kRollSignsCertificate, 1);
    CStyrelseKontaktEdit paper(list, signer, {});
    presenter.texts.clear();
    // Without digitalFiling the missing names stop the dialog, but the missing personal number
    // does not.
    EXPECT_EQ(paper.CheckForOk(""), 8134);
    EXPECT_TRUE(presenter.Saw("Följande uppgifter saknas på kontakten:\n- Förnamn\n- Efternamn"));
    EXPECT_FALSE(presenter.Saw("Personnummer"));

    signer.SetFirstName("A");
    signer.SetLastName("B");
    signer.SetEmail("ab.se");
    CStyrelseKontaktEdit::CSettings digital;
    digital.digitalFiling = true;
    CStyrelseKontaktEdit online(list, signer, digital);
    presenter.texts.clear();
    // Digital filing also asks for the personal number and tests the address; "ab.se" lacks the @.
    EXPECT_EQ(online.CheckForOk(""), 8136);
    EXPECT_TRUE(presenter.Saw("- Personnummer\n- E-postadress är inte giltig"));

    signer.SetEmail(" a@b.se ");
    signer.SetPersonalIdNumber("198112189876");
    CStyrelseKontaktEdit ready(list, signer, digital);
    presenter.texts.clear();
    presenter.answers = {2};
    EXPECT_EQ(ready.CheckForOk("old@b.se"), 8137); // the new address was not confirmed
    EXPECT_TRUE(presenter.Saw("\"a@b.se\""));
    EXPECT_EQ(ready.CheckForOk("A@B.SE"), 0);
}
