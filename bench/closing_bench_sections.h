/*
 * Builds the contents of a large closing from a seeded random generator and hands them to a
 * CBokfData through its hooks. CMaker supplies the values, the Make functions fill plain records
 * with them, and CLargeClosing wraps the records in section and side file classes and registers
 * those. On save and open, the wrappers pass a CFieldWriter or CFieldReader to the record's
 * Fields, which calls it once for each field and goes down into nested lists. The formats carry no
 * field tags, so the order in Fields is the file format. The builders share one generator, so
 * their order decides the data. The parts have to outlive the closing they are registered on.
 */
#pragma once

// The sections and side files of a large closing, for the closing benchmark:
// the parts that the account register, the transactions, the actions, the
// appendix list and blocks, the start data, the check list, the signing, the
// templates, the allocation keys, the control balance sheet, the embedded
// documents and the annual report write through the closing's hooks. Their
// records have the fields and the sizes of the real ones, so that the
// benchmark moves the bytes of a real closing through the real save and
// open. Each record lists its fields once (Fields); the same list writes and
// reads it, so a reader always consumes exactly what its writer wrote.

#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "accounts/konto_hanterare.h"
#include "closing/bokf_data.h"
#include "closing/closing_hooks.h"
#include "util/file/cache_file.h"
#include "util/value/num_types.h"

