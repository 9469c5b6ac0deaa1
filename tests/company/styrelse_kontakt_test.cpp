/*
 * Pins down the board contact list: its binary group in the closing file, the lookups and signer
 * collections built on it, and the texts of a single contact. The file tests put the bytes
 * together by hand with AppendPerson, then load them or compare them with what the list writes, so
 * reader and writer are held to a layout stated apart from both. Reading depends on the version,
 * while writing is checked against the layout of 280. The collection test relies on the order in
 * which people are added, because the expected ids follow from it.
 */
#include "company/styrelse_kontakt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/accounts/accounts_test_support.h"

namespace
{
struct CPersonFields
{
    std::string first = "Anna", last = "Berg", id = "19811218-9876", email = "  anna@exempel.se ", note = "Not";
    int reviews = 1, md = 0, deputy = 1, finance = 1, signatory = 1, principal = 0, certificate = 1, arRole = 2;
    int signs = 0;
    std::string reportDate = "2025-03-01", minutesDate = "2025-03-05";
    int meeting = 104;
};

// One person as the board group lays it out for `version`, written by hand.
void AppendPerson(CBytes& bytes, const CPersonFields& p, int version)
{
    bytes.Text(p.first).Text(p.last).Text(p.id).Text(p.email).Text(p.note).Int(p.reviews).Int(p.md);
    if (version >= 113)
        bytes.Int(p.deputy).Int(p.finance);
    bytes.Int(p.signatory).Int(p.principal).Int(p.certificate).Int(p.arRole);
    if (version >= 163)
        bytes.Int(p.signs);
    if (version >= 211)
        bytes.Text(p.reportDate);
    // The bytes follow the order of these statements, not that of the version numbers: the minutes
    // date stands before the meeting role although it needs a higher version. In version 218 the
    // report date is directly followed by 104; in 280 the minutes date lies between them.
    if (version >= 220)
        bytes.Text(p.minutesDate);
    if (version >= 216)
        bytes.Int(p.meeting);
}

class CCountingHost : public ISignerListsHost
{
public:
    void RebuildSignerLists() override { ++rebuilds; }
    int rebuilds = 0;
};

std::unique_ptr<CStyrelseKontakt> Person(const std::string& first, int arRole, int signs = 1)
{
    auto p = std::make_unique<CStyrelseKontakt>();
    p->SetFirstName(first);
    p->SetLastName("L");
    p->SetArRoll(arRole);
    p->SetSignsAnnualReport(signs);
    return p;
}

// EXPECT_EQ cannot take a bare {1, 2, 7}, since the preprocessor would split it at the commas; the
// parentheses of this call keep the list together as one macro argument.
std::vector<unsigned> Ids(std::initializer_list<unsigned> ids)
{
    return std::vector<unsigned>(ids);
}
} // namespace

