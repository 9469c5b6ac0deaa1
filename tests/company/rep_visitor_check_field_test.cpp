/*
 * Tests how report headings marked ready, status 1, become changed, status 2, when a field they
 * use is altered. The visitor walks the headings and asks an IFieldUseTest whether their tables or
 * texts use the named fields. The first tests give it a fake that answers from a set of tables and
 * from bracketed names. The last one runs the placeholder search through the shared mark service,
 * on a document held by a controller.
 */
#include "company/rep_visitor_check_field.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "report/model/rep_tabell.h"
#include "report/model/report_element.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"

namespace
{
// Texts use a field when they hold "[name]"; tables when they were listed.
class CFakeUse : public IFieldUseTest
{
public:
    bool TableUsesFields(CRepTabell& table, const std::vector<std::string>&) override
    {
        return usingTables.count(&table) != 0;
    }
    bool TextUsesFields(const std::string& text, const std::vector<std::string>& names) override
    {
        // The brackets are part of the search and letter case counts: Orgnr is found in "Org.nr
        // [Orgnr]" but would not be in a text with the bare word.
        return std::any_of(names.begin(), names.end(),
                           [&](const std::string& n) { return text.find("[" + n + "]") != std::string::npos; });
    }
    std::set<const CRepTabell*> usingTables;
};

struct CPart
{
    bool table;
    bool uses;
};

// Builds a heading with the parts in the given order. holder owns it, and the returned pointer is
// valid only as long as that heading lives.
CReportRub* Heading(CFakeUse& use, std::unique_ptr<CReportRub>& holder, const std::string& docId, int status,
                    std::initializer_list<CPart> parts)
{
    holder = std::make_unique<CReportRub>("Rubrik " + docId);
    holder->m_docId = docId;
    holder->m_status = status;
    auto alt = std::make_unique<CReportAlt>("Alt");
    for (const CPart& part : parts)
    {
        if (part.table)
        {
            auto table = std::make_unique<CRepTabell>(2);
            // The address must be taken before the move below, which leaves table empty. The
            // object itself stays where it is, so the visitor later asks about the same address.
            if (part.uses)
                use.usingTables.insert(table.get());
            alt->AddTable(std::move(table));
        }
        else
        {
            auto text = std::make_unique<CRepText>();
            text->SetBilingualText(part.uses ? "Org.nr [Orgnr]" : "Ingen uppgift");
            alt->AddText(std::move(text));
        }
    }
    holder->SetActiveAlt(std::move(alt));
    return holder.get();
}
} // namespace