namespace closing_bench
{
// ---- Field lists ------------------------------------------------------------------

// Upper bound of a stored list's count; a larger one makes the section bad.
constexpr int kMaxListCount = 1000000;

// Writes whatever a Fields list passes to it. The parameters are non-const references because the
// same list also serves the reader. Errors are not checked field by field: the file remembers them
// and IsOk is asked once at the end.
class CFieldWriter
{
public:
    explicit CFieldWriter(CPCacheFile& file) : m_file(file) {}
    void operator()(int& value) { m_file.WriteInt(value); }
    void operator()(bool& value) { m_file.WriteBool(value); }
    void operator()(std::string& value) { m_file.WriteString(value); }
    void operator()(CNum2& value) { m_file.WriteNumber(value); }
    // Chosen over the list template for byte vectors, so the bytes go out as one block after their
    // count instead of one by one.
    void operator()(std::vector<uint8_t>& bytes)
    {
        m_file.WriteInt(static_cast<int>(bytes.size()));
        m_file.Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
    }
    template <class T> void operator()(std::vector<T>& list)
    {
        // The count comes first so that the reader knows how many items follow. It is not limited
        // here, but the reader refuses more than kMaxListCount, so lists have to stay within that
        // to be read back.
        m_file.WriteInt(static_cast<int>(list.size()));
        for (T& item : list)
            Item(item);
    }
    bool IsOk() const { return m_file.IsOk(); }

private:
    // Records go down into their own Fields. Strings and CNum types are classes too, but count as
    // single values and take the overloads above, as an int does. A list of lists would not
    // compile, since a vector has no Fields.
    template <class T> void Item(T& item)
    {
        if constexpr (std::is_class_v<T> && !std::is_same_v<T, std::string> && !std::is_base_of_v<CNum, T>)
            item.Fields(*this);
        else
            (*this)(item);
    }
    CPCacheFile& m_file;
};

// Reads values in the order the writer wrote them, replacing what the record held. After a failure
// the record may be partly filled, so its contents count only when IsOk returns true.
class CFieldReader
{
public:
    explicit CFieldReader(CPCacheFile& file) : m_file(file) {}
    void operator()(int& value) { value = m_file.ReadInt(); }
    // ReadBool gives more than two outcomes, and anything other than 1 is taken as false.
    void operator()(bool& value) { value = m_file.ReadBool() == 1; }
    void operator()(std::string& value) { value = m_file.ReadString(); }
    void operator()(CNum2& value) { m_file.ReadNumber(value); }
    void operator()(std::vector<uint8_t>& bytes)
    {
        // Count has already limited the size, so a damaged file cannot ask for more than 1,000,000
        // bytes here. A block that ends early makes the record bad.
        bytes.assign(static_cast<size_t>(Count()), 0);
        if (!bytes.empty() && m_file.Read(bytes.data(), static_cast<uint32_t>(bytes.size())) != bytes.size())
            m_bad = true;
    }
    template <class T> void operator()(std::vector<T>& list)
    {
        // The whole list is created with default values first, then filled in place. With a bad
        // count it is empty.
        list.assign(static_cast<size_t>(Count()), T());
        for (T& item : list)
        {
            // Stops at the first failure, so a damaged list does not go on through up to a million
            // items. The remaining ones keep their defaults.
            if (!IsOk())
                return;
            Item(item);
        }
    }
    bool IsOk() const { return !m_bad && m_file.IsOk(); }

private:
    // Accepts 0 to 1,000,000. A count of -1 or 1,000,001 marks the record bad and returns 0, which
    // leaves the caller with an empty list and nothing to allocate.
    int Count()
    {
        const int count = m_file.ReadInt();
        if (!m_file.IsOk() || count < 0 || count > kMaxListCount)
        {
            m_bad = true;
            return 0;
        }
        return count;
    }
    // The test has to stay the same as in CFieldWriter::Item, or the two would disagree on how an
    // item is stored.
    template <class T> void Item(T& item)
    {
        if constexpr (std::is_class_v<T> && !std::is_same_v<T, std::string> && !std::is_base_of_v<CNum, T>)
            item.Fields(*this);
        else
            (*this)(item);
    }
    CPCacheFile& m_file;
    // Holds the errors that the file cannot see itself, a count out of range or a short block.
    // Once set it stays set.
    bool m_bad = false;
};

// One record with a field list, written and read through the same list.
template <class TData> bool WriteFields(CPCacheFile& file, TData& data)
{
    CFieldWriter writer(file);
    data.Fields(writer);
    return writer.IsOk();
}
// Returns false on any failure, but leaves in the record what was read up to then.
template <class TData> bool ReadFields(CPCacheFile& file, TData& data)
{
    CFieldReader reader(file);
    data.Fields(reader);
    return reader.IsOk();
}

// A section (or a small record) of the record file whose content is one
// record with a field list.
template <class TData, class TBase = IClosingSection> class CListSection : public TBase
{
public:
    explicit CListSection(TData data) : m_data(std::move(data)) {}
    // Goes back to the defaults of the record, which are not always zero: an action, for example,
    // gets blockId -1.
    void Clear() override { m_data = TData(); }
    // Writes no version or length of its own, so a changed Fields list cannot be told from the old
    // one when a section is read.
    bool Save(CPCacheFile& file) override { return WriteFields(file, m_data); }
    bool Load(CPCacheFile& file) override { return ReadFields(file, m_data); }
    const TData& Data() const { return m_data; }

private:
    TData m_data;
};

// A side file of the bin folder: a name, a version int and one record.
template <class TData> class CSideFile : public IClosingSideFile
{
public:
    CSideFile(std::string name, TData data) : m_name(std::move(name)), m_data(std::move(data)) {}
    std::string GetFileName() const override { return m_name; }
    void Clear() override { m_data = TData(); }
    // The caller has opened the file. The cache mode is set before the first byte, and the version
    // goes ahead of the record so that Load can refuse a file before reading any of it.
    bool Write(CPCacheFile& file) override
    {
        file.SetCacheMode(CPCacheFile::kCacheWrite);
        file.WriteInt(kFileVersion);
        return WriteFields(file, m_data);
    }
    // Opens the file itself, unlike Write. A file that cannot be opened or has another version
    // returns false with the present data untouched, while a failure further in leaves it partly
    // replaced.
    bool Load(const std::string& path, int) override
    {
        CPReadFile file;
        if (!file.Open(path, CPCacheFile::modeRead))
            return false;
        file.SetCacheMode(CPCacheFile::kCacheRead);
        if (file.ReadInt() != kFileVersion)
            return false;
        return ReadFields(file, m_data);
    }
    const TData& Data() const { return m_data; }

protected:
    // The one sign of a changed layout, since the fields have no tags. A change in the Fields list
    // of a side file's record needs a new number here for old files to be refused.
    static constexpr int kFileVersion = 12;
    std::string m_name;
    // Protected, since CAnnualReport works on the document directly.
    TData m_data;
};

// ---- Records ------------------------------------------------------------------------

struct CTransRow
{
    int account = 0;
    std::string costCentre;
    std::string project;
    CNum2 amount;
    std::string text;
    CNum2 quantity;
    // The quantity is stored although MakeVouchers leaves it at its default, so it still takes its
    // place between the rows.
    template <class A> void Fields(A& a) { a(account); a(costCentre); a(project); a(amount); a(text); a(quantity); }
};

struct CVoucher
{
    std::string series;
    int number = 0;
    std::string date;
    std::string text;
    std::string registered;
    std::string user;
    int flags = 0;
    std::vector<CTransRow> rows;
    // The rows come last and are stored as a count followed by the fields of each row.
    template <class A> void Fields(A& a)
    {
        a(series); a(number); a(date); a(text); a(registered); a(user); a(flags); a(rows);
    }
};

struct CTransStore
{
    std::vector<CVoucher> vouchers;
    template <class A> void Fields(A& a) { a(vouchers); }
};

// Keeps two stores behind one hook: index 0 holds the imported vouchers and index 1 the closing's
// own.
class CTransactionsSection : public ITransactionsSection
{
public:
    CTransactionsSection(CTransStore imported, CTransStore own) : m_stores{std::move(imported), std::move(own)} {}
    void Clear() override { m_stores[0] = m_stores[1] = CTransStore(); }
    // The store is used as an index without a check, so it has to be 0 or 1.
    bool Save(CPCacheFile& file, int store) override { return WriteFields(file, m_stores[store]); }
    bool Load(CPCacheFile& file, int store) override { return ReadFields(file, m_stores[store]); }
    void RenumberTrans() override {}

private:
    CTransStore m_stores[2];
};

struct CAction
{
    int id = 0;
    int kind = 0;
    std::string text;
    bool done = false;
    std::string doneDate;
    std::string doneBy;
    std::string note;
    // -1 in both means that the action belongs to no block.
    int blockType = -1;
    int blockId = -1;
    int sortKey = 0;
    template <class A> void Fields(A& a)
    {
        a(id); a(kind); a(text); a(done); a(doneDate); a(doneBy); a(note); a(blockType); a(blockId); a(sortKey);
    }
};

struct CActionLists
{
    std::vector<CAction> appendixActions;
    std::vector<CAction> generalActions;
    std::vector<CAction> reportActions;
    template <class A> void Fields(A& a) { a(appendixActions); a(generalActions); a(reportActions); }
};

// A node of the appendix list: a group, an appendix with its block, or a
// paper or external appendix.
struct CTreeNode
{
    std::string text;
    std::string englishText;
    int nodeKind = 2;
    int level = 1;
    int nodeId = 0;
    int blockType = 0;
    // Stays -1 on a group node, which has no block of its own.
    int blockId = -1;
    int appendixKind = 1;
    // The builders give it ten entries, with -1 for an unused one.
    std::vector<int> rowRefs;
    std::string accountLinks;
    bool included = true;
    template <class A> void Fields(A& a)
    {
        a(text); a(englishText); a(nodeKind); a(level); a(nodeId); a(blockType); a(blockId); a(appendixKind);
        a(rowRefs); a(accountLinks); a(included);
    }
};

struct CAppendixTree
{
    std::vector<CTreeNode> nodes;
    template <class A> void Fields(A& a) { a(nodes); }
};

// MakeBlocks fills this by position in a braced list, so the order of the members matters there as
// well as in Fields.
struct CBlockRow
{
    std::string text;
    int account = 0;
    CNum2 current;
    CNum2 previous;
    CNum2 change;
    int flags = 0;
    template <class A> void Fields(A& a) { a(text); a(account); a(current); a(previous); a(change); a(flags); }
};

// An appendix block: header cells, its account and balances, the page's
// table and its free text.
struct CBlock
{
    int blockType = 0;
    int blockId = 0;
    // The three parent fields stay -1 on a block that stands on its own.
    int parentType = -1;
    int parentIndex = -1;
    int parentId = -1;
    std::string appendixNumber;
    std::string heading;
    int status = 0;
    std::string readyBy;
    std::string readyDate;
    int account = 0;
    // A fixed number of values, written without a count. Another size would change the file
    // layout.
    CNum2 balance[4];
    std::vector<CBlockRow> rows;
    std::string pageText;
    std::string comment;
    template <class A> void Fields(A& a)
    {
        a(blockType); a(blockId); a(parentType); a(parentIndex); a(parentId); a(appendixNumber); a(heading);
        a(status); a(readyBy); a(readyDate); a(account);
        for (CNum2& value : balance)
            a(value);
        a(rows); a(pageText); a(comment);
    }
};

struct CBlockCollection
{
    // The id for the next new block, so it has to be above every id in use.
    int nextBlockId = 1;
    std::vector<CBlock> blocks;
    template <class A> void Fields(A& a) { a(nextBlockId); a(blocks); }
};

struct CBoardMember
{
    std::string firstName;
    std::string lastName;
    std::string personalNumber;
    std::string email;
    int role = 0;
    int roleFlags = 0;
    template <class A> void Fields(A& a) { a(firstName); a(lastName); a(personalNumber); a(email); a(role); a(roleFlags); }
};

// Used both for the further fields of the start data and for the field table of the annual report.
struct COtherField
{
    std::string name;
    std::string value;
    template <class A> void Fields(A& a) { a(name); a(value); }
};

// The start data in the record file's order: the texts, the board, the
// report name, the logo and the further fields.
struct CStartData
{
    std::vector<std::string> texts;  // customer number ... board member count
    std::vector<CBoardMember> board;
    std::string reportCompanyName;
    std::string logoExtension;
    std::vector<COtherField> otherFields;
    template <class A> void Fields(A& a)
    {
        // Fixed texts, no count on disk.
        texts.resize(kTextCount);
        for (std::string& text : texts)
            a(text);
        a(board); a(reportCompanyName); a(logoExtension); a(otherFields);
    }
    static constexpr int kTextCount = 31;
};

// Keeps two copies of the start data: m_data, which is edited, saved and loaded, and m_parameter,
// which stays as constructed and is the source for a reset.
class CStartDataSection : public IStartDataSection
{
public:
    // Correct only as long as m_parameter is declared before m_data. Members are initialised in
    // that order, so the copy is made before the argument is moved from.
    explicit CStartDataSection(CStartData data) : m_parameter(data), m_data(std::move(data)) {}
    void Clear() override { m_data = CStartData(); }
    bool Save(CPCacheFile& file) override { return WriteFields(file, m_data); }
    bool Load(CPCacheFile& file) override { return ReadFields(file, m_data); }
    // Checks against the actual size and not against kTextCount, since the list is empty after
    // Clear. An index outside it gives an empty string.
    std::string GetFieldText(int index, bool fromParameterRecord) const override
    {
        const CStartData& data = fromParameterRecord ? m_parameter : m_data;
        return index >= 0 && index < static_cast<int>(data.texts.size()) ? data.texts[static_cast<size_t>(index)]
                                                                         : std::string();
    }
    void SetFieldText(int index, const std::string& value) override
    {
        // An index outside 0 to 30 is ignored without a sign to the caller. Within it, the list is
        // first brought to full length, so that a text can also be set after Clear.
        if (index >= 0 && index < CStartData::kTextCount)
        {
            m_data.texts.resize(CStartData::kTextCount);
            m_data.texts[static_cast<size_t>(index)] = value;
        }
    }
    bool GetOtherField(int position, bool fromParameterRecord, std::string& name, std::string& value) const override
    {
        const CStartData& data = fromParameterRecord ? m_parameter : m_data;
        // On a position outside the list, name and value are left as they were.
        if (position < 0 || position >= static_cast<int>(data.otherFields.size()))
            return false;
        name = data.otherFields[static_cast<size_t>(position)].name;
        value = data.otherFields[static_cast<size_t>(position)].value;
        return true;
    }
    // The positions 0, 1 and 3 used here are those of the texts in MakeStartData, so the two have
    // to be changed together.
    std::string GetCustomerNumber() const override { return GetFieldText(0, false); }
    std::string GetOrganisationNumber() const override { return GetFieldText(1, false); }
    std::string GetCompanyName() const override { return GetFieldText(3, false); }
    std::string GetReportCompanyName(bool) const override { return m_data.reportCompanyName; }
    int GetCompanyForm() const override { return 1; }
    void SetCompanyForm(int) override {}
    std::string GetClientManagerName() const override { return "Klientprogrammet"; }
    // Copies, so that the parameter record can be used for another reset.
    void ResetFromParameterRecord() override { m_data = m_parameter; }
    void SetOldHeaderTexts(const std::string&, const std::string&, const std::string&) override {}

private:
    CStartData m_parameter;
    CStartData m_data;
};

// MakeCheckList fills this by position, so a new member in the middle shifts the values there.
struct CCheckItem
{
    int id = 0;
    bool done = false;
    std::string doneBy;
    std::string doneDate;
    std::string note;
    int answer = 0;
    template <class A> void Fields(A& a) { a(id); a(done); a(doneBy); a(doneDate); a(note); a(answer); }
};

struct CCheckList
{
    std::vector<CCheckItem> items;
    template <class A> void Fields(A& a) { a(items); }
};

struct CSigner
{
    std::string name;
    std::string email;
    std::string personalNumber;
    std::string signedAt;
    int status = 0;
    template <class A> void Fields(A& a) { a(name); a(email); a(personalNumber); a(signedAt); a(status); }
};

struct CSigning
{
    std::string submissionId;
    std::string documentName;
    std::string createdAt;
    int status = 0;
    std::vector<CSigner> signers;
    template <class A> void Fields(A& a) { a(submissionId); a(documentName); a(createdAt); a(status); a(signers); }
};

using CSigningRecord = CListSection<CSigning, IClosingRecord>;

// A row of the balance-sheet or income-statement template, or of the
// control balance sheet.
struct CTemplateRow
{
    std::string swedish;
    std::string english;
    int kind = 2;
    int level = 1;
    int rowId = -1;
    int noteRef = -1;
    // Account ranges as text, such as 1016..1023.
    std::string intervals;
    std::string elementName;
    CNum2 current;
    CNum2 previous;
    template <class A> void Fields(A& a)
    {
        a(swedish); a(english); a(kind); a(level); a(rowId); a(noteRef); a(intervals); a(elementName); a(current);
        a(previous);
    }
};

struct CTemplate
{
    std::vector<CTemplateRow> rows;
    template <class A> void Fields(A& a) { a(rows); }
};

struct CAllocationKey
{
    std::string name;
    std::string description;
    // Four shares without a count on disk, like the balances of a block.
    CNum2 shares[4];
    std::vector<int> accounts;
    int id = -1;
    template <class A> void Fields(A& a)
    {
        a(name); a(description);
        for (CNum2& share : shares)
            a(share);
        a(accounts); a(id);
    }
};

struct CAllocationKeys
{
    std::vector<CAllocationKey> keys;
    template <class A> void Fields(A& a) { a(keys); }
};

struct CEmbeddedDocument
{
    int nodeId = 0;
    std::string progId;
    std::string name;
    // Stored as one block. More than kMaxListCount bytes would be written but refused when read.
    std::vector<uint8_t> storage;
    template <class A> void Fields(A& a) { a(nodeId); a(progId); a(name); a(storage); }
};

struct CEmbeddedStore
{
    std::vector<CEmbeddedDocument> documents;
    template <class A> void Fields(A& a) { a(documents); }
};

// ---- Annual report ------------------------------------------------------------------

struct CReportText
{
    std::string elementName;
    int style = 0;
    std::string text;
    template <class A> void Fields(A& a) { a(elementName); a(style); a(text); }
};

struct CReportCell
{
    std::string text;
    std::string elementName;
    int flags = 0;
    template <class A> void Fields(A& a) { a(text); a(elementName); a(flags); }
};

struct CReportColumn
{
    std::string swedish;
    std::string english;
    int width = 0;
    template <class A> void Fields(A& a) { a(swedish); a(english); a(width); }
};

struct CReportRow
{
    std::string elementName;
    std::vector<CReportCell> cells;
    template <class A> void Fields(A& a) { a(elementName); a(cells); }
};

struct CReportTable
{
    std::string elementName;
    std::vector<CReportColumn> columns;
    std::vector<CReportRow> rows;
    template <class A> void Fields(A& a) { a(elementName); a(columns); a(rows); }
};

struct CReportAlternative
{
    std::string name;
    std::vector<CReportText> texts;
    std::vector<CReportTable> tables;
    template <class A> void Fields(A& a) { a(name); a(texts); a(tables); }
};

struct CReportHeading
{
    std::string elementName;
    std::string documentId;
    std::string swedish;
    std::string english;
    int level = 1;
    bool isNote = false;
    std::string noteRefs;
    // An index into the alternatives. The builder leaves it at 0, the first one.
    int activeAlternative = 0;
    std::vector<CReportAlternative> alternatives;
    template <class A> void Fields(A& a)
    {
        a(elementName); a(documentId); a(swedish); a(english); a(level); a(isNote); a(noteRefs);
        a(activeAlternative); a(alternatives);
    }
};

struct CReportDocument
{
    std::string templateTag;
    std::vector<COtherField> fieldTable;
    std::vector<CReportHeading> headings;
    template <class A> void Fields(A& a) { a(templateTag); a(fieldTable); a(headings); }
    // Counts the texts and tables of all alternatives, not just the active one. Headings, rows and
    // cells are left out, so a heading with two alternatives of 3 texts and 1 table each adds 8.
    int CountElements() const
    {
        int count = 0;
        for (const CReportHeading& heading : headings)
            for (const CReportAlternative& alternative : heading.alternatives)
                count += static_cast<int>(alternative.texts.size() + alternative.tables.size());
        return count;
    }
};

// The annual-report control: its data document is the side file ArDok.bin.
class CAnnualReport : public CSideFile<CReportDocument>, public IReportDocumentHook
{
public:
    // One object serves both as the report hook and as a side file, so a reset through the first
    // also empties what the second writes.
    explicit CAnnualReport(CReportDocument document) : CSideFile("ArDok.bin", std::move(document)) {}
    void Reset() override { m_data = CReportDocument(); }
    bool HasReportData() const override { return !m_data.headings.empty(); }
    // Unit code 1 gives tkr, or KSEK in English. A code outside 0 to 2 gives an empty string.
    std::string GetAmountUnitText(int unitCode, bool english) const override
    {
        static const char* const swedish[] = {"kr", "tkr", "mkr"};
        static const char* const englishUnits[] = {"SEK", "KSEK", "MSEK"};
        return unitCode >= 0 && unitCode < 3 ? (english ? englishUnits : swedish)[unitCode] : std::string();
    }
};

// ---- Building a large closing ---------------------------------------------------------

class CMaker
{
public:
    CNum2 Amount(double range)
    {
        CNum2 value;
        value = std::uniform_real_distribution<double>(-range, range)(m_random);
        return value;
    }
    // Both ends are included, and from must not be above to.
    int Int(int from, int to) { return std::uniform_int_distribution<int>(from, to)(m_random); }
    // Draws from 1 to 100, so 0 is never true and 100 always is. It uses up one draw whatever the
    // outcome.
    bool Chance(int percent) { return Int(1, 100) <= percent; }
    // A text of about `length` bytes from Swedish words.
    std::string Text(size_t length)
    {
        static const char* const words[] = {"bolaget", "räkenskapsåret", "avskrivningar", "enligt", "plan",
                                            "byggnader", "och", "mark", "inventarier", "verktyg", "skulder",
                                            "kortfristiga", "fordringar", "hos", "koncernföretag", "värdet",
                                            "har", "beräknats", "på", "anskaffningsvärdet", "för", "året",
                                            "styrelsen", "föreslår", "att", "ansamlad", "vinst", "överförs",
                                            "i", "ny", "räkning", "ökat", "minskat", "jämfört", "med"};
        std::string text;
        // Adds whole words until the length is reached, so the text may run past it by part of a
        // word. For a length of 8, "och" is too short and "och mark" ends the loop. The length is
        // in bytes, where å, ä and ö take two each.
        while (text.size() < length)
        {
            if (!text.empty())
                text += ' ';
            text += words[Int(0, static_cast<int>(std::size(words)) - 1)];
        }
        if (!text.empty())
            text[0] = static_cast<char>(text[0] - 'a' + 'A');
        return text;
    }
    // Days stop at 28 so that the date exists in every month, February included.
    std::string Date(int year) { return std::to_string(year) + "-" + Two(Int(1, 12)) + "-" + Two(Int(1, 28)); }
    std::string Stamp() { return Date(2025) + " " + Two(Int(7, 18)) + ":" + Two(Int(0, 59)); }

private:
    static std::string Two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }
    // The fixed seed makes the same build produce the same closing on every run, so that figures
    // can be compared.
    std::mt19937 m_random{20251227};
};

