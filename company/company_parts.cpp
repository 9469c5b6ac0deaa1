/*
 * Keeps the program's one set of company parts and ties it to a closing by storing pointers to its
 * members in the closing's hooks. The field-mark service is a separate pointer that callers swap
 * and restore.
 */
#include "company/company_parts.h"

#include "closing/bokf_data.h"

namespace
{
IFieldMarkService* s_fieldMarks = nullptr;
}

CCompanyParts& GetCompanyParts()
{
    static CCompanyParts parts;
    return parts;
}

void CCompanyParts::SetStartRecords(CKHAppData* current, const CKHAppData* parameter)
{
    companyRecord = current;
    // Record() reads companyRecord, so the assignment must come first; a null `current` makes it
    // the set's own record.
    startData.SetRecords(Record(), parameter);
}

bool UsesAllocationKeys(const CBokfData& closing)
{
    return closing.m_reportFlag.GetValue() == 1;
}

bool SetUsesAllocationKeys(CBokfData& closing, bool use)
{
    // An unchanged setting returns early, so the closing is not marked modified.
    if (UsesAllocationKeys(closing) == use)
        return false;
    closing.m_reportFlag = use ? 1 : 0;
    closing.SetModified(true);
    return true;
}

bool AttachCompanyParts(CBokfData& closing, CCompanyParts& parts)
{
    CClosingHooks& hooks = closing.Hooks();
    hooks.oldBoardList = &parts.oldBoardList;
    hooks.startData = &parts.startData;
    // The closing is held by reference and must outlive this callback.
    parts.startData.SetCompanyFormFallback([&closing] { return CompanyFileForm(closing); });
    // Looks through all places before filling one, so attaching twice does not register the key
    // file twice.
    for (IClosingSideFile*& slot : hooks.sideFiles)
    {
        if (slot == &parts.keyFile)
            return true;
    }
    for (IClosingSideFile*& slot : hooks.sideFiles)
    {
        if (!slot)
        {
            slot = &parts.keyFile;
            return true;
        }
    }
    return false;
}

IFieldMarkService* SetFieldMarkService(IFieldMarkService* service)
{
    IFieldMarkService* previous = s_fieldMarks;
    s_fieldMarks = service;
    return previous;
}

void RefreshFieldMarks(const std::string& name)
{
    if (s_fieldMarks)
        s_fieldMarks->MarkHeadingsUsingField(name);
}
