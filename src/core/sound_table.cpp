// The sound files.
#include "core/sound_table.h"

#include <string_view>

#include "core/sound_ids.h"

// Maps sound numbers and ids to files through two tables. In this first one the position is the
// number: base sound n is entry n - 1, so "porin.wav", seventh in the list, is played as 7. Moving
// an entry therefore changes what every caller of that number hears, and the number comments have
// to move with it. Entries are bare file names, because LoadBaseSounds puts kBaseSoundFolder in
// front of them. The second table is searched by id instead, and its rows carry whole relative
// paths and a volume choice.
constexpr std::array<const char*, 59> BaseSoundFiles = {
    "sya.wav",  // 1
    "rengeki.wav",  // 2
    "bajyogon2.wav",  // 3
    "gou.wav",  // 4
    "toru1.wav",  // 5
    "reonn2.wav",  // 6
    "porin.wav",  // 7
    "thunder.wav",  // 8
    "thunder2.wav",  // 9
    "zubesi.wav",  // 10
    "hama.wav",  // 11
    "paper00_m.wav",  // 12
    "levelup.wav",  // 13
    "way.wav",  // 14
    "decide1.wav",  // 15
    "nonocan.wav",  // 16
    "eat1.wav",  // 17
    "magic1.wav",  // 18
    "baga.wav",  // 19
    "kan.wav",  // 20
    "sword3.wav",  // 21
    "step03.wav",  // 22
    "hokou_muk.wav",  // 23
    "beemmiu.wav",  // 24
    "gekiha1.wav",  // 25
    "magic_card.wav",  // 26
    "ice.wav",  // 27
    "tama1b.wav",  // 28
    "atk01.wav",  // 29
    "hokou_0.wav",  // 30
    "fall05.wav",  // 31
    "hokou_g.wav",  // 32
    "hokou_m.wav",  // 33
    "power35.wav",  // 34
    "tchakuti_0.wav",  // 35
    "tchakuti_1.wav",  // 36
    "tama_i.wav",  // 37
    "tama_w.wav",  // 38
    "coin_mt.wav",  // 39
    "sword4_mt.wav",  // 40
    "leitou1_mt.wav",  // 41
    "leitou2_mt.wav",  // 42
    "coin01_mt.wav",  // 43
    "hit10_mt.wav",  // 44
    "gekiha2.wav",  // 45
    "eco00_r.wav",  // 46
    "pyoro17.wav",  // 47
    "hokou_f.wav",  // 48
    "hokou_k.wav",  // 49
    "raigeki.wav",  // 50
    "daisword.wav",  // 51
    "swordx.wav",  // 52
    "savep.wav",  // 53
    "fm015_cs.wav",  // 54
    "arrow01_m.wav",  // 55
    "hari_r.wav",  // 56
    "hari_o.wav",  // 57
    "onozubesi.wav",  // 58
    "bosu34.wav",  // 59
};