// The closing's own account store, filled like a large chart: names,
// mappings, balances of three kinds, appendix texts and comments.
struct CBenchAccounts : CKontoHanterare
{
    CBenchAccounts(CMaker& m, int count)
    {
        for (int i = 0; i < count; ++i)
        {
            // Numbers go up in steps of 4: 2,000 accounts cover 1000 to 8996. Vouchers and blocks
            // pick their accounts by the same formula with 2,000 steps, so a smaller count here
            // would leave some of them without an account.
            CKonto* a = GetOrCreateKonto(1000 + i * 4);
            a->m_namn = m.Text(static_cast<size_t>(m.Int(14, 40)));
            a->m_baskonto = a->m_nummer;
            a->m_faltkod1 = 7200 + i % 150;
            if (m.Chance(20))
                a->m_faltkod2 = 7650 + i % 100;
            a->m_bokfSaldo = m.Amount(2e6);
            a->m_budget = m.Amount(1e6);
            a->m_fgSaldo = m.Amount(2e6);
            if (m.Chance(30))
                a->m_bilaga = m.Text(12);
            a->m_ingarBrRr = true;
            a->m_status = m.Int(0, 2);
            // About one account in ten gets a comment, with a line break in it and an amount on
            // its second line.
            if (m.Chance(10))
                SetKontoKommentar(a->m_nummer, m.Text(80) + "\n" + std::to_string(m.Int(1, 99999)) + ",00");
        }
    }
};

