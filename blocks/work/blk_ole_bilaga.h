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

// The extractor of embedded objects: the content of the compound file at
// `basePath` (an object's saved storage) is written beside it as the
// document it holds, `basePath` + ".PDF", ".DOCX", ".DOC", ".XLS" or
// ".XLSX". False, with nothing written, when it holds none of these. Nothing
// of the object is run; the name never comes from the object.
bool ExtractOleDocument(const std::string& basePath);

class CBlkLinkBilaga;
// Gives the appendix node an external-document block in place of its
// embedded-object block at `oleIndex`: the same block id, appendix number,
// number flag, ready mark and parent, the document `fileName` (in the
// folder of linked documents); the node and its sub-appendices then name the
// new block. The old block stays for the caller to delete. Null, with
// nothing changed, when the block cannot be made.
CBlkLinkBilaga* MakeLinkedDocumentBlock(CBilageNodeInfo& node, CTreeNodePtrList& tree, CBlkCollection& blocks,
                                        int oleIndex, const std::string& fileName);
