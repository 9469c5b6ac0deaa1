// Fuzz target of the node-list stream ("SBT"), read with plain nodes and
// with the template rows of old closings' template trees. Besides never
// crashing, a list read with plain nodes writes back and reads again to the
// same nodes, and template rows are never written in the binary form.

#include <cstdint>
#include <string>

#include "closing/tree/tree_node_list.h"
#include "fuzz/fuzz_support.h"
#include "report/templates/brrr_tree_node_ptr_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = fuzz::InputPath("TrBmall.bin");
    static const std::string again = fuzz::InputPath("TrBmall_again.bin");
    fuzz::WriteFile(path, data, size);
    ResetBrRrState();
    BrRr().brRoundCur = 11;
    BrRr().rrRoundPrev = 12;

    CBrRrTreeNodePtrList rows;
    rows.ReadFile(path, [] { return std::make_unique<CBrRrMallNodeInfo>(); });
    for (int i = 0; i < rows.GetCount(); ++i)
    {
        const CBrRrMallNodeInfo& row = *rows.Row(i);
        fuzz::Check(row.m_roundCur == (row.m_id == 11 ? 1 : 0), "the current flag follows the current id");
        fuzz::Check(row.m_roundPrev == (row.m_id == 12 ? 1 : 0), "the previous flag follows the previous id");
    }
    if (rows.GetCount() > 0)
        fuzz::Check(!rows.WriteFile(again, 1), "template rows are not written in the binary form");

    CTreeNodePtrList plain;
    plain.ReadFile(path);
    if (plain.GetCount() > 0 && plain.WriteFile(again, 7))
    {
        CTreeNodePtrList back;
        fuzz::Check(back.ReadFile(again), "a written stream reads back");
        fuzz::Check(back.GetCount() == plain.GetCount(), "every node reads back");
        for (int i = 0; i < back.GetCount(); ++i)
        {
            const CNodeInfo& a = *plain.GetAt(i);
            const CNodeInfo& b = *back.GetAt(i);
            fuzz::Check(a.m_text == b.m_text && a.m_kind == b.m_kind && a.m_level == b.m_level &&
                            a.m_expanded == b.m_expanded && a.m_id == b.m_id,
                        "a node reads back as written");
        }
    }
    ResetBrRrState();
    return 0;
}
