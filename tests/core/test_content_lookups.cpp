// Card, consumable, equipment, skill and mission lookups: rows, empty rows, language choice and
// the texts that depend on the game state.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/content_lookups.h"
#include "core/frame_state.h"
#include "story/card_table.h"
#include "story/consumable_table.h"
#include "story/equipment_table.h"
#include "story/mission_table.h"
#include "story/settings_files.h"
#include "story/skill_table.h"
#include "story/story_state.h"
#include "world/area_state.h"

namespace {

// Checks the lookups for cards, consumables, equipment, skills and missions through the globals
// they share. A test sets the language byte, the area, the debug mode or the skill levels, calls a
// Get or Fill function, then reads LookupResult before the next lookup overwrites it. The Get
// functions take the language from SystemSettings, while the Fill functions are handed it as an
// argument. Expected rows sit in case tables inside the tests. Where an id has no row, a real row
// is usually looked up first, so that a field left unwritten shows up as a stale value.
constexpr const char* kBlank = "　";

// Inputs and results of the lookups are globals, so one test's state would leak into the next
// without the reset in SetUp. The card row test also calls SetUp by hand between its cases.
class ContentLookups : public ::testing::Test {
protected:
    void SetUp() override {
        LookupResult = {};
        LookupCardMultiplier = -7.0f;  // a value no lookup leaves behind
        // Zeroing the settings also selects Japanese, so a test that never calls SetEnglish sees
        // the Japanese texts.
        SystemSettings = {};
        lmap = 0;
        DebugOverlayMode = 0;
        SkillLevels = {};
    }
    static void SetEnglish(bool english) { SystemSettings[kSettingLanguage] = english ? 1 : 0; }
};

// Compares only as many texts as the caller lists, starting with text1: a list of one string pins
// just the name and leaves the other four unchecked. The list may hold five strings at most. Each
// expected value is a std::string, so the contents are compared and not the pointers. A text
// expected to be blank must be given as kBlank, a full-width space, which is not equal to an empty
// string.
void ExpectTexts(const std::vector<std::string>& expected) {
    const char* got[] = {LookupResult.text1, LookupResult.text2, LookupResult.text3,
                         LookupResult.text4, LookupResult.text5};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(got[i], expected[i]) << "text" << i + 1;
}

// ---------------------------------------------------------------- cards

struct CardCase {
    std::int32_t id;
    bool english;
    // Copied to lmap before the lookup, because a card's text can depend on the area; card 45 is
    // the case that shows it.
    std::int32_t area;
    std::int32_t price;
    // Expected in LookupResult.statA, for example 5 for the earth card 18 and 0 for card 1, whose
    // text says it has no element.
    std::int32_t element;
    // Comes back in its own global, LookupCardMultiplier, and not in LookupResult.
    float multiplier;
    std::vector<std::string> texts;  // name and three lines
};

TEST_F(ContentLookups, CardRowsGiveTheirFields) {
    // Card 45 pins the area rule: in area 29 its Japanese text3 is a line of its own, in area 30
    // that line is blank and everything else stays the same. Card 18 is a real row although its
    // English name is EMPTY, so the name alone does not tell a missing row; its price of 1500
    // does.
    const CardCase cases[] = {
        {1, false, 0, 200, 0, 1.0f,
         {"1600式　炸裂符【場】", "小爆発を与える連鎖用爆発符　一部のアクションでは空中での足場となる",
          "近接攻撃と同時に　敵に貼りつけると　連鎖時の威力が増加する", "◆倍率x1.0／(良)x1.1／(応)x1.4　◆無属性"}},
        {1, true, 0, 200, 0, 1.0f,
         {"1600 Explosion【Hold】", "◆chain x1.0／(良)x1.1／(応)x1.4　◆Element Nothing", kBlank, kBlank}},
        {18, false, 0, 1500, 5, 1.3f,
         {"土陣符", "土属性で攻撃する　炸裂時に敵や自分を飛ばさない",
          "純粋に攻撃のみを追求した札　ばらまいた時は広範囲を攻撃する",
          "◆大範囲　◆倍率x1.3　◆土属性　◆装填中は電撃の被ダメージ-5"}},
        {18, true, 0, 1500, 5, 1.3f,
         {"EMPTY", "Offensive card.", "◆long range", "◆chain x1.3　◆Element　Stone◆Charged　your Thunder damage -5"}},
        {22, true, 0, 300, 0, 0.7f,
         {"Fight Spirit card - Normal【Hold】", "When this card is stuck to an enemy by『良!』or 『応!!』,",
          "the chain magnification changes.", "◆chain x0.7／(良)x1.0／(応)x2.0　◆Element Nothing"}},
        {45, false, 29, 3000, 0, 1.0f,
         {"破幻の札", "幻を打ち破る効果があるという札", "今は出番がないような気がする…　コレクション用", "◆倍率x1.0　◆無属性"}},
        {45, false, 30, 3000, 0, 1.0f, {"破幻の札", "幻を打ち破る効果があるという札", kBlank, "◆倍率x1.0　◆無属性"}},
        {45, true, 30, 3000, 0, 1.0f, {"Illusion break", "Is this breaks illusion...?", "◆chain x1.0  ◆Element Nothing", kBlank}},
        {10, true, 0, 2200, 0, 0.1f, {"Drain"}},
        {29, false, 0, 200, 7, 1.3f, {"闇の札"}},
        {42, false, 0, 800, 0, 5.0f, {"死の札"}},
        {50, true, 0, 1000, 4, 1.0f, {"Wind step【Air】"}},
        {59, true, 0, 3000, 0, 1.0f, {"The Centuria Impact"}},
    };
    for (const CardCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "card " << c.id << (c.english ? " en" : " jp") << " area " << c.area);
        // Puts the results back to zero and the multiplier to -7, so a field the lookup skips
        // cannot pass with the value of the case before. Language and area must be set after this
        // call, since it resets both.
        SetUp();
        SetEnglish(c.english);
        lmap = c.area;
        EXPECT_EQ(GetCardInfo(c.id), 0);
        // For a card, value is the price. The meaning of the fields changes with the lookup: for
        // equipment, value is the picture and statA the price.
        EXPECT_EQ(LookupResult.value, c.price);
        EXPECT_EQ(LookupResult.statA, c.element);
        EXPECT_FLOAT_EQ(LookupCardMultiplier, c.multiplier);
        ExpectTexts(c.texts);
    }
}

