#pragma once

#include <string>

#include "closing/settings/start_data.h"
#include "company/fordelnings_nyckel.h"
#include "company/styrelse_kontakt.h"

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
    // Whether the closing uses its allocation keys ("Använd
    // fördelningsnycklar").
    bool useKeys = false;
    // The company record; null uses a record of this set's own.
    CKHAppData* companyRecord = nullptr;
    CKHAppData ownRecord;

    CKHAppData& Record() { return companyRecord ? *companyRecord : ownRecord; }
};

CCompanyParts& GetCompanyParts();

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