inline CTransStore MakeVouchers(CMaker& m, const std::string& series, int count, int rows)
{
    CTransStore store;
    for (int i = 0; i < count; ++i)
    {
        CVoucher v;
        v.series = series;
        // Numbers run from 1 within each call, so the series has to tell the vouchers of two calls
        // apart.
        v.number = i + 1;
        v.date = m.Date(2024);
        v.text = m.Text(30);
        v.registered = m.Stamp();
        v.user = "Anna Berg";
        for (int r = 0; r < rows; ++r)
        {
            CTransRow row;
            row.account = 1000 + m.Int(0, 1999) * 4;
            row.costCentre = m.Chance(30) ? "RE" + std::to_string(m.Int(1, 20)) : "";
            row.project = m.Chance(10) ? "P" + std::to_string(m.Int(100, 200)) : "";
            // The amounts are drawn row by row and not made to sum to zero within a voucher.
            row.amount = m.Amount(1e5);
            row.text = m.Chance(50) ? m.Text(20) : "";
            v.rows.push_back(std::move(row));
        }
        store.vouchers.push_back(std::move(v));
    }
    return store;
}

inline std::vector<CAction> MakeActions(CMaker& m, int count, int sortKey)
{
    std::vector<CAction> list;
    for (int i = 0; i < count; ++i)
    {
        CAction a;
        a.id = i + 1;
        a.kind = i % 4;
        a.text = m.Text(static_cast<size_t>(m.Int(40, 90)));
        a.done = m.Chance(60);
        // The date and the name are set only on a finished action, so that the three fields agree.
        if (a.done)
        {
            a.doneDate = m.Date(2025);
            a.doneBy = "Anna Berg";
        }
        if (m.Chance(20))
            a.note = m.Text(60);
        // The key 278 marks the actions that belong to appendices. Their block ids run from 1 as
        // in MakeBlocks, and CLargeClosing passes the same count to both, so each id has a block.
        // Actions with another key keep -1.
        a.blockType = sortKey == 278 ? m.Int(1, 139) : -1;
        a.blockId = sortKey == 278 ? i + 1 : -1;
        a.sortKey = sortKey;
        list.push_back(std::move(a));
    }
    return list;
}