// GetSoundPath searches from the top and stops at the first match, so an id must appear once; a
// second row with the same id would never be reached. Order does not matter to the search, and
// gaps are allowed: 102 has no row and gets kFallbackSoundPath at the effect volume. Two ids may
// name one file, as 109 and 350 do, but the cache matches by id, so each takes its own slot. The
// last column decides the volume setting, not the folder: 101 lies in the kouka folder and still
// plays at the voice volume. Ids 500 to 599 need no rows, as their paths are composed.
constexpr std::array<SoundIdRow, 71> SoundIdTable = {{
    {101, ".\\wave\\kouka\\encount.wav", 1},
    {104, ".\\wave\\kouka\\orv_h.wav", 0},
    {105, ".\\wave\\kouka\\waap.wav", 0},
    {106, ".\\wave\\kouka\\umaasi.wav", 0},
    {107, ".\\wave\\kouka\\mgunmiu.wav", 0},
    {108, ".\\wave\\kouka\\xwind.wav", 0},
    {109, ".\\wave\\kouka\\beam4.wav", 0},
    {111, ".\\wave\\kouka\\uwaaa.ogg", 0},
    {112, ".\\wave\\voice\\yarareta.ogg", 0},
    {120, ".\\wave\\kouka\\saveon.wav", 0},
    {121, ".\\wave\\kouka\\saveoff.wav", 0},
    {122, ".\\wave\\kouka\\mshop.wav", 0},
    {126, ".\\wave\\kouka\\shunkan2.wav", 0},
    {131, ".\\wave\\kouka\\suzu1.wav", 0},
    {132, ".\\wave\\kouka\\suzu2.wav", 0},
    {141, ".\\wave\\kouka\\puu23_m.wav", 0},
    {145, ".\\wave\\kouka\\don.wav", 0},
    {147, ".\\wave\\kouka\\rank2.wav", 0},
    {151, ".\\wave\\kouka\\bosu15_mt.wav", 0},
    {152, ".\\wave\\kouka\\ball00_mt.wav", 0},
    {153, ".\\wave\\kouka\\close05_m.wav", 0},
    {154, ".\\wave\\kouka\\close14_m.ogg", 0},
    {161, ".\\wave\\kouka\\tee1.wav", 0},
    {162, ".\\wave\\kouka\\crash25_m.wav", 0},
    {165, ".\\wave\\new\\bind.wav", 0},
    {192, ".\\wave\\kouka\\jump00_m2.wav", 0},
    {193, ".\\wave\\kouka\\step08_m2.wav", 0},
    {194, ".\\wave\\kouka\\eat05_m.wav", 0},
    {195, ".\\wave\\kouka\\water04_m.wav", 0},
    {210, ".\\music\\osioki.ogg", 0},
    {233, ".\\wave\\kouka\\puu76_m.wav", 0},
    {251, ".\\wave\\kouka\\yuki.wav", 0},
    {252, ".\\wave\\kouka\\geta.wav", 0},
    {253, ".\\wave\\kouka\\metal00_mt.wav", 0},
    {261, ".\\wave\\enemya\\bribon1.wav", 0},
    {262, ".\\wave\\enemya\\bribon2.wav", 0},
    {271, ".\\wave\\enemya\\madou_a.wav", 1},
    {272, ".\\wave\\enemya\\madou_b.wav", 1},
    {301, ".\\wave\\enemya\\sakura_a.wav", 1},
    {302, ".\\wave\\enemya\\sakura_b.wav", 1},
    {303, ".\\wave\\enemya\\sakura_c.wav", 1},
    {304, ".\\wave\\enemya\\sakura_d.wav", 1},
    {311, ".\\wave\\enemya\\mil1.wav", 1},
    {350, ".\\wave\\kouka\\beam4.wav", 0},
    {351, ".\\wave\\kouka\\beemmiu.wav", 0},
    {360, ".\\wave\\new\\flog.wav", 0},
    {361, ".\\wave\\new\\flogjump.wav", 0},
    {362, ".\\wave\\new\\gakkou.wav", 0},
    {363, ".\\wave\\new\\osikko.ogg", 0},
    {390, ".\\wave\\kihon\\ice.wav", 0},
    {401, ".\\wave\\kouka\\door00_m.wav", 0},
    {402, ".\\wave\\kouka\\doorb.wav", 0},
    {408, ".\\wave\\kouka\\buy.wav", 0},
    {409, ".\\wave\\kouka\\paper00_m.wav", 0},
    {411, ".\\wave\\kouka\\claftbom2.wav", 0},
    {420, ".\\wave\\kouka\\aup.wav", 0},
    {421, ".\\wave\\kouka\\adown.wav", 0},
    {425, ".\\wave\\kouka\\atk01.wav", 0},
    {427, ".\\wave\\kouka\\impact.wav", 0},
    {428, ".\\wave\\kouka\\beem.wav", 0},
    {429, ".\\wave\\kouka\\kyushu.wav", 0},
    {430, ".\\wave\\kouka\\water01_m.wav", 0},
    {431, ".\\wave\\kouka\\water_new.wav", 0},
    {435, ".\\wave\\kouka\\keikoku.wav", 0},
    {436, ".\\wave\\kouka\\kassha.wav", 0},
    {440, ".\\wave\\kouka\\onnin.wav", 0},
    {441, ".\\wave\\kouka\\himagic.wav", 0},
    {442, ".\\wave\\new\\card.wav", 0},
    {450, ".\\music\\fanfa1.ogg", 0},
    {451, ".\\music\\itemget.ogg", 0},
    {453, ".\\music\\shukuhaku.ogg", 0},
}};

// BaseSoundId numbers these rows from 1.
static_assert(std::string_view(BaseSoundFiles[SoundNumber(BaseSoundId::Sya) - 1]) == "sya.wav");
// Together with the check above, this ties the enum to the first and last entries: Bosu34 must be
// 59, so that 59 - 1 gives index 58. The entries in between are not compared, so their order has
// to be kept by hand. string_view makes the comparison look at the characters, where two plain
// pointers would compare addresses.
static_assert(std::string_view(BaseSoundFiles[SoundNumber(BaseSoundId::Bosu34) - 1]) == "bosu34.wav");
