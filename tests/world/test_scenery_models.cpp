// Scenery loaders (the id rule, missing files, scales, far-view and box side values), the
// prop-set row parse and the maze block wall table.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/kit_files.h"
#include "platform/kit_model.h"
#include "platform/kit_text.h"
#include "support/game_state.h"
#include "support/temp_folder.h"
#include "world/area_state.h"
#include "world/prop_set_rows_table.h"
#include "world/scenery_models.h"

namespace {

// A model of `frames` objects "f0", "f1", ..., one triangle each.
std::string PropMqo(int frames) {
    std::string text =
        "Metasequoia Document\nFormat Text Ver 1.0\n\n"
        "Material 1 {\n\t\"m\" col(1.000 1.000 1.000 1.000)\n}\n";
    // Every object has its own three vertices and lies flat at its own height, so f0 is at y 0, f1
    // at 10 and f2 at 20, and the face indexes start again at 0 for each object.
    for (int i = 0; i < frames; ++i) {
        const std::string y = std::to_string(i * 10);
        text += "Object \"f" + std::to_string(i) + "\" {\n\tdepth 0\n\tvisible 15\n\tvertex 3 {\n";
        text += "\t\t0.0 " + y + " 0.0\n\t\t100.0 " + y + " 0.0\n\t\t0.0 " + y + " 100.0\n\t}\n";
        text += "\tface 1 {\n\t\t3 V(0 1 2) M(0)\n\t}\n}\n";
    }
    return text + "Eof\n";
}

// The loaders under test work through global state, so SetUp resets the game state and the models
// and points file lookups at a fresh temporary folder. A model file exists for a test just when
// that test writes it.
class SceneryModelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        DeleteAllModels();
        SetGameFolder(folder_.path().c_str());
    }
    // folder_ is destroyed after TearDown has run, so the models and the folder setting are let go
    // while the directory still exists.
    void TearDown() override {
        DeleteAllModels();
        SetGameFolder(nullptr);
    }
    // Puts a three-object model where a loader will look for it. Two characters are cut from the
    // front whatever they are, so the path has to start with a dot and a backslash; the remaining
    // backslashes turn into slashes, giving for example map/obj/itembox01.mqo inside the temporary
    // folder.
    void Write(const char* gamePath) {
        std::string relative = gamePath + 2;  // drop ".\"
        for (char& c : relative) {
            if (c == '\\') c = '/';
        }
        folder_.write(relative, PropMqo(3));
    }
    TempFolder folder_;
};

TEST_F(SceneryModelsTest, SameIdLoadsOnceOtherIdsReplaceAndIdZeroFrees) {
    Write(".\\map\\obj\\itembox01.mqo");
    Write(".\\map\\obj\\itembox03.mqo");

    LoadItemBoxModel(1);
    // The handle is copied out because later loads overwrite the global slot, and the test must
    // still be able to ask whether the old model is alive.
    const int first = AreaModelHandles.itemBox;
    ASSERT_NE(first, -1);
    EXPECT_EQ(ModelCacheIds[1], 1);
    EXPECT_FLOAT_EQ(GetModelScale(first).x, 1.0f);
    // Asked again, the model stays: nothing is read from the folder.
    std::filesystem::remove(folder_.path() / "map/obj/itembox01.mqo");
    // With the file gone, a second read would fail and leave -1, so an unchanged and still valid
    // handle shows that the loader stopped at the matching id.
    LoadItemBoxModel(1);
    EXPECT_EQ(AreaModelHandles.itemBox, first);
    EXPECT_EQ(IsModelHandleValid(first), 1);

    LoadItemBoxModel(3);
    // Replacing has to free the model it replaces; otherwise each change of id would leave one
    // more model loaded.
    EXPECT_EQ(IsModelHandleValid(first), 0);
    EXPECT_NE(AreaModelHandles.itemBox, -1);
    EXPECT_EQ(ModelCacheIds[1], 3);

    const int third = AreaModelHandles.itemBox;
    LoadItemBoxModel(0);
    EXPECT_EQ(IsModelHandleValid(third), 0);
    EXPECT_EQ(AreaModelHandles.itemBox, -1);
    EXPECT_EQ(ModelCacheIds[1], 0);

    // An id without a model: the slot stays empty and the id is remembered.
    LoadItemBoxModel(7);
    EXPECT_EQ(AreaModelHandles.itemBox, -1);
    EXPECT_EQ(ModelCacheIds[1], 7);
}