// Returns the blocks and at the same time adds their nodes to the tree passed in, groups first.
// The two belong together through blockType and blockId.
inline CBlockCollection MakeBlocks(CMaker& m, int count, CAppendixTree& tree)
{
    CBlockCollection blocks;
    for (int g = 0; g < 12; ++g)
    {
        CTreeNode group;
        group.text = m.Text(20);
        group.englishText = m.Text(20);
        group.nodeKind = 1;
        group.level = 0;
        group.nodeId = 10000 + g;
        group.rowRefs.assign(10, -1);
        tree.nodes.push_back(std::move(group));
    }
    for (int i = 0; i < count; ++i)
    {
        CBlock b;
        // Goes through the types 1 to 139 and starts again, so more than 139 blocks give several
        // of the same type.
        b.blockType = 1 + i % 139;
        b.blockId = i + 1;
        // Every tenth block is placed under the one before it. For i = 9, block 10 gets parent
        // type 9 and parent id 9, which are the type and id given to the block at i = 8.
        if (i % 10 == 9)
        {
            b.parentType = 1 + (i - 1) % 139;
            b.parentIndex = 0;
            b.parentId = i;
        }
        b.appendixNumber = std::to_string(100 + i);
        b.heading = m.Text(static_cast<size_t>(m.Int(20, 70)));
        b.status = m.Int(0, 2);
        if (b.status == 2)
        {
            b.readyBy = "Anna Berg";
            b.readyDate = m.Date(2025);
        }
        b.account = 1000 + m.Int(0, 1999) * 4;
        for (CNum2& value : b.balance)
            value = m.Amount(1e6);
        const int rows = m.Int(4, 20);
        for (int r = 0; r < rows; ++r)
            b.rows.push_back({m.Text(static_cast<size_t>(m.Int(10, 40))), b.account, m.Amount(1e5), m.Amount(1e5),
                              m.Amount(1e4), m.Int(0, 3)});
        b.pageText = m.Text(static_cast<size_t>(m.Int(100, 600)));
        if (m.Chance(25))
            b.comment = m.Text(120);
        blocks.blocks.push_back(std::move(b));

        // The block has been moved into the collection by now, so the node takes its values from
        // there and not from b.
        CTreeNode node;
        node.text = blocks.blocks.back().heading;
        node.englishText = m.Text(30);
        node.level = i % 10 == 9 ? 2 : 1;
        node.nodeId = 20000 + i;
        node.blockType = blocks.blocks.back().blockType;
        node.blockId = blocks.blocks.back().blockId;
        node.appendixKind = i % 25 == 24 ? 2 : 1;
        node.rowRefs.assign(10, -1);
        // Gives 100 to 339, which lies within the row ids 100 to 349 that CLargeClosing gives the
        // balance sheet template.
        node.rowRefs[0] = 100 + i % 240;
        // A range of 40 above the block's own account, such as 1040..1080.
        node.accountLinks = std::to_string(blocks.blocks.back().account) + ".." +
                            std::to_string(blocks.blocks.back().account + 40);
        tree.nodes.push_back(std::move(node));
    }
    // Ids 1 to count are taken, so the next free one is count + 1.
    blocks.nextBlockId = count + 1;
    return blocks;
}

