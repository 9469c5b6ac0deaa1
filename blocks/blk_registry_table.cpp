// The block registry table: one record per block type number.
// Generated once from the registry listing; edit by hand from now on.
#include "blocks/blk_registry.h"

namespace
{
// The suffix is the type number: the record of type N points to kLayoutsN. Each array must end in
// -1, since LayoutList walks a bare pointer until it meets that value and has no length to stop
// it; without the mark it would read past the array. This is the one list with neither 158 nor
// 156.
constexpr int kLayouts1[] = {100, -1};
// From here on every list opens with 158, and most have 156 as the last id before -1. For types 2
// to 56 the id after 158 is the type number plus 99, so type 2 gets 101 and type 56 gets 155. A
// new list copied from a neighbour needs this id changed, or both types name the same layout.
constexpr int kLayouts2[] = {158, 101, 156, -1};
constexpr int kLayouts3[] = {158, 102, 156, -1};
constexpr int kLayouts4[] = {158, 103, 156, -1};
constexpr int kLayouts5[] = {158, 104, 156, -1};
constexpr int kLayouts6[] = {158, 105, 156, -1};
constexpr int kLayouts7[] = {158, 106, 156, -1};
constexpr int kLayouts8[] = {158, 107, 156, -1};
constexpr int kLayouts9[] = {158, 108, 156, -1};
constexpr int kLayouts10[] = {158, 109, 156, -1};
constexpr int kLayouts11[] = {158, 110, 156, -1};
constexpr int kLayouts12[] = {158, 111, 156, -1};
constexpr int kLayouts13[] = {158, 112, 156, -1};
constexpr int kLayouts14[] = {158, 113, 156, -1};
// The records of types 15, 16 and 17 carry the codes "048", "047" and "046", which fall while the
// layout ids 114, 115 and 116 rise. The layout follows the type, not the code.
constexpr int kLayouts15[] = {158, 114, 156, -1};
constexpr int kLayouts16[] = {158, 115, 156, -1};
constexpr int kLayouts17[] = {158, 116, 156, -1};
constexpr int kLayouts18[] = {158, 117, 156, -1};
constexpr int kLayouts19[] = {158, 118, 156, -1};
constexpr int kLayouts20[] = {158, 119, 156, -1};
constexpr int kLayouts21[] = {158, 120, 156, -1};
constexpr int kLayouts22[] = {158, 121, 156, -1};
constexpr int kLayouts23[] = {158, 122, 156, -1};
constexpr int kLayouts24[] = {158, 123, 156, -1};
constexpr int kLayouts25[] = {158, 124, 156, -1};
constexpr int kLayouts26[] = {158, 125, 156, -1};
constexpr int kLayouts27[] = {158, 126, 156, -1};
constexpr int kLayouts28[] = {158, 127, 156, -1};
constexpr int kLayouts29[] = {158, 128, 156, -1};
constexpr int kLayouts30[] = {158, 129, 156, -1};
constexpr int kLayouts31[] = {158, 130, 156, -1};
constexpr int kLayouts32[] = {158, 131, 156, -1};
constexpr int kLayouts33[] = {158, 132, 156, -1};
// Two ids stand between 158 and 156 here. 133 follows the plus 99 rule, while 180 lies far outside
// it; the run at types 78 and 79 passes over it, from 179 to 181. List lengths differ, so go by
// the -1 and not by a fixed count.
constexpr int kLayouts34[] = {158, 133, 180, 156, -1};
constexpr int kLayouts35[] = {158, 134, 156, -1};
constexpr int kLayouts36[] = {158, 135, 156, -1};
constexpr int kLayouts37[] = {158, 136, 156, -1};
constexpr int kLayouts38[] = {158, 137, 156, -1};
constexpr int kLayouts39[] = {158, 138, 156, -1};
constexpr int kLayouts40[] = {158, 139, 156, -1};
constexpr int kLayouts41[] = {158, 140, 156, -1};
constexpr int kLayouts42[] = {158, 141, 156, -1};
constexpr int kLayouts43[] = {158, 142, 156, -1};
constexpr int kLayouts44[] = {158, 143, 156, -1};
constexpr int kLayouts45[] = {158, 144, 156, -1};
constexpr int kLayouts46[] = {158, 145, 156, -1};
constexpr int kLayouts47[] = {158, 146, 156, -1};
constexpr int kLayouts48[] = {158, 147, 156, -1};
constexpr int kLayouts49[] = {158, 148, 156, -1};
// No 156 here: the list stops after 50 + 99 = 149. Types 86, 89 and 98 have the same short form,
// so code that took the last id before -1 for the common 156 would be wrong for these four.
constexpr int kLayouts50[] = {158, 149, -1};
constexpr int kLayouts51[] = {158, 150, 156, -1};
constexpr int kLayouts52[] = {158, 151, 156, -1};
constexpr int kLayouts53[] = {158, 152, 156, -1};
constexpr int kLayouts54[] = {158, 153, 156, -1};
constexpr int kLayouts55[] = {158, 154, 156, -1};
constexpr int kLayouts56[] = {158, 155, 156, -1};
// Plus 99 would give 156 for type 57, the id that closes most lists. Types 57 and 58 use plus 105
// instead: 162 and 163.
constexpr int kLayouts57[] = {158, 162, 156, -1};
constexpr int kLayouts58[] = {158, 163, 156, -1};
// Only the common 158 is listed. Types 70 and 134 hold the same two values, yet each has its own
// array, so an edit for one of the three types does not reach the others.
constexpr int kLayouts59[] = {158, -1};
// 60 and 61 are skipped because no record has those numbers; the suffix follows the type, not the
// position in the table. From 62 to 69 the middle id is the type number plus 102, so 62 gives 164
// and 69 gives 171.
constexpr int kLayouts62[] = {158, 164, 156, -1};
constexpr int kLayouts63[] = {158, 165, 156, -1};
constexpr int kLayouts64[] = {158, 166, 156, -1};
constexpr int kLayouts65[] = {158, 167, 156, -1};
constexpr int kLayouts66[] = {158, 168, 156, -1};
constexpr int kLayouts67[] = {158, 169, 156, -1};
constexpr int kLayouts68[] = {158, 170, 156, -1};
constexpr int kLayouts69[] = {158, 171, 156, -1};
constexpr int kLayouts70[] = {158, -1};
constexpr int kLayouts71[] = {158, 172, 156, -1};
constexpr int kLayouts72[] = {158, 173, 156, -1};
constexpr int kLayouts73[] = {158, 174, 156, -1};
constexpr int kLayouts74[] = {158, 175, 156, -1};
// 255 breaks the run of types 71 to 78, where the id is the type number plus 101. That rule would
// give 176, which no list here names. The value is a resource id and has to match the layout
// resource, not its neighbours.
constexpr int kLayouts75[] = {158, 255, 156, -1};
constexpr int kLayouts76[] = {158, 177, 156, -1};
constexpr int kLayouts77[] = {158, 178, 156, -1};
constexpr int kLayouts78[] = {158, 179, 156, -1};
// 180 is already in the list of type 34, so the offset becomes 102 here: 79 gives 181, and the run
// goes on without a gap to type 93, which gives 195.
constexpr int kLayouts79[] = {158, 181, 156, -1};
constexpr int kLayouts80[] = {158, 182, 156, -1};
constexpr int kLayouts81[] = {158, 183, 156, -1};
constexpr int kLayouts82[] = {158, 184, 156, -1};
constexpr int kLayouts83[] = {158, 185, 156, -1};
constexpr int kLayouts84[] = {158, 186, 156, -1};
constexpr int kLayouts85[] = {158, 187, 156, -1};
constexpr int kLayouts86[] = {158, 188, -1};
constexpr int kLayouts87[] = {158, 189, 156, -1};
constexpr int kLayouts88[] = {158, 190, 156, -1};
constexpr int kLayouts89[] = {158, 191, -1};
constexpr int kLayouts90[] = {158, 192, 156, -1};
constexpr int kLayouts91[] = {158, 193, 156, -1};
constexpr int kLayouts92[] = {158, 194, 156, -1};
constexpr int kLayouts93[] = {158, 195, 156, -1};
// 196 is shared by seven lists: types 94, 95, 107, 108, 112, 113 and 114. It stands before the id
// that sets them apart, 198 here. A change to layout 196 itself concerns all seven types.
constexpr int kLayouts94[] = {158, 196, 198, 156, -1};
// 95 has 197 and 94 has 198, the reverse of the type order. Swapping them to make the numbers rise
// would give each type the other's layout.
constexpr int kLayouts95[] = {158, 196, 197, 156, -1};
constexpr int kLayouts96[] = {158, 199, 200, 156, -1};
// From 97 to 115 each list carries the type number plus 104: 97 gives 201 and 115 gives 219. Where
// the shared 196 is present it comes first, so type 107 reads 196, 211. The second element is
// therefore not always the id that tells two types apart.
constexpr int kLayouts97[] = {158, 201, 156, -1};
constexpr int kLayouts98[] = {158, 202, -1};
constexpr int kLayouts99[] = {158, 203, 156, -1};
constexpr int kLayouts100[] = {158, 204, 156, -1};
constexpr int kLayouts101[] = {158, 205, 156, -1};
constexpr int kLayouts102[] = {158, 206, 156, -1};
constexpr int kLayouts103[] = {158, 207, 156, -1};
constexpr int kLayouts104[] = {158, 208, 156, -1};
constexpr int kLayouts105[] = {158, 209, 156, -1};
constexpr int kLayouts106[] = {158, 210, 156, -1};
constexpr int kLayouts107[] = {158, 196, 211, 156, -1};
constexpr int kLayouts108[] = {158, 196, 212, 156, -1};
constexpr int kLayouts109[] = {158, 213, 156, -1};
constexpr int kLayouts110[] = {158, 214, 156, -1};
constexpr int kLayouts111[] = {158, 215, 156, -1};
constexpr int kLayouts112[] = {158, 196, 216, 156, -1};
constexpr int kLayouts113[] = {158, 196, 217, 156, -1};
constexpr int kLayouts114[] = {158, 196, 218, 156, -1};
constexpr int kLayouts115[] = {158, 219, 156, -1};
// From here a type may take several ids, so no fixed offset links type and id any more: 116 takes
// 221 and 222, 117 takes 223 and 224, and 118 takes 225 to 227.
constexpr int kLayouts116[] = {158, 221, 222, 156, -1};
constexpr int kLayouts117[] = {158, 223, 224, 156, -1};
constexpr int kLayouts118[] = {158, 225, 226, 227, 156, -1};
constexpr int kLayouts119[] = {158, 228, 229, 230, 156, -1};
// The record of this type has the code "111_2". The lookup compares whole codes, so "111" finds
// type 102 and not this one.
constexpr int kLayouts120[] = {158, 231, 156, -1};
constexpr int kLayouts121[] = {158, 232, 156, -1};
constexpr int kLayouts122[] = {158, 233, 234, 156, -1};
// 242 does not follow on from 236, since 237 to 241 are in the lists of types 124 and 125.
// LayoutList returns the ids in the order written, so keep that order when editing.
constexpr int kLayouts123[] = {158, 235, 236, 242, 156, -1};
constexpr int kLayouts124[] = {158, 237, 238, 156, -1};
constexpr int kLayouts125[] = {158, 239, 240, 241, 156, -1};
constexpr int kLayouts126[] = {158, 243, 156, -1};
constexpr int kLayouts127[] = {158, 244, 156, -1};
// Types 127, 129 and 130 take 244, 245 and 246 in a row, and 128 takes 247. Those three records
// name the same class, CBlkFastighetUB, and differ in type, layouts and code.
constexpr int kLayouts128[] = {158, 247, 156, -1};
constexpr int kLayouts129[] = {158, 245, 156, -1};
constexpr int kLayouts130[] = {158, 246, 156, -1};
constexpr int kLayouts131[] = {158, 248, 156, -1};
constexpr int kLayouts132[] = {158, 249, 156, -1};
constexpr int kLayouts133[] = {158, 250, 156, -1};
constexpr int kLayouts134[] = {158, -1};
constexpr int kLayouts135[] = {158, 251, 156, -1};
constexpr int kLayouts136[] = {158, 252, 156, -1};
constexpr int kLayouts137[] = {158, 254, 156, -1};
constexpr int kLayouts138[] = {158, 256, 257, 258, 156, -1};
// 139 is the last number that fits, as kBlockTypeSlots is 140. A type 140 needs that constant
// raised first, because the fill indexes its tables by the record's type with no range check.
constexpr int kLayouts139[] = {158, 259, 260, 156, -1};
} // namespace