TEST_F(ContentLookups, CardIdsWithoutARowGiveTheEmptyRow) {
    // Covers both sides of the listed ids (card 1 and card 59 have rows, 0 and 60 do not) and the
    // extremes of the type, where arithmetic on the id could overflow.
    for (std::int32_t id : {0, 60, -1, 1000, INT_MIN, INT_MAX}) {
        for (bool english : {false, true}) {
            SCOPED_TRACE(testing::Message() << "card " << id << (english ? " en" : " jp"));
            FillCardInfo(12, english, 0);  // leave a real row behind first
            SetEnglish(english);
            GetCardInfo(id);
            EXPECT_EQ(LookupResult.value, 0);
            EXPECT_EQ(LookupResult.statA, 0);
            // An empty row gives the neutral factor 1 and not 0, so multiplying by it changes
            // nothing.
            EXPECT_FLOAT_EQ(LookupCardMultiplier, 1.0f);
            // Cards without a row are called EMPTY in both languages, while missing equipment has
            // a Japanese name of its own.
            ExpectTexts({"EMPTY", kBlank, kBlank, kBlank});
        }
    }
}

TEST_F(ContentLookups, OnlyLanguageByteOneMeansEnglish) {
    // Any byte but 1 has to fall back to Japanese, so the lookup must compare with 1 and not just
    // test for nonzero.
    for (std::int8_t byte : {0, 2, -1, 127}) {
        SystemSettings[kSettingLanguage] = byte;
        GetCardInfo(4);
        // The cast makes a failure print the byte as a number; an int8_t would be streamed as a
        // character.
        EXPECT_STREQ(LookupResult.text1, "炎爆符") << int(byte);
    }
    SystemSettings[kSettingLanguage] = 1;
    GetCardInfo(4);
    EXPECT_STREQ(LookupResult.text1, "Flame Burst");
}