TEST(CheckFieldVisitor, MarksReadyHeadingsWhoseTablesOrTextsUseTheField)
{
    // A match may come after parts that do not match, so the walk cannot stop at the first table
    // or text. Only status 1 together with a document id turns into 2; status 0, status 2 and an
    // empty id leave the heading as it was.
    struct Case
    {
        const char* what;
        const char* docId;
        int status;
        std::initializer_list<CPart> parts;
        int expected;
    } cases[] = {
        {"the second table uses it", "a", 1, {{true, false}, {false, false}, {true, true}}, 2},
        {"the second text uses it", "b", 1, {{true, false}, {false, false}, {false, true}}, 2},
        {"nothing uses it", "c", 1, {{true, false}, {false, false}}, 1},
        {"not marked ready", "d", 0, {{false, true}}, 0},
        {"already changed", "e", 2, {{false, true}}, 2},
        {"no document id", "", 1, {{false, true}}, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Made anew for each case. The tables of an earlier heading are freed, and a leftover
        // address could come back for a table that uses nothing.
        CFakeUse use;
        std::unique_ptr<CReportRub> heading;
        Heading(use, heading, c.docId, c.status, c.parts);
        CRepVisitorCheckField visitor(use, {"Orgnr"});
        visitor.VisitRub(*heading);
        EXPECT_EQ(heading->m_status, c.expected);
    }
}

TEST(CheckFieldVisitor, AMarkedHeadingEndsTheWalkBelowIt)
{
    CFakeUse use;
    std::unique_ptr<CReportRub> top, sub, plainTop, plainSub;
    Heading(use, top, "top", 1, {{false, true}});
    Heading(use, sub, "sub", 1, {{false, true}});
    // Taken before the move below empties sub; from then on top owns the heading.
    CReportRub* subRaw = sub.get();
    top->AddSubHeading(std::move(sub));
    // Without a document id the heading is walked: its sub-heading is marked.
    Heading(use, plainTop, "", 1, {{false, true}});
    Heading(use, plainSub, "psub", 1, {{true, true}});
    CReportRub* plainSubRaw = plainSub.get();
    plainTop->AddSubHeading(std::move(plainSub));

    CRepVisitorCheckField visitor(use, {"Orgnr"});
    // top is marked and its walk ends there, so sub stays 1 although its text uses the field.
    // plainTop cannot be marked without an id, so the walk goes on to psub, whose table matches.
    // The count runs over both calls: top and psub make 2.
    visitor.VisitRub(*top);
    visitor.VisitRub(*plainTop);
    EXPECT_EQ(top->m_status, 2);
    EXPECT_EQ(subRaw->m_status, 1);
    EXPECT_EQ(plainTop->m_status, 1);
    EXPECT_EQ(plainSubRaw->m_status, 2);
    EXPECT_EQ(visitor.GetMarkedCount(), 2);
}

namespace
{
class CDocCtrl : public CReportCtrlBase
{
public:
    // Gives null once doc is reset, which is how the end of the last test stands for a controller
    // without a report.
    CReportDoc* GetDataDoc() override { return doc.get(); }
    std::unique_ptr<CReportDoc> doc;
};

CReportRub* AppendReady(CReportDoc& doc, const std::string& docId, std::unique_ptr<CReportAlt> alt)
{
    auto heading = std::make_unique<CReportRub>("Rubrik " + docId);
    heading->m_docId = docId;
    heading->m_status = 1;
    heading->SetActiveAlt(std::move(alt));
    CReportRub* raw = heading.get();
    doc.AppendHeading(std::move(heading));
    return raw;
}
} // namespace

// The program's own re-marking: "#name#" placeholders in a text or a table
// cell of the report controller's data document, letter case ignored.
TEST(FieldMarks, PlaceholdersInTextsAndCellsMarkTheirHeadings)
{
    CDocCtrl ctrl;
    ctrl.doc = std::make_unique<CReportDoc>("Årsredovisning");
    auto textAlt = std::make_unique<CReportAlt>("Alt");
    auto text = std::make_unique<CRepText>();
    text->SetBilingualText("Org.nr #Orgnr#");
    textAlt->AddText(std::move(text));
    CReportRub* byText = AppendReady(*ctrl.doc, "t", std::move(textAlt));

    auto tableAlt = std::make_unique<CReportAlt>("Alt");
    auto table = std::make_unique<CRepTabell>(2);
    table->AddColumn("Text", 1, 30, "");
    table->AddRow();
    table->GetRow(table->GetRowCount() - 1)->SetCellText(0, "Antal: #Antal anst#");
    tableAlt->AddTable(std::move(table));
    CReportRub* byCell = AppendReady(*ctrl.doc, "c", std::move(tableAlt));

    CPlaceholderFieldUse use;
    CReportFieldMarks marks(ctrl, use);
    // RefreshFieldMarks takes no service, so it works through the one set here. marks is local,
    // and the previous service must be back before it is destroyed. The checks in between are
    // EXPECT, which do not leave the test early.
    IFieldMarkService* previous = SetFieldMarkService(&marks);
    RefreshFieldMarks("Telefon");
    EXPECT_EQ(byText->m_status, 1);
    EXPECT_EQ(byCell->m_status, 1);
    // Matches #Orgnr# despite the small o. The cell names another field and keeps status 1 until
    // "Antal anst", space included, is refreshed.
    RefreshFieldMarks("orgnr");
    EXPECT_EQ(byText->m_status, 2);
    EXPECT_EQ(byCell->m_status, 1);
    RefreshFieldMarks("Antal anst");
    EXPECT_EQ(byCell->m_status, 2);
    SetFieldMarkService(previous);

    // Without a report nothing happens.
    ctrl.doc.reset();
    marks.MarkHeadingsUsingField("Orgnr");
}
