#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "report/model/rep_visitor.h"
#include "report/values/submission_facts.h"

class CReportCtrl;
class CReportRub;

// A document the user writes (the parent company, the other information,
// the free text, the events after the year's end) that holds no text and no
// filled cell: it is left out of the printout instead of printing a title
// over nothing.
bool IsUnwrittenUserDocument(CReportRub& heading);

// One collected value of the digital submission. Value is plain text (dates
// already in the form YYYY-MM-DDT00:00:00); the JSON writer escapes it.
struct CDocumentValues
{
    std::string DocumentId;
    std::string Key;
    std::string Value;
    int YearId = -1;
};
// Same year and the three texts equal without regard to case.
bool operator==(const CDocumentValues& a, const CDocumentValues& b);

struct CARDocument
{
    std::string ElementName;
    std::string AlternativeName;
};

// The notes that one element refers to. Kind 1 balance-sheet row, 2
// income-statement row, 3 any other element.
struct CNoteReferenceValues
{
    std::string Key;
    std::vector<std::string> Notes;
    int Kind = 3;
};

// What AddDocumentValue found: a conflict with the first value of the same
// key and year, or a value dropped because its year has no fiscal period.
struct SValueOutcome
{
    bool conflict = false;
    std::string mapKey;
    std::string oldValue;
    std::string newValue;
    bool skip = false;
};

// The switches of a collection. The closing check uses check mode; the
// submission JSON a template pass and a data pass, both in build mode, that
// share one heading-text map (document id TAB element name -> template text).
struct SGetDataSwitches
{
    bool checkMode = false;
    bool templatePass = false;
    std::map<std::string, std::string>* headingTextMap = nullptr;
    bool buildMode = false;
    bool upgradeMode = false;
    bool firstText = true;
};

// The values of an annual report, collected by walking it.
//
// Constructed with switches, it collects the records of the digital
// submission: the documents to submit, every value by document, element
// name and year (0 the closing's year, 1 the year before, ...), the note
// references, the heading texts that differ from the template and the
// findings of the closing check.
//
// Constructed with only a language, it is the template upgrade's reader of
// an old report's data document:
// - a body text under its element name ("_<id>Txt" for the unnamed text of
//   a free-text document), its line breaks written as backslash and "n";
// - the active alternative of a heading under "SelectedAlternativ<id>";
// - a table cell with an element name under that name, a row with an
//   element name under it once per column with a period, and a cell of a
//   column with an element name under "<name>:<row>" (all of year 0 unless
//   the column's period says otherwise); an opening-balance name
//   ("..._Ingaende") is also the year before under the plain name;
// - the rows of a free-text document's tables as one block under
//   "Values<id>": rows separated by LF, cells by TAB.
// Ids and keys compare without regard to case.
class CVisitorGetData : public CRepVisitorAllData
{
public:
    explicit CVisitorGetData(bool swedish) : m_swedish(swedish) {}
    CVisitorGetData(const SGetDataSwitches& switches, SSubmissionFacts facts);

    void VisitDoc(CReportDoc& document) override;
    void VisitRub(CReportRub& heading) override;
    void VisitTabell(CRepTabell& table) override;
    void VisitText(CRepText& text) override;

    bool HasDocument(const std::string& documentId) const;
    bool WasDocumentVisited(const std::string& documentId) const;
    std::string GetDocumentAlternative(const std::string& documentId) const;
    bool GetDocumentValue(const std::string& documentId, const std::string& key, std::string& value) const;
    // Also finds a value collected under the key with "Belopp" left out.
    bool GetDocumentValueForYear(const std::string& documentId, const std::string& key, int year,
                                 std::string& value) const;
    // Sets a value as a walk would (tests and the submission data use it).
    void SetValue(const std::string& documentId, const std::string& key, int year, const std::string& value);
    int GetValueCount() const;

    // The central store of the collecting walk.
    void AddDocumentValue(const std::string& documentId, const std::string& key, std::string value, int yearId,
                          SValueOutcome& outcome, bool noStore);
    void AddValue(const std::string& documentId, const std::string& key, const std::string& value, int yearId,
                  bool noStore = false);
    void AddDocument(const std::string& elementName, const std::string& alternativeName, int level);
    void RemoveDocument(const std::string& elementName);
    // Records a heading or row text, or a difference from the template's.
    void CompareHeadingText(const std::string& elementName, const std::string& text);
    // Records the statement rows of the facts (balance sheet, then income statement).
    void CollectStatementRows(bool balanceSheet);
    // "'<row text>' i balansräkningen" (or "i resultaträkningen") for the
    // statement row of an element name; empty when no row has it.
    std::string DescribeStatementRow(const std::string& key) const;

    bool PeriodHasDates(int yearId) const;
    // Findings, each a key, a TAB and the message; empty outside the list.
    std::string GetValueError(int i) const { return At(m_valueErrors, i); }
    std::string GetRowAgreementError(int i) const { return At(m_rowAgreementErrors, i); }
    std::string GetCodeError(int i) const { return At(m_codeErrors, i); }
    std::string GetMissingValueError(int i) const { return At(m_missingValueErrors, i); }
    std::string GetDocumentIdError(int i) const { return At(m_documentIdErrors, i); }