// ---------------------------------------------------------------- consumables

TEST_F(ContentLookups, ConsumableRowsAndEmptyRow) {
    struct Case {
        std::int32_t id;
        bool english;
        std::int32_t price;
        std::vector<std::string> texts;
    };
    // Id 0 is a real consumable here, unlike for cards. Ids outside the table still cost 150: id
    // 10 comes right after the 1500 of id 9, so a price left over from that row would fail.
    const Case cases[] = {
        {0, false, 10, {"ウマゐ坊", "すぐに食べられるおやつ◆HPを20回復", kBlank}},
        {0, true, 10, {"uma-E-boy", "This is a stick snack.　◆HP 20heal", kBlank}},
        {8, false, 400, {"バリアポーション", "◆一定時間　火冷電風土破怨の６種の属性攻撃に対して無敵になります", "◆他の薬との併用はできません"}},
        {9, true, 1500, {"Ultimate potion", "◆You can get effect of 4 kinds of potion.(Power Magic Guard Barrier)", "◆It can't be in use with other medicine."}},
        {10, false, 150, {"EMPTY", kBlank, kBlank}},
        {-1, true, 150, {"EMPTY", kBlank, kBlank}},
        {INT_MIN, false, 150, {"EMPTY", kBlank, kBlank}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "consumable " << c.id << (c.english ? " en" : " jp"));
        SetEnglish(c.english);
        // The return value is 0 for missing ids too, so a caller cannot use it to find out whether
        // a row exists.
        EXPECT_EQ(GetConsumableInfo(c.id), 0);
        EXPECT_EQ(LookupResult.value, c.price);
        ExpectTexts(c.texts);
    }
}

// ---------------------------------------------------------------- equipment