inline CStartData MakeStartData(CMaker& m)
{
    CStartData data;
    // Exactly 31 texts, as kTextCount asks: Fields would cut off more and fill up fewer with empty
    // ones. The last, 5, is the number of board members added below.
    data.texts = {"10045", "556677-8899", "2024-01-01 - 2024-12-31", "Tamrell Testbolaget AB", "Storgatan 12",
                  "Box 1234", "111 22", "Stockholm", "Anna Berg", "anna", "Aktiebolag", "", "Anna Berg",
                  "Storgatan 12", "08-123 45 67", "", "info@testbolaget.se", "Tjänsteföretag", "Anna Berg",
                  "1000", "0", "100.00", "0.00", "1", "0", "4", "3", "7", "8", "Stockholm", "5"};
    for (int i = 0; i < 5; ++i)
        data.board.push_back({m.Text(8), m.Text(10), "19" + std::to_string(60 + i) + "0101-1234",
                              "styrelse" + std::to_string(i) + "@testbolaget.se", i, 9 + i});
    data.reportCompanyName = "Tamrell Testbolaget AB\nOrg.nr 556677-8899";
    data.logoExtension = "png";
    for (int i = 0; i < 10; ++i)
        data.otherFields.push_back({"Fält " + std::to_string(i + 1), m.Text(24)});
    return data;
}

