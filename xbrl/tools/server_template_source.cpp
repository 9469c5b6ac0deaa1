#include "xbrl/tools/server_template_source.h"

#include <map>
#include <vector>

#include "closing/tree/node_info.h"
#include "report/ctrl/report_ctrl.h"
#include "report/editor/report_lookups.h"
#include "report/model/rep_tabell.h"
#include "report/model/rep_visitor.h"
#include "report/model/report_doc.h"
#include "report/model/report_element.h"
#include "report/model/report_rub.h"
#include "report/templates/brrr_mall_node_info.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "util/file/file_ops.h"
#include "util/value/char_case.h"
#include "xbrl/taxonomy_versions.h"
#include "xbrl/template_files.h"
#include "xbrl/tools/server_template_labels.h"

namespace xbrl::tools {

namespace {

constexpr int kTextColumn = 63040;
constexpr int kIntegerColumn = 63041;
constexpr int kAmountColumn = 63043;
constexpr int kNumberTextColumn = 63099;

bool Is(const std::string& a, std::string_view b)
{
    return TextEqualsNoCase(a, b);
}

std::string Quote(const std::string& text)
{
    std::string out = "\"";
    for (char c : text)
    {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string ReplaceAll(std::string text, std::string_view what, std::string_view with)
{
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

bool IsValueTableDocument(const std::string& id)
{
    for (const char* table : {"S1900", "S1910", "S1920", "S5005", "S5010", "S1980"})
        if (Is(id, table))
            return true;
    return false;
}

bool IsOpeningRowText(const std::string& text)
{
    return MatchPrefixNoCase(text, "Ingående ") != std::string::npos || Is(text, "Belopp vid årets ingång") ||
           Is(text, "Utestående vid årets början") || Is(text, "Likvida medel vid årets början");
}

struct SKind
{
    const char* list;
    const char* closing;
};

const SKind kKinds[] = {
    {nullptr, "return null;"},
    {"List<NoteTableRowHelper> texts = new List<NoteTableRowHelper>", "return AnnualReportTemplateManager.GetStandardTable1Column(%s, texts, string.Empty);"},
    {"List<NoteTableRowHelper> texts = new List<NoteTableRowHelper>", "return AnnualReportTemplateManager.GetStandardTable2Column(%s, texts, string.Empty);"},
    {"List<NoteTableRowHelper> texts = new List<NoteTableRowHelper>", "return AnnualReportTemplateManager.GetStandardTable3Column(%s, texts, string.Empty);"},
    {"List<TupleColumnHelper> columns = new List<TupleColumnHelper>", "return AnnualReportTemplateManager.GetTupleTable(%s, columns, string.Empty);"},
    {"List<BSISRowHelper> rows = new List<BSISRowHelper>", "return AnnualReportTemplateManager.GetBSISTable(%s, rows, string.Empty);"},
    {"List<ChangeEquityColumnHelper> columns = new List<ChangeEquityColumnHelper>", "return AnnualReportTemplateManager.GetChangeEquityTable(%s, columns, rows, string.Empty);"},
    {"List<NoteTableRowHelper> texts = new List<NoteTableRowHelper>", "return AnnualReportTemplateManager.GetMultiyearReviewTable(%s, texts, string.Empty);"},
    {"List<NoteTableRowHelper> texts = new List<NoteTableRowHelper>", "return AnnualReportTemplateManager.GetTextAndInputTextRightTable(%s, texts, string.Empty);"},
};

class CServerTemplateWriter : public CRepVisitorAllData
{
public:
    CServerTemplateWriter(const CServerTemplateInput& input, const CBrRrTreeNodePtrList& br,
                          const CBrRrTreeNodePtrList& rr)
        : m_input(input), m_br(br), m_rr(rr), m_labels(input.translations)
    {
        m_context = CDigitalDocContext{2, true, input.templateVersion, {}};
    }

    void VisitRub(CReportRub& heading) override
    {
        if (!m_error.empty())
            return;
        const std::string id = heading.GetDocId();
        if (IsValueTableDocument(id) || Is(id, "S0040"))
            return;
        m_listing += "\r\n" + heading.GetName() + "\r\n";
        FlushDocument();
        std::string title = heading.GetSwedishText();
        if (title.empty() && !Is(id, "ForandringEgetKapitalAbstract"))
            title = heading.GetHeadingText(0);
        if (StartDocument(id, title, heading.GetLevel()))
        {
            m_inDocument = true;
            m_documentId = id;
            m_documentOpen = true;
        }
        if (Is(id, "BalansrakningAbstract") || Is(id, "ResultatrakningKostnadsslagsindeladAbstract"))
            WriteStatementMethod(id);
        CRepVisitorAllData::VisitRub(heading);
        m_inDocument = false;
        m_documentId.clear();
    }

    void VisitText(CRepText& text) override
    {
        if (!m_inDocument)
            return;
        std::string name = text.GetElementName();
        if (Is(name, "_RapportOmArsredovisningenMedAnalys_INTERNAL"))
            name = "_RapportOmArsredovisningenMedAnalys";
        if (Is(name, "_RapportFranAuktoriseradFARkonsult_INTERNAL"))
            name = "_RapportFranAuktoriseradFARkonsult";
        if (!name.empty())
            AddPart("AnnualReportTemplateManager.GetTextBlockPart(" + Quote(name) + ", string.Empty, string.Empty)");
    }

    void VisitTabell(CRepTabell& table) override
    {
        if (!m_inDocument || !m_error.empty())
            return;
        std::string resources, elements;
        const std::string method = UniqueMethodName("GetTable" + m_documentId);
        AddPart("this." + method + "()");
        const int kind = TableKind(table);
        WriteMethodHeader(method, kind);
        std::vector<std::string> items;
        auto label = [&](const std::string& text) {
            const std::string reference = m_labels.GetLabelReference(text);
            AppendArgument(resources, ReplaceAll(reference, "TemplateK2.", ""));
            return reference;
        };
        auto element = [&](const std::string& name) { AppendArgument(elements, name); };
        if (kind == 1 || kind == 2 || kind == 3 || kind == 7 || kind == 8)
            for (int j = 0; j < table.GetRowCount(); ++j)
            {
                const CRepTabellRad* row = table.GetRow(j);
                const std::string first = table.GetCellText(0, j);
                std::string name = row->m_elementName;
                if (Is(m_documentId, "AvskrivningarImmateriellaAnlaggningstillgangar") ||
                    Is(m_documentId, "AvskrivningarMateriellaAnlaggningstillgangar"))
                    name = row->GetCellCount() > 1 ? row->GetCell(1)->elementName : std::string();
                const std::string reference = label(first);
                element(name);
                const std::string prefix = row->m_subHeading == 1 ? "ContentType.Text, "
                                           : row->HasDelSum()      ? "ContentType.Sum, "
                                           : row->HasSum()         ? "ContentType.GrandSum, "
                                                                   : "";
                const std::string suffix = IsOpeningRowText(first) ? ", true" : "";
                if (Is(name, "_ForslagDispositionAktieutdelning"))
                    items.push_back("new NoteTableRowHelper(" + prefix + reference +
                                    ", \"ForslagDispositionUtdelning\", false, true)");
                items.push_back("new NoteTableRowHelper(" + prefix + reference + ", " + Quote(name) + suffix + ")");
            }
        else if (kind == 4 || kind == 6)
        {
            if (table.GetRowCount() > 0)
                for (int i = 0; i < table.GetColumnCount(); ++i)
                {
                    const CRepTabellKol* column = table.GetColumn(i);
                    const std::string content = ContentType(column);
                    if (content.empty())
                    {
                        Fail("kolumn " + std::to_string(i + 1) + " har en typ som källtexten inte kan uttrycka.");
                        return;
                    }
                    if (kind == 4)
                    {
                        const std::string name =
                            column->m_tupleElementName.empty() ? column->m_xbrlElement : column->m_tupleElementName;
                        const std::string reference = label(column->GetHeading(true));
                        element(name);
                        items.push_back("new TupleColumnHelper(" + content + ", " + reference + ", " + Quote(name) + ")");
                    }
                    else
                        items.push_back("new ChangeEquityColumnHelper(" + content + ", " +
                                        m_labels.GetLabelReference(column->GetHeading(true)) + ")");
                }
            if (kind == 6)
            {
                WriteItems(items);
                items.clear();
                for (const char* line : {"};", "", "List<ChangeEquityRowHelper> rows = new List<ChangeEquityRowHelper>", "{"})
                    AppendLine(m_methods, line);
                for (int j = 0; j < table.GetRowCount(); ++j)
                {
                    const CRepTabellRad* row = table.GetRow(j);
                    const std::string first = table.GetCellText(0, j);
                    std::string arguments;
                    for (int c = 1; c < row->GetCellCount(); ++c)
                    {
                        const std::string& name = row->GetCell(c)->elementName;
                        arguments += (c > 1 ? ", " : "") + (name.empty() ? std::string("null") : Quote(name));
                    }
                    if (arguments.empty())
                        arguments = "null";
                    const std::string reference = label(first);
                    element(arguments);
                    items.push_back("new ChangeEquityRowHelper(" + std::string(row->HasSum() ? "ContentType.GrandSum, " : "") +
                                    reference + ", " + arguments + (IsOpeningRowText(first) ? ", true" : "") + ")");
                }
            }
        }
        WriteItems(items);
        m_listing += "\r\nstring[] resourceNames =\r\n{\r\n" + resources + "\r\n};\r\n\r\n";
        m_listing += "\r\nstring[] diarElementIds =\r\n{\r\n" + elements + "\r\n};\r\n\r\n";
        WriteMethodFooter(m_documentId, kind);
    }

    void FlushDocument()
    {
        if (!m_documentOpen)
            return;
        AppendLine(m_documents, m_parts);
        m_parts.clear();
        AppendLine(m_documents, "}));");
        m_documentOpen = false;
    }

    const std::string& Error() const { return m_error; }
    const std::string& Documents() const { return m_documents; }
    const std::string& Methods() const { return m_methods; }
    const std::string& Listing() const { return m_listing; }
    const CServerTemplateLabels& Labels() const { return m_labels; }

private:
    bool StartDocument(const std::string& id, const std::string& title, int level)
    {
        if (id.empty())
            return false;
        const std::string parent = ParentOf(level, id);
        AppendLine(m_documents, "");
        AppendLine(m_documents, "template.Documents.Add(AnnualReportTemplateManager.CreateDocument(");
        AppendLine(m_documents, Quote(id) + ",");
        const std::string type = Is(id, GetCoverPageDocumentId(m_context))                ? "CoverPage"
                                 : Is(id, GetAdoptionCertificateDocumentId(m_context)) ? "CertificateOfApproval"
                                                                                           : "Undefined";
        AppendLine(m_documents, "AnnualReportDocumentType." + type + ",");
        AppendLine(m_documents, m_labels.GetLabelReference(title) + ", ");
        AppendLine(m_documents, parent.empty() ? "string.Empty," : Quote(parent) + ",");
        AppendLine(m_documents, "new AnnualReportDocumentPart[]");
        AppendLine(m_documents, "{");
        return true;
    }

    std::string ParentOf(int level, const std::string& id)
    {
        m_parents[level] = id;
        if (Is(id, GetAdoptionCertificateDocumentId(m_context)))
            return GetCoverPageDocumentId(m_context);
        auto it = m_parents.find(level - 1);
        return it == m_parents.end() ? std::string() : it->second;
    }

    void AddPart(const std::string& call)
    {
        if (!m_parts.empty())
            m_parts += ",\r\n";
        m_parts += call;
    }

    // Two tables of one document get two methods: the second name ends in 2.
    std::string UniqueMethodName(const std::string& base)
    {
        const int count = ++m_methodNames[base];
        return count == 1 ? base : base + std::to_string(count);
    }

    void WriteMethodHeader(const std::string& name, int kind)
    {
        AppendLine(m_methods, "");
        AppendLine(m_methods, "private AnnualReportDocumentPart " + name + "()");
        AppendLine(m_methods, "{");
        if (kind >= 1 && kind <= 8)
        {
            AppendLine(m_methods, kKinds[kind].list);
            AppendLine(m_methods, "{");
        }
    }

    void WriteMethodFooter(const std::string& id, int kind)
    {
        if (kind >= 1 && kind <= 8)
        {
            AppendLine(m_methods, "};");
            AppendLine(m_methods, ReplaceAll(kKinds[kind].closing, "%s", Quote(id)));
        }
        else
            AppendLine(m_methods, "return null;");
        AppendLine(m_methods, "}");
    }

    // Every item but the last of its list ends with a comma.
    void WriteItems(const std::vector<std::string>& items)
    {
        for (std::size_t i = 0; i < items.size(); ++i)
            AppendLine(m_methods, items[i] + (i + 1 < items.size() ? "," : ""));
    }

    void AppendArgument(std::string& list, const std::string& item)
    {
        if (!list.empty())
            list += ", ";
        list += item.empty() ? std::string("null") : Quote(item);
    }

    int TableKind(const CRepTabell& table) const
    {
        if (IsNoteTableElement(m_documentId, CTaxonomyFacts{2, m_input.templateVersion, true, true}))
            return 4;
        auto type = [&](int i) { return table.GetColumn(i) ? table.GetColumn(i)->GetType() : -1; };
        switch (table.GetColumnCount())
        {
        case 1:
            return type(0) == kTextColumn ? 1 : 0;
        case 2:
            if (type(0) == kTextColumn && type(1) == kNumberTextColumn)
                return 8;
            return type(0) == kTextColumn && type(1) != kTextColumn ? 2 : 0;
        case 3:
            return type(0) == kTextColumn && type(1) != kTextColumn && type(2) != kTextColumn ? 3 : 0;
        case 5:
            return Is(m_documentId, "Flerarsoversikt") ? 7 : 0;
        case 8:
            return Is(m_documentId, "ForandringEgetKapitalAbstract") ? 6 : 0;
        default:
            return 0;
        }
    }

    static std::string ContentType(const CRepTabellKol* column)
    {
        switch (column ? column->GetType() : -1)
        {
        case kTextColumn: return "ContentType.Text";
        case kAmountColumn: return "ContentType.Amount";
        case kIntegerColumn: return "ContentType.IntegerValue";
        default: return {};
        }
    }

    void WriteStatementMethod(const std::string& id)
    {
        const std::string method = UniqueMethodName("GetTable" + id);
        AddPart("this." + method + "()");
        WriteMethodHeader(method, 5);
        const CBrRrTreeNodePtrList& rows = Is(id, "BalansrakningAbstract") ? m_br : m_rr;
        std::vector<std::string> items;
        bool dataRow = false; // a data row came since the last sum row
        for (int i = 0; i < rows.GetCount(); ++i)
        {
            const CBrRrMallNodeInfo* row = rows.Row(i);
            if (!row || (row->m_kind != kNodeRoot && row->m_kind != kNodeFolder && row->m_kind != kNodeSum))
                continue;
            std::string swedish, english;
            int kind = 0;
            row->GetTexts(swedish, english, kind);
            const std::string reference = m_labels.GetLabelReference(swedish);
            if (Is(row->m_elementName, "RorelseresultatAbstract"))
                continue;
            std::string type;
            if (row->m_kind == kNodeSum)
            {
                type = dataRow ? "TableRowType.Sum" : "TableRowType.SumOfSums";
                dataRow = false;
            }
            else
            {
                type = "TableRowType.Data";
                dataRow = true;
            }
            std::string item = "new BSISRowHelper(" + type + ", " + reference + ", " + Quote(row->m_elementName);
            item += Is(row->m_elementName, "AretsResultat") ? ", OverridePrintProperty.BoldWithSumLine)" : ")";
            items.push_back(item);
        }
        WriteItems(items);
        WriteMethodFooter(id, 5);
    }

    void Fail(const std::string& what)
    {
        if (m_error.empty())
            m_error = m_input.reportTemplate + ", dokument " + m_documentId + ": " + what;
    }

    const CServerTemplateInput& m_input;
    const CBrRrTreeNodePtrList& m_br;
    const CBrRrTreeNodePtrList& m_rr;
    CServerTemplateLabels m_labels;
    CDigitalDocContext m_context;
    std::string m_parts, m_documents, m_methods, m_listing, m_documentId, m_error;
    bool m_inDocument = false, m_documentOpen = false;
    std::map<int, std::string> m_parents;
    std::map<std::string, int> m_methodNames;
};

std::string FileHeader(const CServerTemplateInput& input)
{
    std::string text;
    for (const char* line :
         {"//------------------------------------------------------------------------------", "// <auto-generated>",
          "//     This code was generated by a tool.", "//     Runtime Version: n/a", "//",
          "//     Changes to this file may cause incorrect behavior and will be lost if", "//     the code is regenerated.",
          "// </auto-generated>", "//------------------------------------------------------------------------------", "",
          "namespace Taxation.Diar.LocalFileGenerator.Logic.Generators", "{", "using System.Collections.Generic;",
          "using Taxation.Diar.LocalFileGenerator.Logic.Managers;", "using Taxation.Diar.LocalFileGenerator.Logic.Model;",
          "using Taxation.Diar.Logic.Enums;", "using Taxation.Diar.Logic.Model;", "using Taxation.Diar.Resources;", ""})
        AppendLine(text, line);
    AppendLine(text, "[global::System.CodeDom.Compiler.GeneratedCodeAttribute(" + Quote("Larnex Tamrell " + input.programVersion) +
                         ", " + Quote(input.date + " " + GetTaxonomyVersionName(input.templateVersion)) + ")]");
    for (const char* line : {"public class TemplateGenerator2018K2", "{", "public DiarModel GetTemplate()", "{",
                             "DiarModel template = new DiarModel();", ""})
        AppendLine(text, line);
    return text;
}

} // namespace

bool GenerateServerTemplate(const CServerTemplateInput& input, EServerTemplatePart part, std::string& text,
                            std::string& error)
{
    for (const std::string* path : {&input.reportTemplate, &input.balanceSheet, &input.incomeStatement})
        if (!FileExists(*path))
        {
            error = "Kan inte läsa '" + *path + "'.";
            return false;
        }
    CReportCtrl report;
    if (!report.LoadTemplate(input.reportTemplate) || !report.GetTemplateDoc())
    {
        error = "Mallen '" + input.reportTemplate + "' kan inte läsas.";
        return false;
    }
    CBrRrTreeNodePtrList br, rr;
    CTemplateReadInfo brInfo, rrInfo;
    if (!br.ReadTemplate(input.balanceSheet, true, false, &brInfo) || brInfo.readError ||
        !rr.ReadTemplate(input.incomeStatement, false, false, &rrInfo) || rrInfo.readError)
    {
        error = "Balans- eller resultaträkningsmallen kan inte läsas.";
        return false;
    }
    CServerTemplateWriter writer(input, br, rr);
    report.GetTemplateDoc()->Accept(writer);
    writer.FlushDocument();
    if (!writer.Error().empty())
    {
        error = writer.Error();
        return false;
    }
    switch (part)
    {
    case EServerTemplatePart::EnglishLabels: text = writer.Labels().EnglishLabels(); break;
    case EServerTemplatePart::SwedishLabels: text = writer.Labels().SwedishLabels(); break;
    case EServerTemplatePart::Documents: text = writer.Documents(); break;
    case EServerTemplatePart::Methods: text = writer.Methods(); break;
    case EServerTemplatePart::Listing: text = writer.Listing(); break;
    case EServerTemplatePart::Source:
        text.clear();
        AppendLine(text, FileHeader(input));
        AppendLine(text, writer.Documents());
        AppendLine(text, "\r\n");
        AppendLine(text, "return template;");
        AppendLine(text, "}");
        AppendLine(text, "");
        AppendLine(text, writer.Methods());
        AppendLine(text, "}");
        AppendLine(text, "}");
        break;
    }
    return true;
}

} // namespace xbrl::tools