TEST_F(ContentLookups, EquipmentRowsGiveTheirFields) {
    struct Case {
        std::int32_t id;
        bool english;
        // Expected in value, statA and statB, in that order.
        std::int32_t picture, price, slot;
        std::vector<std::string> texts;
    };
    // Id 122 has an English name of EMPTY but keeps picture 15, price 2500 and slot 1, so it
    // counts as a row. Id 113 is a row with price 0. The long descriptions use all five texts, and
    // the short lists check the name only.
    const Case cases[] = {
        {100, false, 1, 100, 1,
         {"霊刀・舞神", "一塊の赤い石で出来ている薙刀。実家の神社に代々伝わっていた物らしい。",
          "物理属性／10コンボ以上またはミコ覚醒の間は霊刀属性になる", kBlank, kBlank}},
        {100, true, 1, 100, 1,
         {"Soul blade <Maigami>", "This is a Japanese halberd made from a red stone of a group.",
          "This seems to be the one transmitted through generation after", "generation in a shrine in the parents' home.",
          ">Physical Element/ Soul Element while 10combo or MIKO Arousal"}},
        {201, true, 12, 100, 2,
         {"Bow of Oni Hime", "The Oni princess who was an expert of a bow formerly", "seems to have been using this bow.",
          ">STR+10 MAG-5 MAXHP-10", "Status changes only at the Archer style."}},
        {591, true, 27, 1200, 10, {"  [Special]", "> ", ">This effect is applied to all miko style.", kBlank, kBlank}},
        {890, false, 62, 100, 13,
         {"金のわらじ【特殊】", "お金持ちの証らしい。◆装備中は入手経験値が０になるが",
          "敵からの入手金が２倍に増える　効果は全形態に適用される", kBlank, kBlank}},
        {113, false, 6, 0, 1, {"ティルナノグ"}},
        {122, true, 15, 2500, 1, {"EMPTY"}},
        {301, false, 21, 10, 3, {"篝古森の神楽鈴（滞空変身）"}},
        {650, true, 40, 100, 11, {"Tihaya white"}},
        {1005, true, 77, 100, 15, {"Hair dying purple"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "equipment " << c.id << (c.english ? " en" : " jp"));
        SetEnglish(c.english);
        EXPECT_EQ(GetEquipmentInfo(c.id), 0);
        EXPECT_EQ(LookupResult.value, c.picture);
        EXPECT_EQ(LookupResult.statA, c.price);
        EXPECT_EQ(LookupResult.statB, c.slot);
        ExpectTexts(c.texts);
    }
}

TEST_F(ContentLookups, EquipmentIdsWithoutARowGiveTheEmptyRowWithTheirRangePrice) {
    struct Case {
        std::int32_t id;
        std::int32_t price;
        std::int32_t sameJapaneseLinesAs;  // a listed garment of the range, 0 for blank lines
    };
    // A missing id takes its price from the range it falls in. Ids 606 and 619 cost 250 while 620
    // is back at 100, and 719 and 720 show the same edge. Id 810 costs 120, and 0 or a negative id
    // costs nothing. Inside a garment range the missing id also keeps that range's Japanese lines.
    const Case cases[] = {
        {500, 100, 0}, {0, 0, 0}, {-5, 0, 0}, {INT_MIN, 0, 0}, {INT_MAX, 100, 0}, {108, 100, 0},
        {606, 250, 600}, {619, 250, 600}, {620, 100, 0}, {719, 250, 700}, {720, 100, 0},
        {810, 120, 800}, {820, 100, 0}, {915, 100, 900}, {1019, 100, 1000}, {1020, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "equipment " << c.id);
        // Row 100 has picture 1 and slot 1, so the zeros expected below prove that both fields
        // were written again.
        GetEquipmentInfo(100);  // leave a real row behind first
        SetEnglish(true);
        GetEquipmentInfo(c.id);
        EXPECT_EQ(LookupResult.value, 0);
        EXPECT_EQ(LookupResult.statA, c.price);
        EXPECT_EQ(LookupResult.statB, 0);
        // In English the lines are blank even inside a garment range; only the Japanese texts
        // follow the range.
        ExpectTexts({"EMPTY", kBlank, kBlank, kBlank, kBlank});

        // Held as strings because the lookup of the tested id overwrites LookupResult. For 606 the
        // lines of garment 600 are copied first, then 606 must give the same four lines under the
        // name for nothing.
        std::vector<std::string> rangeLines = {kBlank, kBlank, kBlank, kBlank};
        SetEnglish(false);
        if (c.sameJapaneseLinesAs != 0) {
            GetEquipmentInfo(c.sameJapaneseLinesAs);
            rangeLines = {LookupResult.text2, LookupResult.text3, LookupResult.text4, LookupResult.text5};
        }
        GetEquipmentInfo(c.id);
        EXPECT_EQ(LookupResult.statA, c.price);
        ExpectTexts({"なし", rangeLines[0], rangeLines[1], rangeLines[2], rangeLines[3]});
    }
}

TEST_F(ContentLookups, DebugOverlayMakesEveryPositiveIdCostOne) {
    struct Case {
        std::int32_t id, normalPrice;
    };
    // Mixes rows (123, 113) with ids that have none (606, 500) and ids that are not positive. Item
    // 113 normally costs 0 and still goes up to 1 in debug mode, so the override replaces the
    // price and does not merely cap it.
    for (const Case& c : {Case{123, 3800}, Case{113, 0}, Case{606, 250}, Case{500, 100}, Case{0, 0}, Case{-3, 0}}) {
        SCOPED_TRACE(testing::Message() << "equipment " << c.id);
        // Each nonzero mode tried has to work the same way, not just mode 1.
        for (std::uint8_t mode : {1, 2, 5}) {
            DebugOverlayMode = mode;
            GetEquipmentInfo(c.id);
            EXPECT_EQ(LookupResult.statA, c.id > 0 ? 1 : 0);
        }
        // The normal price must return at once with the mode off, which shows that the override
        // touches the result and not the table.
        DebugOverlayMode = 0;
        GetEquipmentInfo(c.id);
        EXPECT_EQ(LookupResult.statA, c.normalPrice);
    }
}

// ---------------------------------------------------------------- skills

TEST_F(ContentLookups, SkillRowsGiveTheirFieldsBelowAndAtTheHighestLevel) {
    struct Case {
        std::int32_t id;
        bool english;
        // Passed straight to FillSkillInfo, so these cases do not depend on SkillLevels.
        std::int32_t level;
        // The highest level is expected in value and learned in statA.
        std::int32_t highest, learned;
        std::vector<std::string> texts;  // name, three lines, input
    };
    // At or above the highest level a skill can take another name and input text. Skill 21 has
    // highest level 6: level 5 gives the plain name, 6 the improved one, and 7 still the improved
    // one, so the comparison is at least and not equal. Skill 72 does the same at 31 and 32, where
    // the Japanese input text also gains a remark. Skill 20 has a highest level of 0.
    const Case cases[] = {
        {5, false, 5, 5, 0, {"覚　ARO  ", "ミコ覚醒の持続時間が増えます", "初期状態は5秒　スキルレベル+1毎に1秒伸びます", kBlank, kBlank}},
        {5, true, 0, 5, 0,
         {"覚　ARO  ", "<Arousal>", "Duration of MIKO Arousal increases.",
          "Initial condition is 5 seconds. It develops for 1 second every skill level +1.", kBlank}},
        {21, false, 5, 6, 1, {"突進突き", "強力な突きで攻撃し　敵をはじき飛ばす／威力　STRx2.5", kBlank, kBlank, "（地上）主人公前方方向入力＋【アタック(Z)】"}},
        {21, true, 5, 6, 1, {"Rush lunge", "This attack which flicks an enemy.", ">Power  STRx2.5", kBlank, "(Ground) input to front +[Attack(Z)]"}},
        {21, false, 6, 6, 1, {"突進突き・瞬", "技の出が速くなった　突進付き／威力　STRx2.5", kBlank, kBlank, "（地上）主人公前方方向入力＋【アタック(Z)】"}},
        {21, true, 7, 6, 1, {"Rush lunge-Fast", "This work, they became quick Rush lunge.", ">Power  STRx2.5", kBlank, "(Ground) input to front +[Attack(Z)]"}},
        {61, false, 0, 4, 0,
         {"念じ矢", "念じる事で　周囲のお札を矢に変換して多段射ちを行う技　最初から使える", "スキルレベル+1毎に命中精度が上昇する", kBlank, "（パッシプスキル）"}},
        {61, true, 4, 4, 0,
         {"Wish arrow", "This work is changes [your threw card] into an arrow.",
          "It can be used from the beginning.  Every skill level +1, accuracy rate up", kBlank, "(passive skill)"}},
        {25, false, 8, 8, 4, {"扇風切り・舞", "", "", "", "（地上）【アタック(Z)】を長押し中に【ジャンプ(C)】or前方入力　（空中）【回避(X)】＋任意方向入力"}},
        {25, true, 7, 8, 4, {"Fan slash", "", "", "", "(Ground) [Attack(Z)] long pushin [Jump(C)] or input to front"}},
        {25, true, 8, 8, 4, {"Fan slash-Dance", "", "", "", "（Ground）[Attack(Z)] long pushing [Jump(C)] or input to front/(Air) [Avoid(X)] ＋input to L lever"}},
        {72, false, 31, 32, 8, {"神楽舞・太陽", "", "", "", "（空中）【アタック(Z)】を長押しで溜め開始　溜めてから離す"}},
        {72, false, 32, 32, 8, {"神楽舞・天照", "", "", "", "（空中）【アタック(Z)】を長押しで溜め開始　溜めてから離す　溜め途中移動可能"}},
        {72, true, 32, 32, 8, {"Kaguramai-Taiyou", "", "", "", "(Air）[Attack(Z)] charge after detach"}},
        {26, true, 4, 4, 1, {"Super multistep"}},
        {64, false, 3, 3, 2, {"一気投げ・極意"}},
        {74, true, 3, 3, 1, {"Homing throw-master"}},
        {20, true, 0, 0, 0, {"Halberd Attack", "", "", "", "(Ground)[Attack(Z)]"}},
        {0, false, 0, 32, 0, {"体　MAXHP"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "skill " << c.id << (c.english ? " en" : " jp") << " level " << c.level);
        // The language argument decides here: the setting stays Japanese for the whole test, yet
        // the English cases must give English texts.
        FillSkillInfo(c.id, c.english, c.level);
        EXPECT_EQ(LookupResult.value, c.highest);
        EXPECT_EQ(LookupResult.statA, c.learned);
        const char* got[] = {LookupResult.text1, LookupResult.text2, LookupResult.text3, LookupResult.text4, LookupResult.text5};
        // An expected text that is empty is skipped, so a case can pin the name and the input
        // without the lines between. ExpectTexts would compare it, which is why the loop is
        // written out here.
        for (std::size_t i = 0; i < c.texts.size(); ++i)
            if (!c.texts[i].empty()) {
                EXPECT_EQ(got[i], c.texts[i]) << "text" << i + 1;
            }
    }
}

TEST_F(ContentLookups, SkillLookupReadsTheLevelAtTheSkillsLevelIndex) {
    SetEnglish(true);
    // Skill id and level index are different numbers. If the lookup used the id as the index, this
    // 6 would already give the improved name.
    SkillLevels[21] = 6;  // the index of skill 61, not of skill 21
    GetSkillInfo(21);
    EXPECT_STREQ(LookupResult.text1, "Rush lunge");
    // Skill 21 reads its level at index 11, and 6 is its highest level, so the name changes now.
    SkillLevels[11] = 6;
    GetSkillInfo(21);
    EXPECT_STREQ(LookupResult.text1, "Rush lunge-Fast");
    // Skill 74 reads index 34; its highest level is 3.
    SkillLevels[34] = 3;
    GetSkillInfo(74);
    EXPECT_STREQ(LookupResult.text1, "Homing throw-master");
    SkillLevels[11] = -1;  // a broken level reads as below the highest
    GetSkillInfo(21);
    EXPECT_STREQ(LookupResult.text1, "Rush lunge");
}

TEST_F(ContentLookups, SkillIdsWithoutARowGiveTheBlankRow) {
    // The row ids have holes, so ids inside the overall range are tried as well: 5 has a row and 6
    // has none, 20 has one and 19 has none. The id 75 lies just past row 74.
    for (std::int32_t id : {6, 19, 28, 59, 67, 75, -1, INT_MIN, INT_MAX}) {
        for (bool english : {false, true}) {
            SCOPED_TRACE(testing::Message() << "skill " << id << (english ? " en" : " jp"));
            FillSkillInfo(21, english, 6);  // leave a real row behind first
            SetEnglish(english);
            GetSkillInfo(id);
            EXPECT_EQ(LookupResult.value, 0);
            EXPECT_EQ(LookupResult.statA, 0);
            // The name of a missing skill is four full-width spaces and not EMPTY as in the other
            // tables, so code that looks for a missing skill by name needs its own test.
            ExpectTexts({"　　　　", kBlank, kBlank, kBlank, kBlank});
        }
    }
}

// ---------------------------------------------------------------- missions

TEST_F(ContentLookups, MissionRowsGiveTheirLines) {
    struct Case {
        std::int32_t id;
        bool english;
        std::vector<std::string> texts;  // text1..text4
    };
    const std::string chestJp = "此の箱を開きたくば…";
    const std::string chestEn = "If you'd like to open this box....";
    // The chest line in text3 goes by id and not by row: 191 and 195 have no clue of their own,
    // only the dashes, and still carry it, while 198 has a clue but no chest line. The id -186
    // makes sure that the sign is not dropped.
    const Case cases[] = {
        {53, false, {"直せるんだけどな～　…せ、せめて障子だけでも…", "ヒント：賽銭箱を5個以上取得しよう", kBlank, "この神社　あちこちぼろぼろ…　お賽銭が集まれば"}},
        {53, true,
         {"When offerings are collected, it can be corrected.... ... At least, only by a sliding paper door....",
          "Hint: Get more than 5 offertory chests.", kBlank, "This shrine It's ragged here and there...."}},
        {57, true, {"ーーー", "Hint: Get rid of monsters of [Kokeshi] more than total of 15 bodies.", kBlank,
                    "When that big Kokeshi is knocked down, it'll be small. I'd like to see that."}},
        {186, false, {"素早く25回　続けざまに攻撃せよ", "ヒント：25連以上　コンボをつなげよう", chestJp, kBlank}},
        {186, true, {"Attack successively 25 times quickly.", "Hint: Link a combo more than 25 reams.", chestEn, kBlank}},
        {191, true, {"ーーー", kBlank, chestEn, kBlank}},
        {195, false, {"ーーー", kBlank, chestJp, kBlank}},
        {197, true, {"Defeat a horse of a fearful nightmare.", "Hint: Get rid of monsters of [Nightmare] more than total of 5.", chestEn, kBlank}},
        {198, false, {"汝　より精進せよ", "ヒント：レベルを10以上に上げよう", kBlank, kBlank}},
        {208, false, {"あらゆる術符を使いこなせ", "ヒント：御札を30種類以上集めよう（注：デッキ編成してるとカウントされないよ）", kBlank, kBlank}},
        {240, true, {"ーーー", kBlank, kBlank, kBlank}},
        {242, false, {"我ら王達の王…　迷宮の王を圧倒してみせよ", "ヒント：Ulvarenを150秒以内で倒すと…？　時間を計れる装備もあるよ", kBlank, "力ある者よ…　さらなる力を求めるのならば…"}},
        {299, true, {"If you want the item now, open.", "Hint: When an order is cleared, the item you can have seems to change.", kBlank,
                     "When you want the silent power, get rid of a guard in western... corridor of glass."}},
        {201, false, {"ーーー", kBlank, kBlank, kBlank}},
        {0, true, {"ーーー", kBlank, kBlank, kBlank}},
        {-186, false, {"ーーー", kBlank, kBlank, kBlank}},
        {INT_MAX, true, {"ーーー", kBlank, kBlank, kBlank}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mission " << c.id << (c.english ? " en" : " jp"));
        // Mission 53 fills all texts but text3, and in the other language, so a leftover text or a
        // wrong language choice both fail.
        FillMissionInfo(53, !c.english);  // leave a real row behind first
        // Cleared so that the 150 checked below must come from GetMissionInfo itself.
        LookupResult.value = 0;
        SetEnglish(c.english);
        EXPECT_EQ(GetMissionInfo(c.id), 0);
        EXPECT_EQ(LookupResult.value, 150);
        ExpectTexts(c.texts);
    }
}

// ---------------------------------------------------------------- every row

bool Filled(const char* text) { return text != nullptr && text[0] != '\0'; }

// Guards the tables themselves, in both languages: a blank entry has to be written as the
// full-width space. Each loop bound is the number of texts checked per row, so a new text column
// needs its bound raised here.
TEST_F(ContentLookups, EveryTableTextIsFilled) {
    for (const CardRow& row : CardRows)
        for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(Filled(row.jp[i]) && Filled(row.en[i])) << "card " << row.id;
    for (const ConsumableRow& row : ConsumableRows)
        for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(Filled(row.jp[i]) && Filled(row.en[i])) << "item " << row.id;
    for (const EquipmentRow& row : EquipmentRows)
        for (std::size_t i = 0; i < 5; ++i) EXPECT_TRUE(Filled(row.jp[i]) && Filled(row.en[i])) << "equipment " << row.id;
    for (const SkillRow& row : SkillRows)
        for (std::size_t i = 0; i < 5; ++i) EXPECT_TRUE(Filled(row.jp[i]) && Filled(row.en[i])) << "skill " << row.id;
    // The texts for the highest level are in a table of their own and have to be complete as well.
    for (const SkillTopRow& row : SkillTopRows)
        for (std::size_t i = 0; i < 5; ++i) EXPECT_TRUE(Filled(row.jp[i]) && Filled(row.en[i])) << "skill top " << row.id;
    // Three texts per mission row are checked, although the lookup fills four.
    for (const MissionRow& row : MissionRows)
        for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(Filled(row.jp[i]) && Filled(row.en[i])) << "mission " << row.id;
}

}  // namespace
