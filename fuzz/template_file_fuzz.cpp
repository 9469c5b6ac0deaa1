// Fuzz target of the template file reader: any bytes as a balance-sheet or
// income-statement template, single and combined. Besides never crashing,
// a read list always ends in an end row or holds one, and what is written
// of it reads back and writes again to the same bytes.

#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "report/templates/brrr_tree_node_ptr_list.h"

namespace
{
bool HasEndRow(const CBrRrTreeNodePtrList& list)
{
    for (int i = 0; i < list.GetCount(); ++i)
        if (list.Row(i)->m_kind == kNodeEnd)
            return true;
    return false;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = fuzz::InputPath("template.mal");
    static const std::string again = fuzz::InputPath("template_again.mal");
    fuzz::WriteFile(path, data, size);
    for (const bool combined : {false, true})
    {
        for (const bool balanceSheet : {true, false})
        {
            ResetBrRrState();
            CBrRrTreeNodePtrList& list = balanceSheet ? BrRr().balanceSheet : BrRr().incomeStatement;
            CTemplateReadInfo info;
            fuzz::Check(list.ReadTemplate(path, balanceSheet, combined, &info), "the file opens");
            fuzz::Check(HasEndRow(list), "a read template has an end row");
            if (combined || info.readError)
                continue;
            const std::string first = list.FormatTemplate();
            fuzz::WriteFile(again, first.data(), first.size());
            list.DeleteAll();
            fuzz::Check(list.ReadTemplate(again, balanceSheet, false, &info), "the written file opens");
            fuzz::Check(list.FormatTemplate() == first, "a written template reads back unchanged");
        }
    }
    ResetBrRrState();
    return 0;
}
