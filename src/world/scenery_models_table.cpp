// Scenery model files, one row per line: id, path, scale (0 = unscaled), far-view flag.
#include "world/scenery_models_table.h"

namespace {

// These constant tables map the ids passed to the scenery loaders to model files, with a scale and
// a far-view flag, and give the maze block model its wall strings. The arrays are private to this
// translation unit; the spans at the end are the only way in from outside. Ids have gaps, so an
// entry is found by comparing its id and not by using the id as an index: far view 16 sits at
// index 13. The id field is a signed byte, which caps a new id at 127.
constexpr SceneryModelEntry kFarViews[] = {
    {1, ".\\map\\ennkei\\sandou_e.mqo", 40.0f, 1},
    {2, ".\\map\\ennkei\\yama_e.mqo", 40.0f, 1},
    {3, ".\\map\\ennkei\\nazo_e.mqo", 40.0f, 0},
    {4, ".\\map\\ennkei\\kumo_e.mqo", 40.0f, 0},
    {5, ".\\map\\ennkei\\okuj_e.mqo", 40.0f, 1},
    {6, ".\\map\\ennkei\\sora_e.mqo", 40.0f, 1},
    {7, ".\\map\\ennkei\\yamah_e.mqo", 40.0f, 1},
    {8, ".\\map\\ennkei\\eyama1.mqo", 40.0f, 0},
    {9, ".\\map\\ennkei\\eyama2.mqo", 40.0f, 0},
    {10, ".\\map\\ennkei\\jinjya_e.mqo", 40.0f, 1},
    {11, ".\\map\\ennkei\\asora_e.mqo", 40.0f, 1},
    {12, ".\\map\\ennkei\\mans_e.mqo", 40.0f, 1},
    {13, ".\\map\\ennkei\\mori_e.mqo", 40.0f, 1},
    {16, ".\\map\\ennkei\\asora_tai.mqo", 40.0f, 1},
    {18, ".\\map\\ennkei\\asora_bos.mqo", 40.0f, 1},
    {20, ".\\map\\ennkei\\jinjya_eh.mqo", 40.0f, 1},
    {30, ".\\map\\ennkei\\lstage.mqo", 6.0f, 0},
    {51, ".\\map\\ennkei\\youkou_e.mqo", 40.0f, 0},
    {52, ".\\map\\ennkei\\youkou_g.mqo", 40.0f, 0},
    {101, ".\\map\\ennkei\\i_01.mqo", 40.0f, 0},
    {102, ".\\map\\ennkei\\i_02.mqo", 40.0f, 0},
    {112, ".\\map\\ennkei\\kazan.mqo", 40.0f, 0},
};

// Box 1 carries scale 1 and the other two carry 0. Both keep the file's size, but by the entry's
// convention 0 means that no scale call is made at all.
constexpr SceneryModelEntry kItemBoxes[] = {
    {1, ".\\map\\obj\\itembox01.mqo", 1.0f, 0},
    {2, ".\\map\\obj\\itembox02.mqo", 0.0f, 0},
    {3, ".\\map\\obj\\itembox03.mqo", 0.0f, 0},
};

// Ids 101, 105 and 109 also select a row of their own in kMazeWalls, so renumbering one of them
// here means changing the wall row too. The other ids fall back to the default walls.
constexpr SceneryModelEntry kLargeObjects[] = {
    {1, ".\\map\\mati\\lobj.mqo", 0.0f, 0},
    {2, ".\\map\\blue\\lobj2.mqo", 0.0f, 0},
    {3, ".\\map\\sandou\\lobj03.mqo", 0.0f, 0},
    {4, ".\\map\\sandou\\lobj04.mqo", 0.0f, 0},
    {101, ".\\map\\imap01\\iobj01.mqo", 0.0f, 0},
    {102, ".\\map\\imap01\\iobj02.mqo", 0.0f, 0},
    {103, ".\\map\\imap01\\iobj03.mqo", 0.0f, 0},
    {105, ".\\map\\imap02\\iobj05.mqo", 0.0f, 0},
    {109, ".\\map\\imap09\\iobj09.mqo", 0.0f, 0},
    {111, ".\\map\\imap01\\iobj11.mqo", 5.0f, 0},
};

// Ids here repeat those of kLargeObjects, but only 101, 102, 103 and 109 have a second model.
// Asking the alternative loader for 105 or 111 finds no entry, which leaves that slot empty.
constexpr SceneryModelEntry kLargeObjectAlts[] = {
    {101, ".\\map\\imap01\\iobj01_b.mqo", 0.0f, 0},
    {102, ".\\map\\imap01\\iobj02_b.mqo", 0.0f, 0},
    {103, ".\\map\\imap01\\iobj03_b.mqo", 0.0f, 0},
    {109, ".\\map\\imap09\\iobj09_b.mqo", 0.0f, 0},
};

constexpr SceneryModelEntry kMobs[] = {
    {1, ".\\map\\mob\\mob01.mqo", 0.4f, 0},
};

// Every box is scaled by 5. Boxes 4 and 9 also get a different BoxParameter from the loader, a
// value that GetEditorMapTile returns as the height of wall blocks.
constexpr SceneryModelEntry kBoxes[] = {
    {1, ".\\map\\imap01\\box01.mqo", 5.0f, 0},
    {2, ".\\map\\imap01\\box02.mqo", 5.0f, 0},
    {3, ".\\map\\imap01\\box03.mqo", 5.0f, 0},
    {4, ".\\map\\imap01\\box04.mqo", 5.0f, 0},
    {5, ".\\map\\imap01\\box05.mqo", 5.0f, 0},
    {9, ".\\map\\imap09\\box09.mqo", 5.0f, 0},
    {52, ".\\map\\imap02\\box52.mqo", 5.0f, 0},
};

constexpr SceneryModelEntry kSpecials[] = {
    {11, ".\\map\\ennkei\\asora_esiro.mqo", 40.0f, 0},
    {24, ".\\mmap\\mugen\\buki_kin.mqo", 0.4f, 0},
    {30, ".\\mmap\\taiken\\efctaiken.mqo", 5.0f, 0},
};

// Each prop-set table is searched on its own, so an id has meaning only together with its set. Id
// 39 appears here and in set B with the same file and scale, and a change to one entry does not
// reach the other.
constexpr SceneryModelEntry kPropSetsA[] = {
    {1, ".\\map\\obj\\biled1.mqo", 2.0f, 0},
    {2, ".\\map\\obj\\inaka.mqo", 2.0f, 0},
    {26, ".\\mmap\\sandou\\mlage26.mqo", 10.0f, 0},
    {31, ".\\mmap\\mori\\mlage31.mqo", 10.0f, 0},
    {34, ".\\mmap\\bblue\\mlage34.mqo", 5.0f, 0},
    {39, ".\\mmap\\jinjya\\mlage39.mqo", 5.0f, 0},
    {43, ".\\mmap\\taiken\\mlage43.mqo", 5.0f, 0},
    {45, ".\\mmap\\taiken\\mlage45.mqo", 5.0f, 0},
    {52, ".\\mmap\\mugen\\mlage52.mqo", 5.0f, 0},
    {54, ".\\map\\imap01\\partmap04.mqo", 5.0f, 0},
    {55, ".\\mmap\\mugen\\mlage55.mqo", 5.0f, 0},
};

// Ids 20, 21, 25, 30, 42, 84 and 86 are repeated in set C with equal paths and scales; keep both
// copies in step if the sets should go on matching. Ids 84 and 86 share one file but count as
// different ids for the loader's cache, so switching between them loads the model again.
constexpr SceneryModelEntry kPropSetsB[] = {
    {20, ".\\map\\obj\\mlage20.mqo", 5.0f, 0},
    {21, ".\\mmap\\blue\\mlage21.mqo", 10.0f, 0},
    {25, ".\\mmap\\sandou\\mlage25.mqo", 10.0f, 0},
    {29, ".\\mmap\\gak\\mlage29.mqo", 5.0f, 0},
    {30, ".\\mmap\\mori\\mlage30.mqo", 10.0f, 0},
    {32, ".\\mmap\\bblue\\mlage32.mqo", 5.0f, 0},
    {37, ".\\mmap\\jinjya\\mlage37.mqo", 1.0f, 0},
    {39, ".\\mmap\\jinjya\\mlage39.mqo", 5.0f, 0},
    {42, ".\\mmap\\taiken\\mlage42.mqo", 5.0f, 0},
    {47, ".\\mmap\\sandou\\mlage47.mqo", 10.0f, 0},
    {50, ".\\mmap\\mugen\\mlage50.mqo", 5.0f, 0},
    {84, ".\\map\\obj\\lage86.mqo", 5.0f, 0},
    {86, ".\\map\\obj\\lage86.mqo", 5.0f, 0},
};

constexpr SceneryModelEntry kPropSetsC[] = {
    {20, ".\\map\\obj\\mlage20.mqo", 5.0f, 0},
    {21, ".\\mmap\\blue\\mlage21.mqo", 10.0f, 0},
    {25, ".\\mmap\\sandou\\mlage25.mqo", 10.0f, 0},
    {28, ".\\mmap\\sandou\\mlage28.mqo", 2.5f, 0},
    {30, ".\\mmap\\mori\\mlage30.mqo", 10.0f, 0},
    {38, ".\\mmap\\jinjya\\mlage38.mqo", 0.5f, 0},
    {41, ".\\mmap\\taiken\\mlage41.mqo", 5.0f, 0},
    {42, ".\\mmap\\taiken\\mlage42.mqo", 5.0f, 0},
    {48, ".\\mmap\\taiken\\jinjyaobj.mqo", 4.0f, 0},
    {51, ".\\mmap\\mugen\\mlage51.mqo", 5.0f, 0},
    {53, ".\\mmap\\mugen\\mlage53.mqo", 5.0f, 0},
    {84, ".\\map\\obj\\lage86.mqo", 5.0f, 0},
    {86, ".\\map\\obj\\lage86.mqo", 5.0f, 0},
};

// The three strings of a row run in parallel: the same group position in each describes one block
// kind, so a group added or removed in one must be matched in the others. Groups have fixed
// widths, two digits for flags and four for heights. In row 101 the fourth groups are "10", "00"
// and "1000", giving kind 4 a wall on its first quarter only and height 1000; in row 109 the same
// kind reads "00", "00" and "0000".
constexpr MazeWallStrings kMazeWalls[] = {
    {0, "10/10/10/00/00/00/11/11/00/00/00/00/00/00/00/00/00/00/00/00/", "10/10/10/00/00/00/11/11/00/00/00/00/00/00/00/00/00/00/00/00/", "0100/0100/0100/0100/0125/0100/0100/0100/0100/0100/0100/0100/0100/0100/0100/0100/0100/0100/0100/0100/"},
    {101, "10/10/10/10/11/11/11/11/00/00/00/00/00/00/00/00/00/00/00/00/", "10/10/10/00/11/11/11/11/00/00/00/00/00/00/00/00/00/00/00/00/", "0100/0100/0100/1000/0125/1000/0050/0050/0100/0100/0100/0100/0100/0100/0100/0100/0100/0100/0100/0100/"},
    {105, "10/10/10/11/11/11/11/11/00/00/00/00/00/00/00/00/00/00/00/00/", "10/10/10/11/11/11/11/11/00/00/00/00/00/00/00/00/00/00/00/00/", "0100/0100/0100/0150/0125/1000/0100/0050/0100/0100/0100/0100/0100/0100/0100/0100/0100/0100/0100/0100/"},
    {109, "10/10/10/00/11/11/11/11/00/00/00/00/00/00/00/00/00/00/00/00/", "10/10/10/00/11/11/11/11/00/00/00/00/00/00/00/00/00/00/00/00/", "0100/0100/0100/0000/0125/1000/0050/0050/0100/0100/0100/0100/0100/0100/0100/0100/0100/0100/0100/0100/"},
};

}  // namespace

// Each span takes its length from its array, so a new row needs no count changed. The arrays have
// static storage, so the views stay valid for the whole run.
const std::span<const SceneryModelEntry> FarViewModels{kFarViews};
const std::span<const SceneryModelEntry> ItemBoxModels{kItemBoxes};
const std::span<const SceneryModelEntry> LargeObjectModels{kLargeObjects};
const std::span<const SceneryModelEntry> LargeObjectAltModels{kLargeObjectAlts};
const std::span<const SceneryModelEntry> MobModels{kMobs};
const std::span<const SceneryModelEntry> BoxModels{kBoxes};
const std::span<const SceneryModelEntry> SpecialModels{kSpecials};
const std::span<const SceneryModelEntry> PropSetAModels{kPropSetsA};
const std::span<const SceneryModelEntry> PropSetBModels{kPropSetsB};
const std::span<const SceneryModelEntry> PropSetCModels{kPropSetsC};
const std::span<const MazeWallStrings> MazeWallLayouts{kMazeWalls};