TEST_F(SceneryModelsTest, MissingFilesLeaveTheSlotInvalidAndEveryLoaderItsEntry) {
    // Pairs a loader with its slot and with its index in ModelCacheIds. The handle is a pointer
    // because its value is read after the load, when the loader has changed it.
    struct Case {
        void (*load)(int);
        int id;
        int* handle;
        int entry;
    };
    const Case cases[] = {
        {LoadFarViewModel, 30, &AreaModelHandles.farView, 0},
        {LoadItemBoxModel, 2, &AreaModelHandles.itemBox, 1},
        {LoadPropSetA, 26, &AreaModelHandles.propSetA, 2},
        {LoadPropSetB, 86, &AreaModelHandles.propSetB, 3},
        {LoadPropSetC, 48, &AreaModelHandles.propSetC, 4},
        {LoadLargeObjectModel, 111, &AreaModelHandles.largeObject, 5},
        {LoadLargeObjectAltModel, 109, &AreaModelHandles.largeObjectAlt, 6},
        {LoadBoxModel, 52, &AreaModelHandles.box, 7},
        {LoadMobModel, 1, &AreaModelHandles.mob, 8},
        {LoadSpecialModel, 24, &AreaModelHandles.special, 9},
    };
    for (const Case& c : cases) {
        c.load(c.id);
        EXPECT_EQ(*c.handle, -1) << "entry " << c.entry;
        // The id is stored although the load failed, so ModelCacheIds tells what was asked for,
        // not whether a model is there. For that, the handle has to be compared with -1.
        EXPECT_EQ(ModelCacheIds[c.entry], c.id) << "entry " << c.entry;
    }
    // Drawing and freeing the empty slots is harmless.
    for (const Case& c : cases) c.load(0);
    // The check waits until all slots have been released, so a loader that disturbed the entry of
    // another one would show up here too.
    for (const Case& c : cases) EXPECT_EQ(ModelCacheIds[c.entry], 0);
}

TEST_F(SceneryModelsTest, LoadersScaleByTheirTable) {
    struct Case {
        void (*load)(int);
        int id;
        const char* path;
        int* handle;
        float scale;
    };
    const Case cases[] = {
        {LoadFarViewModel, 30, ".\\map\\ennkei\\lstage.mqo", &AreaModelHandles.farView, 6.0f},
        {LoadItemBoxModel, 2, ".\\map\\obj\\itembox02.mqo", &AreaModelHandles.itemBox, 1.0f},
        {LoadLargeObjectModel, 111, ".\\map\\imap01\\iobj11.mqo", &AreaModelHandles.largeObject, 5.0f},
        {LoadLargeObjectAltModel, 101, ".\\map\\imap01\\iobj01_b.mqo", &AreaModelHandles.largeObjectAlt, 1.0f},
        {LoadMobModel, 1, ".\\map\\mob\\mob01.mqo", &AreaModelHandles.mob, 0.4f},
        {LoadBoxModel, 9, ".\\map\\imap09\\box09.mqo", &AreaModelHandles.box, 5.0f},
        {LoadSpecialModel, 11, ".\\map\\ennkei\\asora_esiro.mqo", &AreaModelHandles.special, 40.0f},
        {LoadPropSetA, 1, ".\\map\\obj\\biled1.mqo", &AreaModelHandles.propSetA, 2.0f},
        {LoadPropSetB, 37, ".\\mmap\\jinjya\\mlage37.mqo", &AreaModelHandles.propSetB, 1.0f},
        {LoadPropSetC, 28, ".\\mmap\\sandou\\mlage28.mqo", &AreaModelHandles.propSetC, 2.5f},
    };
    // The ten loaders use ten different slots, so their models can stay loaded together and no
    // case releases the model of another.
    for (const Case& c : cases) {
        Write(c.path);
        c.load(c.id);
        ASSERT_NE(*c.handle, -1) << c.path;
        // The same mesh is written for each path, so the scale can come only from the loader and
        // the id: far view 30 must give 6.0 and special model 11 must give 40.0, equal on the
        // three axes.
        const Vec3 s = GetModelScale(*c.handle);
        EXPECT_FLOAT_EQ(s.x, c.scale) << c.path;
        EXPECT_FLOAT_EQ(s.y, c.scale) << c.path;
        EXPECT_FLOAT_EQ(s.z, c.scale) << c.path;
    }
}

