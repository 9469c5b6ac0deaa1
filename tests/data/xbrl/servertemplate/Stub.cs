// The smallest stand-in of the service's template classes that the
// generated template source is compiled against in the tests. Written for
// the tests from the calls the generator writes; it does nothing.
using System.Collections.Generic;

namespace Taxation.Diar.Logic.Enums
{
    public enum AnnualReportDocumentType { CoverPage, CertificateOfApproval, Undefined }
    public enum ContentType { Text, Amount, IntegerValue, Sum, GrandSum }
    public enum TableRowType { Data, Sum, SumOfSums }
    public enum OverridePrintProperty { BoldWithSumLine }
}

namespace Taxation.Diar.Logic.Model
{
    public class AnnualReportDocumentPart { }
    public class AnnualReportDocument { }
    public class DiarModel
    {
        public List<AnnualReportDocument> Documents = new List<AnnualReportDocument>();
    }
}

namespace Taxation.Diar.LocalFileGenerator.Logic.Model
{
    using Taxation.Diar.Logic.Enums;

    public class NoteTableRowHelper
    {
        public NoteTableRowHelper(string label, string element, bool opening = false, bool extra = false) { }
        public NoteTableRowHelper(ContentType type, string label, string element, bool opening = false, bool extra = false) { }
    }
    public class TupleColumnHelper
    {
        public TupleColumnHelper(ContentType type, string label, string element) { }
    }
    public class BSISRowHelper
    {
        public BSISRowHelper(TableRowType type, string label, string element) { }
        public BSISRowHelper(TableRowType type, string label, string element, OverridePrintProperty print) { }
    }
    public class ChangeEquityColumnHelper
    {
        public ChangeEquityColumnHelper(ContentType type, string label) { }
    }
    public class ChangeEquityRowHelper
    {
        public ChangeEquityRowHelper(string label, params object[] cells) { }
        public ChangeEquityRowHelper(ContentType type, string label, params object[] cells) { }
    }
}

namespace Taxation.Diar.LocalFileGenerator.Logic.Managers
{
    using Taxation.Diar.Logic.Enums;
    using Taxation.Diar.Logic.Model;
    using Taxation.Diar.LocalFileGenerator.Logic.Model;

    public static class AnnualReportTemplateManager
    {
        public static AnnualReportDocument CreateDocument(string id, AnnualReportDocumentType type, string label,
                                                          string parent, AnnualReportDocumentPart[] parts) { return null; }
        public static AnnualReportDocumentPart GetTextBlockPart(string element, string a, string b) { return null; }
        public static AnnualReportDocumentPart GetStandardTable1Column(string id, List<NoteTableRowHelper> rows, string s) { return null; }
        public static AnnualReportDocumentPart GetStandardTable2Column(string id, List<NoteTableRowHelper> rows, string s) { return null; }
        public static AnnualReportDocumentPart GetStandardTable3Column(string id, List<NoteTableRowHelper> rows, string s) { return null; }
        public static AnnualReportDocumentPart GetMultiyearReviewTable(string id, List<NoteTableRowHelper> rows, string s) { return null; }
        public static AnnualReportDocumentPart GetTextAndInputTextRightTable(string id, List<NoteTableRowHelper> rows, string s) { return null; }
        public static AnnualReportDocumentPart GetTupleTable(string id, List<TupleColumnHelper> columns, string s) { return null; }
        public static AnnualReportDocumentPart GetBSISTable(string id, List<BSISRowHelper> rows, string s) { return null; }
        public static AnnualReportDocumentPart GetChangeEquityTable(string id, List<ChangeEquityColumnHelper> columns,
                                                                    List<ChangeEquityRowHelper> rows, string s) { return null; }
    }
}