inline CCheckList MakeCheckList(CMaker& m, int count)
{
    CCheckList list;
    for (int i = 0; i < count; ++i)
    {
        // Drawn once and used for three fields, so that an item has a name and a date exactly when
        // it is done.
        const bool done = m.Chance(50);
        list.items.push_back({i + 1, done, done ? "Anna Berg" : "", done ? m.Date(2025) : "",
                              m.Chance(15) ? m.Text(60) : "", m.Int(0, 2)});
    }
    return list;
}

inline CSigning MakeSigning(CMaker& m, const std::string& document)
{
    CSigning s;
    s.submissionId = "d3b07384-d9a0-4c9b-8a1f-" + std::to_string(m.Int(100000, 999999));
    s.documentName = document;
    s.createdAt = m.Stamp();
    s.status = 1;
    for (int i = 0; i < 4; ++i)
        s.signers.push_back({m.Text(18), "signer" + std::to_string(i) + "@testbolaget.se",
                             "19" + std::to_string(60 + i) + "0101-1234", m.Stamp(), 2});
    return s;
}

// The row ids start at firstId. CLargeClosing starts its three templates at 100, 400 and 600, with
// 250, 120 and 150 rows, so that no id occurs in two of them.
inline CTemplate MakeTemplate(CMaker& m, int rows, int firstId)
{
    CTemplate t;
    for (int i = 0; i < rows; ++i)
    {
        CTemplateRow row;
        row.swedish = m.Text(static_cast<size_t>(m.Int(12, 50)));
        row.english = m.Text(static_cast<size_t>(m.Int(12, 50)));
        row.kind = i % 9;
        row.level = 1 + i % 4;
        row.rowId = firstId + i;
        // Every seventh row refers to a note: rows 0, 7 and 14 to notes 0, 1 and 2.
        row.noteRef = i % 7 == 0 ? i / 7 : -1;
        // Ranges of eight numbers that follow each other without gap or overlap: row 2 gets
        // 1016..1023 and row 3 starts at 1024.
        row.intervals = std::to_string(1000 + i * 8) + ".." + std::to_string(1000 + i * 8 + 7);
        row.elementName = "Element" + std::to_string(firstId + i);
        row.current = m.Amount(1e7);
        row.previous = m.Amount(1e7);
        t.rows.push_back(std::move(row));
    }
    return t;
}

inline CAllocationKeys MakeAllocationKeys(CMaker& m, int count)
{
    CAllocationKeys keys;
    for (int i = 0; i < count; ++i)
    {
        CAllocationKey key;
        key.name = m.Text(16);
        key.description = m.Text(50);
        for (CNum2& share : key.shares)
            share = m.Amount(100);
        // Picks from 5000 to 8996 in steps of 4, which are accounts that CBenchAccounts creates
        // when asked for 2,000. The same account may come up twice in a key.
        for (int a = 0; a < 12; ++a)
            key.accounts.push_back(5000 + m.Int(0, 999) * 4);
        key.id = i + 1;
        keys.keys.push_back(std::move(key));
    }
    return keys;
}

inline CEmbeddedStore MakeEmbeddedDocuments(CMaker& m, int count, size_t bytes)
{
    CEmbeddedStore store;
    for (int i = 0; i < count; ++i)
    {
        CEmbeddedDocument document;
        // 20000 and 20025 are node ids that MakeBlocks gives to its first and twenty-sixth block,
        // so the links need at least 26 blocks for two documents.
        document.nodeId = 20000 + i * 25;
        document.progId = "Calc.Sheet.1";
        document.name = "Specifikation " + std::to_string(i + 1);
        document.storage.resize(bytes);
        // Random bytes leave compression almost nothing to gain, so the size stays the same
        // wherever they are stored.
        for (uint8_t& byte : document.storage)
            byte = static_cast<uint8_t>(m.Int(0, 255));
        store.documents.push_back(std::move(document));
    }
    return store;
}