TEST_F(SceneryModelsTest, FarViewFlagAndPresence) {
    Write(".\\map\\ennkei\\sandou_e.mqo");
    Write(".\\map\\ennkei\\nazo_e.mqo");

    LoadFarViewModel(1);
    const int first = AreaModelHandles.farView;
    ASSERT_NE(first, -1);
    EXPECT_EQ(FarViewFlag, 1);
    EXPECT_EQ(FarViewPresent, 1);
    EXPECT_FLOAT_EQ(GetModelScale(first).x, 40.0f);

    // A new room clears the presence; the same far view comes back without a reload.
    FarViewPresent = 0;
    LoadFarViewModel(1);
    EXPECT_EQ(AreaModelHandles.farView, first);
    EXPECT_EQ(FarViewPresent, 1);
    EXPECT_EQ(FarViewFlag, 1);

    // Id 3 loads a model as well, yet its flag is 0. The flag is a property of the id and does not
    // tell whether a far view is loaded.
    LoadFarViewModel(3);
    EXPECT_EQ(FarViewFlag, 0);
    EXPECT_NE(AreaModelHandles.farView, -1);

    LoadFarViewModel(1);
    // The presence is cleared by hand so that the 1 expected below can come from nothing but the
    // call with id 0, which frees the model and still sets it.
    FarViewPresent = 0;
    const int again = AreaModelHandles.farView;
    LoadFarViewModel(0);
    EXPECT_EQ(IsModelHandleValid(again), 0);
    EXPECT_EQ(AreaModelHandles.farView, -1);
    EXPECT_EQ(FarViewFlag, 0);
    EXPECT_EQ(FarViewPresent, 1);
}

TEST_F(SceneryModelsTest, BoxParameterFollowsTheBoxAndStaysForTheSameId) {
    // No box file is written in this test, so the parameter follows from the id alone, with or
    // without a model.
    LoadBoxModel(4);
    EXPECT_EQ(BoxParameter, 100);
    LoadBoxModel(5);
    EXPECT_EQ(BoxParameter, 8);
    LoadBoxModel(9);
    EXPECT_EQ(BoxParameter, 100);
    // 33 is a marker: had the loader run through again for id 9, it would have put 100 back. A
    // value written by other code therefore survives repeated loads of the same box.
    BoxParameter = 33;
    LoadBoxModel(9);
    EXPECT_EQ(BoxParameter, 33);
}

TEST_F(SceneryModelsTest, PropSetLoadTurnsTheModelStraightAndParsesEvenWithoutAFile) {
    Write(".\\mmap\\sandou\\mlage26.mqo");
    LoadPropSetA(26);
    ASSERT_NE(AreaModelHandles.propSetA, -1);
    const Vec3 r = GetModelRotation(AreaModelHandles.propSetA);
    EXPECT_EQ(r.x, 0.0f);
    EXPECT_EQ(r.y, 0.0f);
    EXPECT_EQ(r.z, 0.0f);
    EXPECT_FLOAT_EQ(PropRowInfo[0].rowHeight[14], 2000.0f);  // "k000_2000k"

    // No model file for set 25, but its rows are read all the same.
    PropFrameMasks[1][5][39] = 1;
    // The mask entry set above stands for a leftover of an earlier set. The parse has to write the
    // zeros of a row too, or frames of the old set would stay marked.
    LoadPropSetB(25);
    EXPECT_EQ(AreaModelHandles.propSetB, -1);
    EXPECT_FLOAT_EQ(PropRowInfo[1].rowHeight[2], 1250.0f);
    EXPECT_EQ(PropFrameMasks[1][5][39], 0);
}

// ---------------------------------------------------------------------------
// Row strings.
// ---------------------------------------------------------------------------
struct RowCase {
    // The set and row choose what to look at; the fields from tag to label are the values expected
    // there.
    int set;
    int row;
    int tag;
    float cull;
    float height;
    float shape;
    // Frame numbers whose mask entry must be 1; the ones left out must be 0.
    std::initializer_list<int> frames;
    const char* label;  // UTF-8, trailing full-width spaces included
};

