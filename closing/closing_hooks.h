#pragma once

#include <string>

class CBokfData;
class CPCacheFile;
class IAccountTableSelector;
class IAppendixListHost;
class IBlockCollection;
class IReportHeadingVisitor;

// The parts of a closing that other subsystems own. Each one registers a
// section object on the closing object (CBokfData::Hooks()); the closing
// object calls it to reset, write and read its part. A section that has not
// been registered is empty: nothing is written for it and nothing is read,
// so hooks must be registered before any closing is read or saved.
//
// Section readers and writers take the record file positioned at their
// section; the sections lie back to back without length prefixes, so a reader
// must consume exactly what its writer wrote. Readers see the file's version
// in ReadingFileVersion (record_io.h). A reader answers false when the section
// cannot be read; a short read also leaves the file's error flag set.

// A section of the record file: the accounts, the appendix tree, the appendix
// blocks, the check list and the like.
class IClosingSection
{
public:
    virtual ~IClosingSection() = default;
    // Back to the state of a new closing.
    virtual void Clear() = 0;
    virtual bool Save(CPCacheFile& file) = 0;
    virtual bool Load(CPCacheFile& file) = 0;
};

// The closing transactions: two stores of them, written one after the other
// (store 0 read from record-file version 79 on, store 1 from 121 on).
class ITransactionsSection
{
public:
    virtual ~ITransactionsSection() = default;
    virtual void Clear() = 0;
    virtual bool Save(CPCacheFile& file, int store) = 0;
    virtual bool Load(CPCacheFile& file, int store) = 0;
    // Gives the closing transactions new numbers from the series' next free
    // numbers (after the number series changed on reading).
    virtual void RenumberTrans() = 0;
};

// A record of fixed layout inside the closing fields (the two signing records).
class IClosingRecord
{
public:
    virtual ~IClosingRecord() = default;
    virtual void Clear() = 0;
    virtual bool Save(CPCacheFile& file) = 0;
    virtual bool Load(CPCacheFile& file) = 0;
};

// Files of the bin folder saved beside the record file (templates, allocation
// keys, control balance sheet, embedded documents). A save writes every side
// file to a temporary name first and puts them in place only when all of them
// and the record file were written.
class IClosingSideFile
{
public:
    virtual ~IClosingSideFile() = default;
    // The file's name in the bin folder, such as "Br.bin".
    virtual std::string GetFileName() const = 0;
    // Back to the state of a new closing.
    virtual void Clear() = 0;
    // Writes the whole file into `file`, opened for writing; false on failure
    // (after the owner's own message, if it has one).
    virtual bool Write(CPCacheFile& file) = 0;
    // Reads the file at `path` after the record file of `fileVersion` was
    // read (the owner decides which versions have the file and what a missing
    // one means); false makes the open fail.
    virtual bool Load(const std::string& path, int fileVersion) = 0;
};

// The start data of the closing (company, addresses, shares, board): the
// record file's start-data section and the company fields the closing object
// serves from it.
class IStartDataSection : public IClosingSection
{
public:
    // Text of a company field by the closing object's field index (0-13 and
    // 16-20), from the current start data or from the parameter record.
    virtual std::string GetFieldText(int index, bool fromParameterRecord) const = 0;
    virtual void SetFieldText(int index, const std::string& value) = 0;
    // The company's further fields (name, value); false past the last pair.
    virtual bool GetOtherField(int position, bool fromParameterRecord, std::string& name,
                               std::string& value) const = 0;
    virtual std::string GetCustomerNumber() const = 0;
    virtual std::string GetOrganisationNumber() const = 0;
    virtual std::string GetCompanyName() const = 0;
    // The postal address line handed over with the start data ("Postadress").
    virtual std::string GetPostalAddress() const { return std::string(); }
    // The company name for reports; `whole` keeps every line.
    virtual std::string GetReportCompanyName(bool whole) const = 0;
    // Company form code (1-4; 0 or -1 none chosen).
    virtual int GetCompanyForm() const = 0;
    virtual void SetCompanyForm(int form) = 0;
    // Name of the client-manager program, for messages.
    virtual std::string GetClientManagerName() const = 0;
    // Copies the current start data from the parameter record, keeping the
    // signature text (a reset of the closing).
    virtual void ResetFromParameterRecord() = 0;
    // Files older than 40 hold three start-data texts after the closing name.
    virtual void SetOldHeaderTexts(const std::string& customerNumber, const std::string& orgNo,
                                   const std::string& companyName) = 0;
};