TEST(StyrelseKontaktLista, ReadsOnlyTheFieldsEachVersionHolds)
{
    struct Case
    {
        int version;
        int md, arRole, signs; // as stored (signs only from 163)
        // Below 163 the signing flag is not stored but derived: role 2 gives 1, a managing
        // director with role 0 gives 1, and a deputy director (role 3) gives 0. From 163 the
        // stored value wins, so the managing director with role 2 and a stored 0 stays at 0.
        int expectedSigns, expectedDeputy, expectedMeeting;
        const char* expectedReportDate;
        const char* expectedMinutesDate;
    } cases[] = {
        {112, 0, 2, 0, 1, 0, 100, "", ""},
        {113, 0, 2, 0, 1, 1, 100, "", ""},
        {150, 1, 0, 0, 1, 1, 100, "", ""},
        {150, 0, 3, 0, 0, 1, 100, "", ""},
        {163, 1, 2, 0, 0, 1, 100, "", ""},
        {211, 0, 3, 1, 1, 1, 100, "2025-03-01", ""},
        {218, 0, 3, 1, 1, 1, 104, "2025-03-01", ""},
        {280, 0, 3, 1, 1, 1, 104, "2025-03-01", "2025-03-05"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.version);
        CPersonFields fields;
        fields.md = c.md;
        fields.arRole = c.arRole;
        fields.signs = c.signs;
        CBytes bytes;
        bytes.Int(2);
        AppendPerson(bytes, fields, c.version);
        // Two equal people: if the first were read a field too short or too long, the second,
        // which is the one checked, would come out shifted.
        AppendPerson(bytes, fields, c.version);
        bytes.Int(0x7777); // what follows the group
        CTmpDirectory tmp;
        CPCacheFile file;
        OpenBytes(tmp, bytes.Get(), file);
        CStyrelseKontaktLista list;
        ASSERT_TRUE(list.LoadFromStream(file, c.version));
        EXPECT_EQ(file.ReadInt(), 0x7777) << "the group is read exactly";
        ASSERT_EQ(list.GetCount(), 2);
        const CStyrelseKontakt& p = *list.GetAt(1);
        EXPECT_EQ(p.GetId(), 2);
        EXPECT_EQ(p.GetFullName(), "Anna Berg");
        EXPECT_EQ(p.GetEmail(), "anna@exempel.se");
        EXPECT_EQ(p.GetPersonalIdNumberText(), "19811218-9876");
        EXPECT_EQ(p.GetSignsAnnualReport(), c.expectedSigns);
        EXPECT_EQ(p.GetRollValue(kRollDeputyManagingDirector), c.expectedDeputy);
        EXPECT_EQ(p.GetStammaRoll(), c.expectedMeeting);
        EXPECT_EQ(p.GetReportSignedDate().HasValue() ? p.GetReportSignedDate().ToText() : "",
                  c.expectedReportDate);
        EXPECT_EQ(p.GetMinutesSignedDate().HasValue() ? p.GetMinutesSignedDate().ToText() : "",
                  c.expectedMinutesDate);
        EXPECT_EQ(p.GetReportSignStatus(), 2);
    }

    // Up to 111 the group holds nothing.
    CTmpDirectory tmp;
    CPCacheFile file;
    OpenBytes(tmp, CBytes().Int(5).Get(), file);
    CStyrelseKontaktLista list;
    // Version 111 succeeds without taking a byte, so the 5 is still there for the next reader.
    ASSERT_TRUE(list.LoadFromStream(file, 111));
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(file.ReadInt(), 5);
}