class PropRowParseTest : public SceneryModelsTest {
protected:
    // Checks one parsed row. Table 0 is the one LoadPropSetA fills and table 1 the one
    // LoadPropSetB fills. The values are read from globals, so the parse must have run before.
    void Expect(const RowCase& c, int table) {
        SCOPED_TRACE(testing::Message() << "set " << c.set << " row " << c.row);
        const PropRowInfoTable& info = PropRowInfo[table];
        EXPECT_EQ(info.surfaceTag[c.row], c.tag);
        EXPECT_EQ(info.cullSize[c.row], c.cull);
        EXPECT_EQ(info.rowHeight[c.row], c.height);
        EXPECT_EQ(info.shapeCode[c.row], c.shape);
        // The whole mask row is compared, which also catches frames that are on by mistake: for
        // frames 1 and 2, the other 40 entries must be 0.
        std::array<std::uint8_t, 42> expected{};
        for (int f : c.frames) expected[f] = 1;
        EXPECT_EQ(PropFrameMasks[table][c.row], expected);
        std::string sjis = Utf8ToSjis(c.label);
        sjis.resize(6, '\0');  // an empty label is six zero bytes
        // The length is given so that zero bytes count. A plain C string would end at the first
        // one, and the padding of an empty label would go unchecked.
        EXPECT_EQ(std::string(info.label[c.row].data(), 6), sjis);
        EXPECT_EQ(info.label[c.row][6], 0);
    }
};

// Three full-width spaces are six bytes of text in Shift-JIS, a different label from the empty one
// with its six zeros.
constexpr const char* kBlank = "　　　";
// The default row has frames 0 to 29 on and 30 to 41 off. A RowCase built from this list refers to
// the same static array; the elements are not copied.
const std::initializer_list<int> kDefaultFrames = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                                   10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                                   20, 21, 22, 23, 24, 25, 26, 27, 28, 29};

TEST_F(PropRowParseTest, HeaderLettersDigitsAndLabels) {
    const RowCase cases[] = {
        {20, 1, 0, 2001.0f, 0.0f, 0.0f, {0}, kBlank},
        {20, 3, 0, 2001.0f, 200.0f, 0.0f, {2}, "伊　　"},
        {21, 8, 1, 500.0f, 1000.0f, 1.0f, {8}, "信号　"},
        {25, 2, 1, 500.0f, 1250.0f, 1.0f, {1, 2}, "電灯　"},
        {25, 7, 11, 500.0f, 300.0f, 6.0f, {9}, "垣根　"},
        {25, 13, 1, 500.0f, 900.0f, 1.0f, {15, 17}, "侵入禁"},
        {29, 16, 0, 500.0f, 0.0f, -13.0f, {17}, "光床　"},
        {41, 19, 0, 2000.0f, 9990.0f, 10.0f, {23}, "邪魔ブ"},
        {86, 13, 0, 500.0f, 0.0f, 0.0f, {33, 34, 35}, kBlank},
        {32, 14, 11, 500.0f, 300.0f, 1.0f, {15}, "植木鉢"},
        {30, 6, 0, 500.0f, 0.0f, 0.0f, {9, 17}, "大木　"},
    };
    for (const RowCase& c : cases) {
        // The cases go through table 1 one after another without a reset between them, so each
        // parse must fully overwrite what the set before left in the checked rows.
        ParsePropSetTable(c.set, 1);
        Expect(c, 1);
    }
}

TEST_F(PropRowParseTest, RowsWithoutTheirOwnStringRepeatTheOneBefore) {
    // Row 0 always takes the default; set 28 repeats row 6 up to row 19.
    ParsePropSetTable(28, 2);
    Expect({28, 0, 0, 500.0f, 0.0f, 0.0f, kDefaultFrames, ""}, 2);
    for (int row = 6; row < 20; ++row) Expect({28, row, 1, 500.0f, 100.0f, 12.0f, {5}, "田舎壊"}, 2);
    // Rows 20 and 21 are never filled.
    EXPECT_EQ(PropRowInfo[2].cullSize[20], 0.0f);
    EXPECT_EQ(PropFrameMasks[2][20], PropFrameMaskRow{});

    ParsePropSetTable(48, 2);
    // Starts at row 1 because row 0 keeps the default. Table 2 still holds set 28 at this point,
    // so the repeated string has to replace its rows 6 to 19 as well.
    for (int row = 1; row < 20; ++row) {
        Expect({48, row, 0, 2001.0f, 0.0f, 0.0f, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
                "神社　"},
               2);
    }
    // Set 84 has no strings: every row is the default, with an empty label.
    ParsePropSetTable(84, 2);
    // Table 2 held set 48 before this parse, so its label and its cull size of 2001 must give way
    // to the default's empty label and 500.
    for (int row = 0; row < 20; ++row) Expect({84, row, 0, 500.0f, 0.0f, 0.0f, kDefaultFrames, ""}, 2);
}

