#pragma once

#include <string>

#include "blocks/blk_data2.h"
#include "blocks/ole/blk_ole_file.h"
#include "closing/closing_hooks.h"

class CBilageNodeInfo;
class CBlkCollection;
class CTreeNodePtrList;

inline constexpr int kOleAppendixBlockType = 70;

// An appendix documented by an embedded object. The object itself is kept
// as its storage image in the closing's embedded-object file; the block
// takes part in the list, the numbering and printing, and always counts as
// modified. The object is never opened or run by the program: its content
// can be converted into an external-document appendix.
class CBlkOleBilaga : public CBlkData2
{
public:
    CBlkOleBilaga();
    bool ReadExtraData(CBlkReader& in, int version) override;
    void Recalculate(int /*calcKey*/, int /*cellId*/) override {}
};

// Makes the registry create CBlkOleBilaga for block type 70.
void RegisterOleAppendixClass();

// "BlkOLE.bin" as a side file of the closing's bin folder, saved with the
// closing's other side files. A missing file is no error while the closing
// has no embedded objects. A damaged one is reported and kept: the items
// read before the damage are served, and every save writes the file's
// original bytes again, so the objects after the damage are not lost. A file
// that cannot be read at all makes every save fail rather than replace it.
class COleSideFile : public IClosingSideFile
{
public:
    explicit COleSideFile(COleHandler& handler) : m_handler(handler) {}
    std::string GetFileName() const override { return kOleFileName; }
    void Clear() override;
    bool Write(CPCacheFile& file) override;
    bool Load(const std::string& path, int fileVersion) override;
    // True after a damaged or unreadable file was loaded: saves keep it.
    bool IsStoreKept() const { return m_kept != EKept::No; }

private:
    enum class EKept
    {
        No,
        Bytes,      // damaged: its bytes are written back
        Unreadable, // could not be read: no save may replace it
    };
    COleHandler& m_handler;
    EKept m_kept = EKept::No;
    std::vector<std::uint8_t> m_keptBytes;
};

// Converts an embedded-object appendix into an external-document appendix:
// the object's content is written under a generated name into the folder
// of linked documents, the node gets a new block of type 134 naming the
// file (its sub-appendices follow), and the embedded block and item go.
// False, with nothing changed, when the content cannot be taken out or
// written; `fileName` receives the new file's name.
bool ConvertOleAppendix(CBilageNodeInfo& node, CTreeNodePtrList& tree, CBlkCollection& blocks, COleHandler& ole,
                        const std::string& linkedDocFolder, std::string* fileName = nullptr);