// A full annual report: management report, statements, notes and
// signatures; headings with their texts and tables.
inline CReportDocument MakeAnnualReport(CMaker& m, int headings)
{
    CReportDocument d;
    d.templateTag = "K2_2024_12_31";
    for (int i = 0; i < 60; ++i)
        d.fieldTable.push_back({"FALT_" + std::to_string(i), m.Text(20)});
    for (int h = 0; h < headings; ++h)
    {
        CReportHeading heading;
        heading.elementName = "Rubrik" + std::to_string(h);
        heading.documentId = "E" + std::to_string(1000 + h);
        heading.swedish = m.Text(static_cast<size_t>(m.Int(10, 40)));
        heading.english = m.Text(static_cast<size_t>(m.Int(10, 40)));
        heading.level = 1 + h % 3;
        // The first third are ordinary headings and the rest are notes: with 120 headings, notes
        // start at heading 40, which gets the references 140,240.
        heading.isNote = h >= headings / 3;
        if (heading.isNote)
            heading.noteRefs = std::to_string(100 + h) + "," + std::to_string(200 + h);
        // Every fourth heading has two alternatives, so 120 headings give 150.
        const int alternatives = h % 4 == 0 ? 2 : 1;
        for (int a = 0; a < alternatives; ++a)
        {
            CReportAlternative alternative;
            alternative.name = "Alternativ " + std::to_string(a + 1);
            const int texts = m.Int(1, 4);
            for (int t = 0; t < texts; ++t)
                alternative.texts.push_back({"Text" + std::to_string(h) + "_" + std::to_string(t), t % 3,
                                             m.Text(static_cast<size_t>(m.Int(60, 600)))});
            const int tables = m.Int(0, 2);
            for (int t = 0; t < tables; ++t)
            {
                CReportTable table;
                table.elementName = "Tabell" + std::to_string(h) + "_" + std::to_string(t);
                const int columns = m.Int(3, 5);
                // The first column holds the row's text and has no title. Widths grow by 10 from
                // 20.
                for (int c = 0; c < columns; ++c)
                    table.columns.push_back({c == 0 ? "" : "Aktuellt", c == 0 ? "" : "Current", 20 + 10 * c});
                const int rows = m.Int(3, 12);
                for (int r = 0; r < rows; ++r)
                {
                    CReportRow row;
                    row.elementName = table.elementName + "_Rad" + std::to_string(r);
                    // The first cell is a text without an element name. The others hold a number
                    // and a name built from the table, row and column, such as Tabell5_0_Rad2_K1,
                    // which is unique in the report.
                    for (int c = 0; c < columns; ++c)
                        row.cells.push_back({c == 0 ? m.Text(24) : std::to_string(m.Int(-999999, 999999)),
                                             c == 0 ? "" : row.elementName + "_K" + std::to_string(c), m.Int(0, 3)});
                    table.rows.push_back(std::move(row));
                }
                alternative.tables.push_back(std::move(table));
            }
            heading.alternatives.push_back(std::move(alternative));
        }
        d.headings.push_back(std::move(heading));
    }
    return d;
}

// Every part of a large closing, registered on a closing object.
struct CLargeClosing
{
    // The members are initialised in the order they are declared, and this list follows it. That
    // order decides which random values each part gets, so moving or adding a part changes the
    // data of those after it.
    CLargeClosing(int accountCount, int blockCount, CMaker maker = CMaker()) : m(maker),
        accounts(m, accountCount),
        transactions(MakeVouchers(m, "V", 400, 3), MakeVouchers(m, "A", 80, 4)),
        actions(CActionLists{MakeActions(m, blockCount, 278), MakeActions(m, 57, 57), MakeActions(m, 19, 19)}),
        blocks(MakeBlocks(m, blockCount, treeData)),
        tree(treeData),
        startData(MakeStartData(m)),
        checkList(MakeCheckList(m, 80)),
        signing{CSigningRecord(MakeSigning(m, "Årsredovisning")), CSigningRecord(MakeSigning(m, "Revisionsberättelse"))},
        balanceSheet("Br.bin", MakeTemplate(m, 250, 100)),
        incomeStatement("Rr.bin", MakeTemplate(m, 120, 400)),
        allocationKeys("fn.bin", MakeAllocationKeys(m, 10)),
        controlBalanceSheet("Kb.bin", MakeTemplate(m, 150, 600)),
        embedded("BlkOLE.bin", MakeEmbeddedDocuments(m, 2, 24 * 1024)),
        report(MakeAnnualReport(m, 120))
    {
    }

    // The hooks receive plain pointers into this object. It must not be moved or destroyed while
    // the closing may still use them.
    void Register(CBokfData& closing)
    {
        CClosingHooks& hooks = closing.Hooks();
        hooks.accounts = &accounts;
        hooks.transactions = &transactions;
        hooks.actions = &actions;
        hooks.appendixTree = &tree;
        hooks.blocks = &blocks;
        hooks.startData = &startData;
        hooks.checkList = &checkList;
        hooks.signing[0] = &signing[0];
        hooks.signing[1] = &signing[1];
        hooks.report = &report;
        IClosingSideFile* sideFiles[] = {&balanceSheet, &incomeStatement, &allocationKeys, &controlBalanceSheet,
                                         &embedded, &report};
        // Fills the first six slots and leaves any others as they are. The report is both here and
        // in hooks.report, since its document is saved as a side file.
        for (size_t i = 0; i < std::size(sideFiles); ++i)
            hooks.sideFiles[i] = sideFiles[i];
    }

    // Declared first, because the initialisers of the parts below draw from it.
    CMaker m;
    // Filled by MakeBlocks while blocks is being initialised, so it has to be declared before
    // blocks.
    CAppendixTree treeData;
    CBenchAccounts accounts;
    CTransactionsSection transactions;
    CListSection<CActionLists> actions;
    CListSection<CBlockCollection> blocks;
    // Has to come after blocks: it copies treeData, which is still empty until MakeBlocks has run.
    // Later changes by load or clear touch this copy and not treeData.
    CListSection<CAppendixTree> tree;
    CStartDataSection startData;
    CListSection<CCheckList> checkList;
    CSigningRecord signing[2];
    CSideFile<CTemplate> balanceSheet;
    CSideFile<CTemplate> incomeStatement;
    CSideFile<CAllocationKeys> allocationKeys;
    CSideFile<CTemplate> controlBalanceSheet;
    CSideFile<CEmbeddedStore> embedded;
    CAnnualReport report;
};
}