TEST_F(PropRowParseTest, SetsWithTheExtraZeroShiftTheLabelByOneByte) {
    ParsePropSetTable(38, 0);
    // The label is six bytes read from a fixed offset, so one extra character ahead of it pushes
    // the last byte out. What remains is the zero, two bytes for each of the first two characters
    // and half of the full-width space.
    const std::string shifted = "0" + Utf8ToSjis("本棚　").substr(0, 5);
    EXPECT_EQ(std::string(PropRowInfo[0].label[3].data(), 6), shifted);
    EXPECT_EQ(PropFrameMasks[0][3][2], 1);
    EXPECT_EQ(PropRowInfo[0].rowHeight[8], 1000.0f);
}

TEST_F(PropRowParseTest, EveryRowStringHasItsFixedLayout) {
    for (std::size_t i = 0; i < PropRowStringCount; ++i) {
        const PropRowStringEntry& e = PropRowStrings[i];
        SCOPED_TRACE(testing::Message() << "set " << int(e.setId) << " row " << int(e.row));
        // Row 0 takes the default string and rows from 20 on are not filled, which leaves 1 to 19.
        EXPECT_GE(e.row, 1);
        EXPECT_LE(e.row, 19);
        const std::string sjis = Utf8ToSjis(e.text);
        // The usual 56 bytes are 50 ahead of the label plus its six; 57 bytes in these two sets
        // are what moves their labels.
        const std::size_t extra = (e.setId == 38 || e.setId == 39) ? 1 : 0;
        EXPECT_EQ(sjis.size(), 56 + extra);
        for (int k = 5; k < 9; ++k) EXPECT_TRUE(sjis[k] >= '0' && sjis[k] <= '9');
        for (int k = 10; k < 50; ++k) EXPECT_TRUE(sjis[k] == '0' || sjis[k] == '1');
    }
    // Adding or removing a row string has to change this count too. The default string below is 50
    // bytes long because it stops where a label would begin, which is why its label comes out
    // empty.
    EXPECT_EQ(PropRowStringCount, 303u);
    EXPECT_EQ(std::strlen(kDefaultPropRowString), 50u);
}

// ---------------------------------------------------------------------------
// Maze block walls.
// ---------------------------------------------------------------------------
TEST_F(SceneryModelsTest, MazeBlockWallsByLargeObject) {
    struct Case {
        int id;
        int kind;
        std::array<std::uint8_t, 4> flags;
        int height;
    };
    // Flags and heights vary separately. For kind 5, ids 105 and 1 share the height 125 but have
    // four flags and none; for kind 7, ids 109 and 1 share the flags but have heights 50 and 100.
    const Case cases[] = {
        {105, 5, {1, 1, 1, 1}, 125}, {105, 4, {1, 1, 1, 1}, 150}, {101, 4, {1, 0, 0, 0}, 1000},
        {109, 4, {0, 0, 0, 0}, 0},   {109, 7, {1, 1, 1, 1}, 50},  {1, 1, {1, 0, 1, 0}, 100},
        {1, 5, {0, 0, 0, 0}, 125},   {1, 7, {1, 1, 1, 1}, 100},   {1, 19, {0, 0, 0, 0}, 100},
        {101, 0, {0, 0, 0, 0}, 100},
    };
    for (const Case& c : cases) {
        // No case expects -7, so a matching height must have been written by this load, including
        // the 0 for id 109 and kind 4.
        MazeBlockWallTable.height.fill(-7);
        LoadMazeBlockWallTable(c.id);
        const auto& f = MazeBlockWallTable.flags[c.kind];
        EXPECT_EQ((std::array<std::uint8_t, 4>{f[0], f[1], f[2], f[3]}), c.flags)
            << "id " << c.id << " kind " << c.kind;
        EXPECT_EQ(MazeBlockWallTable.height[c.kind], c.height) << "id " << c.id << " kind " << c.kind;
    }
}

}  // namespace
