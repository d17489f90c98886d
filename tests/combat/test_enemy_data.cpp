// Enemy data rows, model files, race names and scale classes.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "combat/enemy_data.h"
#include "combat/enemy_data_table.h"
#include "story/settings_files.h"

namespace {

// These tests look up enemy rows, model paths, race names and scales, and check that the tables
// behind them agree with each other. The row and race lookups answer by writing into the globals
// LookupResult and LookupEnemyExtra, so the fixture resets these before each test; the path and
// scale lookups return their answer. GetEnemyData takes the language from SystemSettings, which
// start out as Japanese here, while FillEnemyData is told it by its argument.
class EnemyData : public ::testing::Test {
protected:
    void SetUp() override {
        LookupResult = {};
        LookupEnemyExtra = -99;  // a value no row holds
        SystemSettings = {};
    }
};

// The class text cls is compared only in English. The field drop is checked against
// LookupEnemyExtra, the other numbers against LookupResult.
struct RowCase {
    std::int32_t kind;
    const char* jp;
    const char* en;
    const char* cls;
    std::int32_t hp, attack, exp, money, race, scale, drop;
    const char* affinity;
};

constexpr const char* kDefaultAffinity = "0-----00--00000---";

// Kinds 0, 9, 136 and -1 have no row and show the defaults: 1 hp, question marks for a name and
// drop -1. Kind 5 has a row but no English text, and 135 is the last kind.
const RowCase kRowCases[] = {
    {0, "？？？", "???", "???", 1, 0, 0, 0, 0, 0, -1, kDefaultAffinity},
    {1, "付喪神　へびちゃら", "Toy snake", "Tsukumogami", 12, 2, 2, 1, 2, 0, 100, "0-----0h-h00000---"},
    {2, "付喪神　鬼瓦", "ridge-end tile", "Tsukumogami", 50, 3, 3, 4, 2, 2, 8, "0m-h-h0h--00000---"},
    {5, "付喪神　テレキラー", "???", "???", 35, 3, 5, 15, 2, 0, -1, kDefaultAffinity},
    {9, "？？？", "???", "???", 1, 0, 0, 0, 0, 0, -1, kDefaultAffinity},
    {88, "Ulvaren　ゴモリー", "Gomory", "Queen of Ulvaren", 16000, 40, 3500, 0, 13, 8, -1, "0ff---jkj-00000---"},
    {96, "奇神　ミコマタギ", "MikoMatagi", "Strange KAMI", 1500, 1, 30, 88, 15, 2, 1890, "----------00000---"},
    {97, "付喪神　篝古森の大鬼瓦", "Big ridge-end tile of ZazezaZodozi", "Tsukumogami", 500, 10, 50, 150, 2, 4, 56, "cccccc0h-c00000---"},
    {135, "？？？？？", "???", "???", 3200, 0, 0, 0, 8, 51, -1, kDefaultAffinity},
    {136, "？？？", "???", "???", 1, 0, 0, 0, 0, 0, -1, kDefaultAffinity},
    {-1, "？？？", "???", "???", 1, 0, 0, 0, 0, 0, -1, kDefaultAffinity},
};

TEST_F(EnemyData, RowsInBothLanguages) {
    for (const RowCase& c : kRowCases) {
        for (bool english : {false, true}) {
            SCOPED_TRACE("kind " + std::to_string(c.kind) + (english ? " en" : " jp"));
            // A Japanese lookup does not write text3, so whatever an earlier lookup left there
            // remains. The marker makes that visible.
            LookupResult.text3 = "previous";
            SystemSettings[kSettingLanguage] = english ? 1 : 0;
            GetEnemyData(c.kind, -1);
            EXPECT_EQ(LookupResult.value, c.hp);
            EXPECT_STREQ(LookupResult.text1, english ? c.en : c.jp);
            EXPECT_STREQ(LookupResult.text2, c.affinity);
            EXPECT_STREQ(LookupResult.text3, english ? c.cls : "previous");
            EXPECT_EQ(LookupResult.enemyAttack, c.attack);
            EXPECT_EQ(LookupResult.enemyExp, c.exp);
            EXPECT_EQ(LookupResult.enemyMoney, c.money);
            EXPECT_EQ(LookupResult.enemyRace, c.race);
            EXPECT_EQ(LookupResult.modelScaleClass, c.scale);
            EXPECT_EQ(LookupEnemyExtra, c.drop);
        }
    }
}

TEST_F(EnemyData, LanguageByteOtherThanOneIsJapanese) {
    SystemSettings[kSettingLanguage] = 2;
    GetEnemyData(22, 3);
    EXPECT_STREQ(LookupResult.text1, "樹妖　トレント");
    // The language setting is still 2 here, so the English text comes from the argument alone.
    FillEnemyData(22, true);
    EXPECT_STREQ(LookupResult.text1, "Treant");
    EXPECT_STREQ(LookupResult.text3, "Plant");
}

TEST_F(EnemyData, KindsWithoutEnglishTextHaveAJapaneseName) {
    for (std::int32_t kind : {5, 32, 33, 36, 66, 71, 72, 73, 74, 75, 78}) {
        FillEnemyData(kind, true);
        EXPECT_STREQ(LookupResult.text1, "???") << kind;
        EXPECT_STREQ(LookupResult.text3, "???") << kind;
        FillEnemyData(kind, false);
        // The three full-width question marks are the name given to kinds without a row, so a
        // different name shows that the row exists.
        EXPECT_STRNE(LookupResult.text1, "？？？") << kind;
        EXPECT_GT(std::strlen(LookupResult.text1), 0u) << kind;
    }
}

TEST_F(EnemyData, TableRowsAreWellFormed) {
    // Starting at 0 also requires the first kind to be at least 1.
    std::int32_t previous = 0;
    for (const EnemyRow& row : EnemyRows) {
        SCOPED_TRACE(row.kind);
        EXPECT_GT(row.kind, previous);  // ascending, no repeats
        previous = row.kind;
        EXPECT_LE(row.kind, 135);
        // An assertion that stops the test, since the loops below index all the letters and would
        // read past the end of a shorter text.
        ASSERT_EQ(std::strlen(row.affinity), kAffinityLetters);
        for (std::size_t i = 10; i < kAffinityLetters; ++i)
            EXPECT_TRUE(row.affinity[i] == '0' || row.affinity[i] == '-') << i;
        // strchr also finds the terminating zero, so this check depends on the length having been
        // confirmed above.
        for (std::size_t i = 0; i < kAffinityLetters; ++i)
            EXPECT_NE(std::strchr("fjhmkc0-", row.affinity[i]), nullptr) << i;
        EXPECT_GE(row.race, 0);
        EXPECT_LT(row.race, static_cast<int>(kEnemyRaceCount));
        // Drop values come in separate bands: 8, 100 and 1890 are accepted, while 0, 60 or 500 are
        // not.
        EXPECT_TRUE(row.drop == -1 || (row.drop >= 1 && row.drop <= 59) ||
                    (row.drop >= 100 && row.drop <= 119) || row.drop >= 1000);
        // Classes of 0 or below need no entry in the scale table, as they get the scale 0.5.
        if (row.scaleClass > 0) {
            bool listed = false;
            for (const EnemyScaleRow& s : EnemyScaleRows) listed |= s.scaleClass == row.scaleClass;
            EXPECT_TRUE(listed) << "scale class " << int{row.scaleClass};
        }
        EXPECT_GT(row.hp, 0);
    }
}

TEST_F(EnemyData, ModelFilesByKind) {
    struct Case {
        std::int32_t kind;
        const char* path;
    };
    // Several kinds may share a file, as 2, 72 and 97 do. Without a model the result is an empty
    // text and not null, which EXPECT_STREQ tells apart, whether the kind has a row (5) or not
    // (9).
    const Case cases[] = {
        {1, ".\\menemy\\stype\\hebi_c01x.x"},
        {2, ".\\menemy\\stype\\onigawara01x.x"},
        {72, ".\\menemy\\stype\\onigawara01x.x"},
        {97, ".\\menemy\\stype\\onigawara01x.x"},
        {71, ".\\enemy\\evileye01x.x"},
        {89, ".\\menemy\\bossc\\kinvoviva.mv1"},
        {135, ".\\menemy\\mob\\altmis.mv1"},
        {5, ""}, {32, ""}, {33, ""}, {36, ""}, {66, ""},
        {0, ""}, {9, ""}, {136, ""}, {-4, ""},
    };
    for (const Case& c : cases) EXPECT_STREQ(LoadEnemyModel(c.kind), c.path) << c.kind;

    // Every kind with a model has a row; every row but the five above has a model.
    std::set<std::int32_t> rowKinds;
    for (const EnemyRow& row : EnemyRows) rowKinds.insert(row.kind);
    for (const EnemyModelRow& m : EnemyModelRows) {
        EXPECT_EQ(rowKinds.count(m.kind), 1u) << m.kind;
        EXPECT_EQ(std::strncmp(m.path, ".\\", 2), 0) << m.kind;
    }
    // The 5 stands for kinds 5, 32, 33, 36 and 66. A new enemy row needs a model row as well, or
    // this number has to change.
    EXPECT_EQ(EnemyModelRows.size() + 5, EnemyRows.size());
}

TEST_F(EnemyData, RaceNames) {
    struct Case {
        std::int32_t race;
        const char* name;
    };
    // Races run from 0 to 17. Any other number tested gives a full-width space, which replaces the
    // earlier text and does not leave it standing.
    const Case cases[] = {
        {0, "軟体"}, {2, "付喪神"}, {9, "式"}, {13, "幻王"}, {16, "幻燈機"}, {17, "機兵"},
        {18, "　"}, {-1, "　"}, {127, "　"},
    };
    for (const Case& c : cases) {
        LookupResult.text3 = "previous";
        GetEnemyRaceName(c.race);
        EXPECT_STREQ(LookupResult.text3, c.name) << c.race;
    }
}

TEST_F(EnemyData, ModelScaleByClass) {
    struct Case {
        std::int32_t scaleClass;
        float scale;
    };
    // The scale does not follow the class number: class 1 gives 0.4, class 9 gives 0.2 and class
    // 51 gives 40. Each value has to come from its own entry, not from a formula.
    const Case cases[] = {
        {-2, 0.5f}, {0, 0.5f}, {1, 0.4f}, {2, 0.25f}, {9, 0.2f}, {16, 0.26f},
        {51, 40.0f}, {57, 150.0f}, {63, 400.0f}, {5, 0.5f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(EnemyModelScale(c.scaleClass), c.scale) << c.scaleClass;
}

}  // namespace