TEST(StyrelseKontaktLista, WritesAllFieldsAndReadsThemBack)
{
    CStyrelseKontaktLista list;
    for (const char* name : {"A", "B", "C"})
        list.Add(Person(name, 2), false);
    CStyrelseKontakt* b = list.GetAt(1);
    b->SetPersonalIdNumber("198112189876");
    b->SetEmail("b@x.se");
    b->SetRoll(kRollFinanceManager, 1);
    b->SetStammaRoll(102);
    b->SetReportSignedDate("2026-01-31");
    b->SetMinutesSignedDate("2026-02-01");

    CTmpDirectory tmp;
    CPersonFields expected;
    expected.first = "B";
    expected.last = "L";
    expected.id = "19811218-9876";
    expected.email = "b@x.se";
    expected.note = "";
    expected.reviews = expected.md = expected.deputy = expected.signatory = expected.certificate = 0;
    expected.finance = 1;
    expected.signs = 1;
    expected.reportDate = "2026-01-31";
    expected.minutesDate = "2026-02-01";
    expected.meeting = 102;
    CBytes person;
    AppendPerson(person, expected, 280);
    const std::string written = WrittenBytes(tmp, [&](CPCacheFile& f) { ASSERT_TRUE(list.WriteToStream(f)); });
    EXPECT_NE(written.find(person.Get()), std::string::npos) << "the second person in the documented layout";

    list.Add(Person("D", 1), true);
    EXPECT_EQ(list.GetAt(3)->GetId(), 4);
    // Removing B leaves three people, so position 3 is past the end and the next call refuses it.
    // Ids are not part of the stored layout: after the reload they are numbered from 1 again, and
    // D, added as 4, comes back as 3.
    ASSERT_TRUE(list.RemoveAt(1));
    EXPECT_FALSE(list.RemoveAt(3));
    const std::string again = WrittenBytes(tmp, [&](CPCacheFile& f) { ASSERT_TRUE(list.WriteToStream(f)); });
    CPCacheFile file;
    OpenBytes(tmp, again, file);
    CStyrelseKontaktLista read;
    ASSERT_TRUE(read.LoadFromStream(file, 280));
    ASSERT_EQ(read.GetCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(read.GetAt(i)->GetId(), i + 1);
    EXPECT_EQ(read.GetFirstNameAt(2), "D");
    EXPECT_EQ(read.GetFirstNameAt(3), "");
}

// What the types cannot hold as values still comes back as it was written.
TEST(StyrelseKontaktLista, OddValuesReadBackUnchanged)
{
    CPersonFields fields;
    fields.id = "19811219-9876"; // wrong check digit
    fields.reportDate = "0211-03-01";
    fields.minutesDate = "";
    CBytes bytes;
    bytes.Int(1);
    AppendPerson(bytes, fields, 280);
    CTmpDirectory tmp;
    CPCacheFile file;
    OpenBytes(tmp, bytes.Get(), file);
    CStyrelseKontaktLista list;
    ASSERT_TRUE(list.LoadFromStream(file, 280));
    EXPECT_EQ(list.GetPersonalIdNumberAt(0), "19811219-9876");
    EXPECT_FALSE(list.GetAt(0)->IsCompleteForSigning());
    // The trimmed address is the one difference between the bytes read and the bytes written here;
    // the number with the wrong check digit and both date texts go back as they came.
    fields.email = "anna@exempel.se";
    CBytes expected;
    expected.Int(1);
    AppendPerson(expected, fields, 280);
    EXPECT_EQ(WrittenBytes(tmp, [&](CPCacheFile& f) { ASSERT_TRUE(list.WriteToStream(f)); }), expected.Get());
}

TEST(StyrelseKontaktLista, DamagedGroupFailsAndKeepsNothing)
{
    CPersonFields fields;
    CBytes one;
    AppendPerson(one, fields, 280);
    const std::string person = one.Get();
    // The cases break the group at different points: a count too large for the bytes left, a
    // negative count, an end in the middle of a person, and a count cut short. The last one needs
    // its explicit length of 2, since a plain literal would end at its zero byte.
    struct Case
    {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"count beyond the bytes left", CBytes().Int(1000000).Get() + person},
        {"negative count", CBytes().Int(-1).Get()},
        {"file ends inside the second person", CBytes().Int(2).Get() + person + person.substr(0, 20)},
        {"no count", std::string("\x01\x00", 2)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CTmpDirectory tmp;
        CPCacheFile file;
        OpenBytes(tmp, c.bytes, file);
        CCountingHost host;
        CStyrelseKontaktLista list;
        list.SetSignerListsHost(&host);
        // The false adds the person without telling the host, so the single rebuild counted below
        // comes from the failed load, which empties the list and must let the host drop the old
        // signers too.
        list.Add(Person("Kvar", 2), false);
        std::string error;
        EXPECT_FALSE(list.LoadFromStream(file, 280, &error));
        EXPECT_EQ(list.GetCount(), 0);
        EXPECT_NE(error.find(file.GetFilePath()), std::string::npos) << error;
        EXPECT_NE(error.find("skadade"), std::string::npos) << error;
        EXPECT_EQ(host.rebuilds, 1);
    }
}

TEST(StyrelseKontaktLista, SignerCollections)
{
    CCountingHost host;
    CStyrelseKontaktLista list;
    list.SetSignerListsHost(&host);
    auto md = Person("VD", 0);
    md->SetRoll(kRollManagingDirector, 1);
    list.Add(std::move(md), true);                 // 1 board (managing director)
    list.Add(Person("Ordf", 1), true);             // 2 board
    list.Add(Person("Ej", 2, 0), true);            // 3 does not sign
    list.Add(Person("Rev1", 5), true);             // 4 auditor
    auto principal = Person("Rev2", 6);
    principal->SetRoll(kRollPrincipalAuditor, 1);
    list.Add(std::move(principal), true);          // 5 principal auditor
    list.Add(Person("Kons", 8), true);             // 6 consultant: no list
    list.Add(Person("Likv", 10), true);            // 7 board
    EXPECT_EQ(host.rebuilds, 7);

    std::vector<unsigned> ids;
    list.CollectBoardSignerIds(ids);
    // Id 3 has a board role but not the signing flag, and id 6 has the flag but a role that signs
    // for neither board nor audit. Id 1 gets in by the managing director marker, its role being 0.
    EXPECT_EQ(ids, Ids({1, 2, 7}));
    ids.clear();
    list.GetSignerIds(ids, false);
    EXPECT_EQ(ids, Ids({4, 5}));
    ids.clear();
    list.GetSignerIds(ids, true);
    EXPECT_EQ(ids, Ids({5, 4}));

    list.GetAt(0)->SetStammaRoll(104);
    list.GetAt(1)->SetStammaRoll(102);
    list.GetAt(2)->SetStammaRoll(103);
    list.GetAt(3)->SetStammaRoll(104);
    ids.clear();
    list.CollectMeetingSignerIds(ids);
    EXPECT_EQ(ids, Ids({2, 3, 1, 4})); // chairman (102 once), secretary, adjusters
    // The second argument is an id to leave out; 0 leaves out nobody, as ids start at 1. Id 2
    // holds 102, so it is found both as 101 and as 103, the latter ahead of id 3, which has 103
    // itself. Leaving out id 2 leaves no chairman.
    EXPECT_EQ(list.FindOtherByStammaRoll(101, 0)->GetId(), 2);
    EXPECT_EQ(list.FindOtherByStammaRoll(103, 0)->GetId(), 2);
    EXPECT_EQ(list.FindOtherByStammaRoll(101, 2), nullptr);
    EXPECT_TRUE(list.GetAt(1)->HasStammaRoll(103));
    EXPECT_FALSE(list.GetAt(1)->HasStammaRoll(104));

    // The two searches count differently: this one from 1, since id 3 is the sole person with role
    // 2, and the next one from 0.
    EXPECT_EQ(list.FindNthByArRoll(2, 1)->GetId(), 3);
    EXPECT_EQ(list.FindNthByRoll(kRollPrincipalAuditor, 0)->GetId(), 5);
    EXPECT_TRUE(list.HasPrincipalAuditor());
    EXPECT_FALSE(list.HasLiquidator());
    EXPECT_EQ(list.CountByArRoll(2), 1);
    // The principal auditor has no e-mail or identity number.
    EXPECT_FALSE(list.AllSignersComplete());
    list.GetAt(4)->SetEmail("rev@byra.se");
    list.GetAt(4)->SetPersonalIdNumber("19121212-1212");
    // The other signers in this list still lack address and number, so here the result turns on
    // the principal auditor alone.
    EXPECT_TRUE(list.AllSignersComplete());
}

TEST(StyrelseKontakt, LookupsAndTexts)
{
    CStyrelseKontaktLista list;
    auto p = Person("Eva", 2);
    p->SetEmail("Eva.Ek@Exempel.SE");
    p->SetPersonalIdNumber("191212121212");
    p->SetRoll(kRollManagingDirector, 1);
    p->SetRoll(kRollSignsCertificate, 1);
    list.Add(std::move(p), false);
    const CStyrelseKontakt& eva = *list.GetAt(0);

    EXPECT_EQ(list.FindByEmail("eva.ek@exempel.se"), &eva);
    EXPECT_EQ(list.FindByEmail(""), nullptr);
    CPOrgNo twelve, ten;
    twelve.Parse("191212121212", false);
    ten.Parse("1212121212", false);
    EXPECT_EQ(list.FindByPersonalIdNumber(twelve), &eva);
    // The century is part of the match: ten digits do not find the person stored with twelve.
    EXPECT_EQ(list.FindByPersonalIdNumber(ten), nullptr);

    // The first argument picks English, the second puts the markers ahead of the annual-report
    // role.
    EXPECT_EQ(eva.GetRoleText(false, true), "VD, Underskrift fastställelseintyg, Styrelseledamot");
    EXPECT_EQ(eva.GetRoleText(true, false), "Board member");
    EXPECT_EQ(GetMarkerText(kRollPrincipalAuditor, false), "Principal auditor");
    EXPECT_EQ(CStyrelseKontakt().GetRoleText(false, true), "");
    EXPECT_FALSE(eva.HasRoll(8));
    EXPECT_FALSE(eva.HasRoll(16));
    EXPECT_TRUE(eva.HasAnyRoll());

    CStyrelseKontakt signer;
    signer.SetReportSignedDate("2026-04-02");
    signer.SetReportSignStatus(4);
    EXPECT_EQ(signer.GetSignStatusText(true, true), "Signerat 2026-04-02");
    EXPECT_EQ(signer.GetSignStatusText(true, false), "");
    // The first argument picks the report or the minutes. Their statuses are separate: the report
    // is at 4, signed, while the minutes still give the text for waiting.
    EXPECT_EQ(signer.GetSignStatusText(false, true), "Inväntar signering");
    signer.SetMinutesSignStatus(5);
    EXPECT_EQ(signer.GetSignStatusText(false, true), "Förfallit");
    // Resetting covers both documents: the minutes go from 5 back to 2, and the report loses its
    // date.
    signer.ResetSigning();
    EXPECT_EQ(signer.GetMinutesSignStatus(), 2);
    EXPECT_FALSE(signer.GetReportSignedDate().HasValue());
}
