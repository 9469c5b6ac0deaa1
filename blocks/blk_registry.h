#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CBlkData;
class CBlkDescr;

// The block registry: one static record per block type number (137 records
// in the numbers 1..139; 0, 60 and 61 have none). The number is the
// persistent identity of a block kind: it is stored with every block.

inline constexpr int kBlockTypeSlots = 140;
inline constexpr int kBlockRegistryRecordCount = 137;

// Makes a block object of a type's class.
using BlockFactory = std::unique_ptr<CBlkData> (*)(int type);

struct CBlkRegistryEntry
{
    int type;
    const int* layouts;     // layout resource ids ended by -1
    const char* className;  // the class that makes blocks of the type
    const char* code;       // "000", "021NB_2011", "Egen bilaga" ...
    bool multiPage;         // the class keeps several pages
    int focusCell;          // cell that takes the focus in a new window; 0 none given
    int maxCount;           // blocks of the type one closing may hold; 0 no limit
    int titleStringId;      // string whose TAB field 1 is the title; 0 none
    int helpPerCell;        // nonzero: help ids per cell

    std::vector<int> LayoutList() const;
};

extern const CBlkRegistryEntry kBlockRegistryRecords[kBlockRegistryRecordCount];

// Fills the table and writes each type number into its shared screen
// description; runs once at start-up (and again does no harm).
void RegisterBlockTypes();
// The record of a type, or null (outside 0..139 or an empty slot). The
// table is filled on first use when RegisterBlockTypes has not run.
const CBlkRegistryEntry* GetRegistryEntry(int type);
// The shared screen description of a type number, or null outside 0..139.
CBlkDescr* GetSharedDescr(int type);

// The type whose code equals the text up to its first "." without regard to
// case; -1 when none.
int FindBlockTypeByCode(std::string_view codeText);

// The class of a type: the block families register theirs; until then a
// type makes a common appendix block (one page or several, as its record
// says). Null for a type without a record.
void RegisterBlockFactory(int type, BlockFactory factory);
std::unique_ptr<CBlkData> CreateRegisteredBlock(int type);