// Values go by position, so a field added in the middle of CBlkRegistryEntry shifts those after
// it. The count in the header must match: too many records fail to build, while too few leave
// zero-filled ones, whose type 0 puts a record with null layouts in slot 0. Of two records with
// the same type, the later one would win. A code need not equal the type number: "109" finds type
// 100, while type 109 has "070_2009".
const CBlkRegistryEntry kBlockRegistryRecords[kBlockRegistryRecordCount] = {
    {1, kLayouts1, "CBlk000", "000", true, 2001, 0, 0, 0},
    {2, kLayouts2, "CBlk001", "001", true, 60, 0, 0, 0},
    {3, kLayouts3, "CBlk002", "002", true, 60, 0, 0, 0},
    {4, kLayouts4, "CBlk003", "003", false, 60, 0, 0, 0},
    {5, kLayouts5, "CBlk004", "004", false, 60, 0, 0, 0},
    {6, kLayouts6, "CBlk005", "005", false, 60, 0, 0, 0},
    {7, kLayouts7, "CBlk006", "006", true, 0, 0, 0, 0},
    {8, kLayouts8, "CBlk007", "007", true, 0, 0, 0, 0},
    {9, kLayouts9, "CBlk008", "008", false, 0, 0, 0, 0},
    {10, kLayouts10, "CBlk009", "009", false, 0, 0, 0, 0},
    {11, kLayouts11, "CBlk010", "010", false, 0, 0, 0, 0},
    {12, kLayouts12, "CBlk011", "011", false, 60, 0, 0, 0},
    {13, kLayouts13, "CBlk012", "012", false, 60, 0, 0, 0},
    {14, kLayouts14, "CBlk013", "013", true, 0, 0, 0, 0},
    {15, kLayouts15, "CBlk013410", "048", false, 0, 0, 0, 0},
    {16, kLayouts16, "CBlk013413", "047", false, 0, 0, 0, 0},
    {17, kLayouts17, "CBlk013416", "046", false, 0, 0, 0, 0},
    {18, kLayouts18, "CBlk042", "042", false, 60, 0, 0, 0},
    {19, kLayouts19, "CBlk013422", "043", false, 60, 0, 0, 0},
    {20, kLayouts20, "CBlk013440", "049", false, 0, 0, 0, 0},
    {21, kLayouts21, "CBlk013443e", "013443e", false, 60, 0, 0, 0},
    {22, kLayouts22, "CBlk014", "014", true, 0, 0, 0, 0},
    {23, kLayouts23, "CBlk014415", "014415", false, 60, 0, 0, 0},
    {24, kLayouts24, "CBlk014425a", "014425a", false, 60, 0, 0, 0},
    {25, kLayouts25, "CBlk014425d", "014425d", false, 60, 0, 0, 0},
    {26, kLayouts26, "CBlk014445b", "014445b", false, 60, 0, 0, 0},
    {27, kLayouts27, "CBlk014445c", "014445c", false, 60, 0, 0, 0},
    {28, kLayouts28, "CBlk015", "015", false, 0, 0, 0, 0},
    {29, kLayouts29, "CBlk016", "016", false, 0, 0, 0, 0},
    {30, kLayouts30, "CBlk017", "017", true, 0, 0, 0, 0},
    {31, kLayouts31, "CBlk018", "018", true, 0, 0, 0, 0},
    {32, kLayouts32, "CBlk019", "019", true, 0, 0, 0, 0},
    {33, kLayouts33, "CBlk020", "020", false, 0, 0, 0, 0},
    {34, kLayouts34, "CBlk021", "021", false, 0, 0, 0, 0},
    {35, kLayouts35, "CBlk022", "022", true, 0, 0, 0, 0},
    {36, kLayouts36, "CBlk023", "023", true, 0, 0, 0, 0},
    {37, kLayouts37, "CBlk024", "024", false, 0, 0, 0, 0},
    {38, kLayouts38, "CBlk029", "029", false, 60, 0, 0, 0},
    {39, kLayouts39, "CBlk030", "030", false, 60, 0, 0, 0},
    {40, kLayouts40, "CBlk031", "031", true, 0, 0, 0, 0},
    {41, kLayouts41, "CBlk032", "032", true, 0, 0, 0, 0},
    {42, kLayouts42, "CBlk033", "033", false, 0, 0, 0, 0},
    {43, kLayouts43, "CBlk034", "034", true, 60, 0, 0, 0},
    {44, kLayouts44, "CBlk035", "035", false, 0, 0, 0, 0},
    {45, kLayouts45, "C036", "036", false, 0, 0, 0, 0},
    {46, kLayouts46, "CBlk037", "037", false, 0, 0, 0, 0},
    {47, kLayouts47, "CBlk038", "038", false, 0, 0, 0, 0},
    {48, kLayouts48, "CBlk039", "039", false, 60, 0, 0, 0},
    {49, kLayouts49, "CBlkTest101", "101", false, 60, 0, 0, 0},
    {50, kLayouts50, "CBlk102", "102", false, 0, 0, 0, 0},
    {51, kLayouts51, "CBlkTest103", "103", false, 60, 0, 0, 0},
    {52, kLayouts52, "CBlkTest201", "201", false, 60, 0, 0, 0},
    {53, kLayouts53, "CBlkTest202", "202", false, 60, 0, 0, 0},
    {54, kLayouts54, "CBlkTest901", "901", false, 60, 0, 0, 0},
    {55, kLayouts55, "CBlkTest902", "902", false, 60, 0, 0, 0},
    {56, kLayouts56, "CBlkTest903", "903", false, 60, 0, 0, 0},
    {57, kLayouts57, "CBlkTestL006", "L006", false, 60, 0, 0, 0},
    {58, kLayouts58, "CBlk040", "040", false, 0, 0, 0, 0},
    {59, kLayouts59, "CBlkEgenBilaga", "Egen bilaga", false, 0, 0, 0, 0},
    {62, kLayouts62, "CBlk022Plan", "022Plan", true, 0, 0, 0, 0},
    {63, kLayouts63, "CBlk002B", "002B", true, 60, 0, 0, 0},
    {64, kLayouts64, "CBlk050", "050", false, 0, 0, 0, 0},
    {65, kLayouts65, "CBlk051", "051", false, 0, 0, 0, 0},
    {66, kLayouts66, "CBlk052", "052", false, 0, 0, 0, 0},
    {67, kLayouts67, "CBlk053", "053", false, 0, 0, 0, 0},
    {68, kLayouts68, "CBlk035B", "035B", false, 60, 0, 0, 0},
    {69, kLayouts69, "CBlk022A", "022PLAN2", false, 60, 0, 0, 0},
    {70, kLayouts70, "CBlkOleBilaga", "Ole bilaga", false, 0, 0, 0, 0},
    {71, kLayouts71, "CBlk060", "060", false, 0, 0, 0, 0},
    {72, kLayouts72, "CBlk061", "061", false, 0, 0, 0, 0},
    {73, kLayouts73, "CBlk062", "062", false, 0, 1, 0, 0},
    {74, kLayouts74, "CBlk063", "063", false, 0, 1, 0, 0},
    {75, kLayouts75, "CBlk064", "064", false, 0, 1, 0, 0},
    {76, kLayouts76, "CBlk065", "065", false, 0, 1, 0, 0},
    {77, kLayouts77, "CBlk066", "066", false, 0, 0, 0, 0},
    {78, kLayouts78, "CBlk067", "067", true, 0, 0, 0, 0},
    {79, kLayouts79, "CBlk068", "068", false, 0, 1, 0, 0},
    {80, kLayouts80, "CBlk069", "069", false, 0, 1, 0, 0},
    {81, kLayouts81, "CBlk070", "070", true, 0, 0, 0, 0},
    {82, kLayouts82, "CBlk012Gml", "012Gml", false, 0, 0, 0, 0},
    {83, kLayouts83, "CBlk013Gml", "013Gml", false, 0, 0, 0, 0},
    {84, kLayouts84, "CBlk015Gml", "015Gml", false, 0, 0, 0, 0},
    {85, kLayouts85, "CBlk008Gml", "008Gml", false, 0, 0, 0, 0},
    {86, kLayouts86, "CBlk021Gml", "021Gml", false, 0, 0, 0, 0},
    {87, kLayouts87, "CBlk023Gml", "023Gml", false, 0, 0, 0, 0},
    {88, kLayouts88, "CBlk024Gml", "024GML", false, 0, 0, 0, 0},
    {89, kLayouts89, "CBlk071", "071", false, 0, 0, 0, 0},
    {90, kLayouts90, "CBlk022DPlan", "022DPlan", true, 0, 0, 0, 0},
    {91, kLayouts91, "CBlk072", "072", false, 0, 1, 0, 0},
    {92, kLayouts92, "CBlk073", "073", true, 0, 1, 0, 0},
    {93, kLayouts93, "CBlk074", "074", false, 0, 1, 0, 0},
    {94, kLayouts94, "CBlk021NH", "021NH", false, 0, 0, 0, 0},
    {95, kLayouts95, "CBlk021NB", "021NB", false, 0, 0, 0, 0},
    {96, kLayouts96, "CBlk075", "075", false, 0, 0, 0, 0},
    {97, kLayouts97, "CBlk070Gml", "070Gml", true, 0, 0, 0, 0},
    {98, kLayouts98, "CBlk076", "076", false, 0, 0, 0, 0},
    {99, kLayouts99, "CBlk070Ny", "070Ny", true, 0, 0, 0, 0},
    {100, kLayouts100, "CBlkUpplupnaSocAvg", "109", false, 0, 0, 0, 0},
    {101, kLayouts101, "CBlkSchablonPFond", "110", false, 0, 1, 0, 0},
    {102, kLayouts102, "CBlk111", "111", true, 0, 0, 0, 0},
    {103, kLayouts103, "CBlk070_2007", "070_2007", true, 0, 0, 0, 0},
    {104, kLayouts104, "CBlk112", "112", false, 0, 0, 0, 0},
    {105, kLayouts105, "CBlk070_2008", "070_2008", true, 0, 0, 0, 0},
    {106, kLayouts106, "CBlk113", "113", false, 0, 0, 0, 0},
    {107, kLayouts107, "CBlk021NH_2008", "021NH_2008", false, 0, 0, 0, 0},
    {108, kLayouts108, "CBlk021NB_2008", "021NB_2008", false, 0, 0, 0, 0},
    {109, kLayouts109, "CBlk070_2009", "070_2009", true, 0, 0, 0, 0},
    {110, kLayouts110, "CBlk064HB", "064HB", false, 0, 1, 0, 0},
    {111, kLayouts111, "CBlkUpplupnaSocAvg_2", "109_2", false, 0, 0, 0, 0},
    {112, kLayouts112, "CBlk021NH_2009", "021NH_2009", false, 0, 0, 0, 0},
    {113, kLayouts113, "CBlk021NB_2009", "021NB_2009", false, 0, 0, 0, 0},
    {114, kLayouts114, "CBlk021NB_2009_2", "021NB_2009_2", false, 0, 0, 0, 0},
    {115, kLayouts115, "CBlk070_2009_1", "070_2009_1", true, 0, 0, 0, 0},
    {116, kLayouts116, "CBlkUpplupnaSocAvg_2010", "116", false, 0, 0, 0, 0},
    {117, kLayouts117, "CBlk021NH_2010", "117", false, 0, 0, 0, 0},
    {118, kLayouts118, "CBlkUpplupnaSocAvg_2010b", "118", false, 0, 0, 0, 0},
    {119, kLayouts119, "CBlk021NB_2010", "119", false, 0, 0, 0, 0},
    {120, kLayouts120, "CBlk111_2", "111_2", true, 0, 0, 0, 0},
    {121, kLayouts121, "CBlk121", "121", false, 0, 1, 0, 0},
    {122, kLayouts122, "CBlk021NH_2011", "122", false, 0, 1, 0, 0},
    {123, kLayouts123, "CBlk021NB_2011", "123", false, 0, 1, 0, 0},
    {124, kLayouts124, "CBlkUpplupnaSocAvg_2011", "124", false, 0, 1, 0, 0},
    {125, kLayouts125, "CBlkUpplupnaSocAvg_2011b", "125", false, 0, 1, 0, 0},
    {126, kLayouts126, "CBlkFastighetSamling", "126", false, 0, 1, 0, 0},
    {127, kLayouts127, "CBlkFastighetUB", "127", true, 0, 1, 0, 0},
    {128, kLayouts128, "CBlkMomsArsvis", "128", false, 0, 1, 0, 0},
    {129, kLayouts129, "CBlkFastighetUB", "129", true, 0, 1, 0, 0},
    {130, kLayouts130, "CBlkFastighetUB", "130", true, 0, 1, 0, 0},
    {131, kLayouts131, "CBlkMomsRettelse", "131", false, 0, 0, 0, 0},
    {132, kLayouts132, "CBlkMomsSpec", "132", false, 0, 1, 0, 0},
    {133, kLayouts133, "CBlk064Stift", "064Stift", false, 0, 1, 0, 0},
    {134, kLayouts134, "CBlkLinkBilaga", "Bilaga med externt dokument", false, 0, 0, 0, 0},
    {135, kLayouts135, "CBlk070_2015", "070_2015", true, 0, 0, 0, 0},
    {136, kLayouts136, "CBlk070_2016", "070_2016", true, 0, 0, 0, 0},
    {137, kLayouts137, "CBlk070_2019", "070_2019", true, 0, 0, 0, 0},
    {138, kLayouts138, "CBlkFora", "138", false, 0, 1, 0, 0},
    {139, kLayouts139, "CBlk021NH_2025", "139", false, 0, 1, 0, 0},
};
