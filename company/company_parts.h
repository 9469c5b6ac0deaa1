#pragma once

#include <functional>
#include <string>

#include "closing/settings/start_data.h"
#include "company/fordelnings_nyckel.h"
#include "company/start_data_section.h"
#include "company/styrelse_kontakt.h"
#include "report/fields/ar_field_man.h"

// The company area's parts of the open closing, one set for the program's
// run: the board list, the allocation keys with their side file "fn.bin",
// the reader of the old board list, and the company record the company pages
// edit. The program registers the side file and the old-board reader on its
// closing's hooks and points the company record at its start data.
struct CCompanyParts
{
    CStyrelseKontaktLista board;
    CFordelningsNyckelLista keys;
    CKeySideFile keyFile{keys};
    COldBoardListReader oldBoardList;
    // The company record; null uses a record of this set's own.
    CKHAppData* companyRecord = nullptr;
    CKHAppData ownRecord;

    // The annual report's field manager; null uses one of this set's own.
    CArFieldMan* fieldMan = nullptr;
    CArFieldMan ownFieldMan;

    // The annual report's owner (builds the report again after a regime or
    // filing-form change); null: nothing is rebuilt.
    class IReportRebuilder* reportRebuilder = nullptr;
    // The submission service's check of the newest template of a version;
    // empty: digital filing cannot be chosen. `tellNotSetUp` false: no note
    // that the services are not set up (the year's own message was shown).
    std::function<bool(int version, bool tellNotSetUp)> digitalTemplateCheck;
    // The client-manager program's link (the default answers nothing).
    class IClientManagerLink* clientManager = nullptr;

    // The record file's start-data section over the company record and the
    // board list.
    CCompanyStartData startData{ownRecord, board};

    CKHAppData& Record() { return companyRecord ? *companyRecord : ownRecord; }
    CArFieldMan& FieldMan() { return fieldMan ? *fieldMan : ownFieldMan; }
    // Points the company record at the program's current start data, and
    // the start-data section's resets at its parameter record.
    void SetStartRecords(CKHAppData* current, const CKHAppData* parameter);
};

CCompanyParts& GetCompanyParts();

class CBokfData;
// The closing's allocation-key setting ("Använd fördelningsnycklar"), kept
// in the closing's fields so that it is saved with it: 1 the closing uses
// its allocation keys.
bool UsesAllocationKeys(const CBokfData& closing);
// Sets it; a change marks the closing changed. True when it changed.
bool SetUsesAllocationKeys(CBokfData& closing, bool use);

// Makes the parts the closing's own: the key file becomes one of its side
// files (once), the old board list its reader of files 111-113 and the
// start data its start-data section. False when every side-file place is
// taken.
bool AttachCompanyParts(CBokfData& closing, CCompanyParts& parts);

// Re-marks the annual-report headings that print a field; the report area
// installs the service that walks its document (CRepVisitorCheckField).
class IFieldMarkService
{
public:
    virtual ~IFieldMarkService() = default;
    virtual void MarkHeadingsUsingField(const std::string& name) = 0;
};

// Not owned; null: nothing is re-marked. Answers the previous service.
IFieldMarkService* SetFieldMarkService(IFieldMarkService* service);
// Runs the installed service for one field name.
void RefreshFieldMarks(const std::string& name);