// The annual-report control of the closing.
class IReportDocumentHook
{
public:
    virtual ~IReportDocumentHook() = default;
    // Drops the control and makes a new one (every reset).
    virtual void Reset() = 0;
    virtual bool HasReportData() const = 0;
    // Text of an amount unit (unit code 0-7) for reports.
    virtual std::string GetAmountUnitText(int unitCode, bool english) const = 0;
    // The template version of the report's framework (21, 31, 33, ...); -1
    // when none is set.
    virtual int GetTemplateVersion() const { return -1; }
    // Walks the headings of the report's data document, when there is one.
    virtual void VisitHeadings(IReportHeadingVisitor& /*visitor*/) {}
};

// Reads the board contact list that record files 111-113 hold between two
// closing fields; the list is read and dropped.
class IOldBoardListReader
{
public:
    virtual ~IOldBoardListReader() = default;
    virtual bool ReadAndDiscard(CPCacheFile& file) = 0;
};

// Brings a closing read from an older record file up to date, after the
// sections have been read (conversions, template steps, block upgrades).
class IClosingConversion
{
public:
    virtual ~IClosingConversion() = default;
    // False when the closing cannot be brought up to date.
    virtual bool ConvertAfterRead(int fileVersion) = 0;
};

// Answers the questions of opening a closing (the window layer shows them;
// tests answer them).
class IClosingOpenPrompt
{
public:
    virtual ~IClosingOpenPrompt() = default;
    // A save was interrupted after the new record file `tempPath` was written
    // completely: true opens the closing from it, false keeps the saved file.
    virtual bool UseInterruptedSave(const std::string& tempPath) = 0;
};

// Every registered part of the closing; null entries are sections nobody owns
// (yet). The closing object never owns them.
struct CClosingHooks
{
    IClosingSection* accounts = nullptr;       // the account register
    ITransactionsSection* transactions = nullptr;
    // Appendix actions and both standard lists (the second one only in files
    // from version 109 on).
    IClosingSection* actions = nullptr;
    IClosingSection* appendixTree = nullptr;
    IClosingSection* blocks = nullptr;         // the appendix blocks
    IStartDataSection* startData = nullptr;
    IClosingSection* checkList = nullptr;
    IClosingRecord* signing[2] = {nullptr, nullptr};
    IReportDocumentHook* report = nullptr;
    IOldBoardListReader* oldBoardList = nullptr;
    IClosingConversion* conversion = nullptr;
    // Side files in the order they are saved.
    IClosingSideFile* sideFiles[8] = {};
    // The appendix blocks and the appendix list (appendix_hooks.h).
    IBlockCollection* blockCollection = nullptr;
    IAppendixListHost* appendixList = nullptr;
    // The built-in account tables (closing_rules.h).
    IAccountTableSelector* accountTables = nullptr;
    // Told after every complete read of the closing (it is open then), in
    // slot order, with the version of the file read.
    void (*afterRead[4])(CBokfData& closing, int fileVersion) = {};
    // Told when the closing's state shown to the user changed (a lock lifted,
    // a reset), so the main window's title can follow.
    void (*statusChanged)(CBokfData& closing) = nullptr;
    // Told when account balances or the accounts behind the statement rows
    // changed in a window of their own (the chart of accounts, the mapping
    // table), so a shown control balance sheet computes again.
    void (*accountsChanged)(CBokfData& closing) = nullptr;
};