    const std::vector<CDocumentValues>& DocumentValues() const { return m_records; }
    const std::vector<CARDocument>& Documents() const { return m_docs; }
    const std::vector<CARDocument>& VisitedDocuments() const { return m_visited; }
    const std::vector<std::string>& HeaderOverrides() const { return m_headerOverrides; }
    std::vector<std::string>& HeaderOverrides() { return m_headerOverrides; }
    const std::vector<CNoteReferenceValues>& NoteReferences() const { return m_noteReferences; }
    const std::vector<std::string>& ValueErrors() const { return m_valueErrors; }
    const std::vector<std::string>& RowAgreementErrors() const { return m_rowAgreementErrors; }
    const std::vector<std::string>& CodeErrors() const { return m_codeErrors; }
    const std::vector<std::string>& MissingValueErrors() const { return m_missingValueErrors; }
    const std::vector<std::string>& DocumentIdErrors() const { return m_documentIdErrors; }
    const SSubmissionFacts& Facts() const { return m_facts; }
    bool HasAuditDisclaimer() const { return m_auditDisclaimer; }
    // The date typed beside the place in the signatures table, "YYYY-MM-DD";
    // it dates every signer without a date of their own. Empty when none.
    const std::string& TableSignDate() const { return m_tableSignDate; }

    // Take texts as stored (the upgrade's data pass).
    bool m_useStoredTexts = false;

private:
    static std::string At(const std::vector<std::string>& list, int i);
    bool FindRecordForYear(const std::string& documentId, const std::string& key, int year, std::string& value) const;
    void CollectRecordsOfHeading(CReportRub& heading);
    void CollectTable(CRepTabell& table);
    // Which of a table's columns carry values (the printout's choice).
    std::vector<bool> UsedColumns(const CRepTabell& table) const;
    void AddDirectorsReportIntroduction(CReportRub& heading);
    void AddAdoptionCertificateValues(CReportRub& heading);
    void AddSignatureValues(CReportRub& heading);
    // A note the user writes (the events after the year's end, the other
    // information) as the one text the filing takes under `element`.
    void AddWrittenNote(CReportRub& heading, const char* element);
    bool IsLatestDigital() const;
    bool StripsBalanceSuffixes() const;

    // The template upgrade's reader.
    void AddRowBlock(CRepTabell& table);
    bool m_swedish = true;
    std::string m_documentId;
    std::set<std::string> m_documents;
    std::map<std::tuple<std::string, std::string, int>, std::string> m_values;

    // The submission records.
    bool m_collecting = false;
    SGetDataSwitches m_switches;
    SSubmissionFacts m_facts;
    int m_regime = 0;
    int m_version = -1;
    bool m_digital = false;
    std::vector<CDocumentValues> m_records;
    std::set<std::tuple<std::string, std::string, std::string, int>> m_recordKeys;
    std::vector<CARDocument> m_docs;
    std::vector<CARDocument> m_visited;
    std::vector<std::string> m_headerOverrides;
    std::vector<CNoteReferenceValues> m_noteReferences;
    std::vector<std::string> m_valueErrors;
    std::vector<std::string> m_rowAgreementErrors;
    std::vector<std::string> m_codeErrors;
    std::vector<std::string> m_missingValueErrors;
    std::vector<std::string> m_documentIdErrors;
    std::map<std::string, std::string> m_seenValues;
    std::map<std::string, std::string> m_valueLocations;
    CReportDoc* m_document = nullptr; // the document being walked
    std::string m_currentDocumentId;
    std::string m_currentDocument;
    std::string m_currentHeadingText;
    std::string m_lastCommandHeadingText;
    bool m_auditDisclaimer = false;
    std::string m_tableSignDate;
    bool m_periodHasDates[4] = {false, false, false, false};
};

// The values of the report owner's data document; null when it has none.
std::unique_ptr<CVisitorGetData> CollectReportValues(CReportCtrl& report, bool swedish);

// Document and element names that depend on the template (regime 2 K2, 3 K3;
// version 20, 21, 31, 33; digital: the report is made for digital filing).
std::string GetAdoptionCertificateDocumentId(int regime, int version, bool digital);
std::string GetSignaturesDocumentId(int regime, int version, bool digital);
std::string GetEquityChangeDocumentId(int regime, int version, bool digital);
std::string GetCoverPageDocumentId(int regime, int version, bool digital);
std::string GetAuditDisclaimerElementName(int version, bool digital);
std::string GetSigningPlaceElementName(int regime, int version, bool digital);
bool IsBalanceSheetAbstract(const std::string& name);
bool IsIncomeStatementAbstract(const std::string& name);
bool IsDirectorsReportAbstract(const std::string& name);
bool IsDateElementName(const std::string& name);

// The year of a table cell: 1-3 for a column of an earlier year, else 0, and
// one more in an opening-balance row (K2: by the row's text, K3: by its key).
int GetColumnYearId(const std::string& columnPeriod, int regime, const std::string& key,
                    const std::string& firstCellText);
bool IsOpeningRowText(const std::string& text);
bool IsOpeningBalanceKey(const std::string& key);

// A column's header as the findings name it (the caller takes the second
// header when the first is empty): without line breaks, "Aktuellt" and the
// placeholders of this year read "aktuellt år", "Föregående" and those of
// the year before "föregående år", any other header with "#" reads as none.
std::string NormaliseColumnHeader(const std::string& header);
// An amount of a finding: grouped in threes with a blank, "." as decimal
// sign, trailing zero decimals cut; a text that is no number stays as it is.
std::string FormatGroupedAmountText(const std::string& text);
// The heading a finding names: the heading's text, or for a "Summa" heading
// the last heading with a placeholder print command.
std::string GetHeadingLabel(const std::string& headingText, const std::string& lastCommandHeadingText);

// The adoption certificate's text for one of its elements ("####" for a name
// it does not know); "XXXPersNrXXX" and "XXXEpostXXX" give the signer's
// personal number and e-mail address.
std::string BuildAdoptionCertificateText(const SCertificateFacts& facts, const std::string& element, bool swedish);
