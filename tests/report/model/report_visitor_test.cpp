/*
 * Checks the order in which the default visitor walks a report and how a note's number is looked
 * up by document id. A recording visitor writes a mark before passing each heading or alternative
 * on to the base class, so its trail shows the visiting order. Tables and texts are leaves and are
 * only marked. The second test runs the number lookup over a small tree of notes.
 */
#include <gtest/gtest.h>

#include "report/model/rep_tabell.h"
#include "report/model/rep_visitor.h"
#include "report/model/report_doc.h"
#include "tests/report/report_test_support.h"

namespace
{
class CRecordingVisitor : public CRepVisitorAllData
{
public:
    void VisitRub(CReportRub& heading) override
    {
        trail += "R(" + heading.GetName() + ")";
        // The base call continues into the body and the sub headings; without it the walk would
        // stop here.
        CRepVisitorAllData::VisitRub(heading);
    }
    void VisitAlt(CReportAlt& alt) override
    {
        trail += "A(" + alt.GetName() + ")";
        CRepVisitorAllData::VisitAlt(alt);
    }
    void VisitTabell(CRepTabell&) override { trail += "T"; }
    void VisitText(CRepText&) override { trail += "X"; }
    std::string trail;
};

// Hands the visitor a document it does not own; a null doc stands for a control with nothing
// loaded.
class CCtrl : public CReportCtrlBase
{
public:
    CReportDoc* GetDataDoc() override { return doc; }
    CReportDoc* doc = nullptr;
};

// With an alternative name the heading gets a body of table, text, table, seen as TXT in the
// trail. A null name leaves it without a body.
std::unique_ptr<CReportRub> Heading(const char* name, const char* alt)
{
    auto heading = std::make_unique<CReportRub>(name);
    if (alt)
    {
        auto a = std::make_unique<CReportAlt>(alt);
        a->InsertNewTable(-1);
        a->InsertNewText(-1);
        a->InsertNewTable(-1);
        heading->AddAlternative(std::move(a));
    }
    return heading;
}

TEST(ReportVisitorTest, DefaultWalkIsDepthFirstBodyBeforeSubHeadings)
{
    CReportTestScope scope;
    CReportDoc doc("d");
    auto first = Heading("H1", "A1");
    auto sub = Heading("H11", nullptr);
    sub->AddSubHeading(Heading("H111", "A111"));
    first->AddSubHeading(std::move(sub));
    doc.AppendHeading(std::move(first));
    doc.AppendHeading(Heading("H2", "A2"));

    CRecordingVisitor visitor;
    CCtrl ctrl;
    visitor.VisitCtrl(ctrl);
    // A control without a document is passed over and leaves the trail empty.
    EXPECT_EQ(visitor.trail, "");
    ctrl.doc = &doc;
    visitor.VisitCtrl(ctrl);
    // H11 has no alternative, so no A follows it, yet its sub heading is still visited. H1 is
    // finished with all below it before H2 begins.
    EXPECT_EQ(visitor.trail, "R(H1)A(A1)TXTR(H11)R(H111)A(A111)TXTR(H2)A(A2)TXT");
}

TEST(ReportVisitorTest, NoteNumberByDocumentId)
{
    CReportTestScope scope;
    CReportDoc doc("d");
    auto notes = std::make_unique<CReportRub>("Noter");
    notes->m_noteFlag = 1;
    // The parent has a number but no document id, so the search for "" would find 9 if empty ids
    // were allowed to match.
    notes->m_noteNumber = 9;
    for (int n = 1; n <= 3; ++n)
    {
        auto note = std::make_unique<CReportRub>("Not " + std::to_string(n));
        // The third note has a matching id but no note flag, so looking it up gives no number.
        note->m_noteFlag = n != 3;
        note->m_noteNumber = n;
        note->m_docId = n == 3 ? "NOTE3" : "Note" + std::to_string(n);
        notes->AddSubHeading(std::move(note));
    }
    doc.AppendHeading(std::move(notes));
    struct
    {
        const char* id;
        const char* number;
    } cases[] = {{"note2", "2"}, {"NOTE1", "1"}, {"Note3", ""}, {"", ""}};
    for (const auto& c : cases)
    {
        // Ids are compared without regard to case, so "note2" finds "Note2" and returns its number
        // as text.
        CRepVisitorGetNotSiffra visitor(c.id);
        visitor.VisitDoc(doc);
        EXPECT_EQ(visitor.GetResult(), c.number) << c.id;
    }
}
} // namespace
