#include "company/company_parts.h"

namespace
{
IFieldMarkService* s_fieldMarks = nullptr;
}

CCompanyParts& GetCompanyParts()
{
    static CCompanyParts parts;
    return parts;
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
