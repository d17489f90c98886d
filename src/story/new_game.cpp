// The new-game reset, and the start-up load that runs it before the heroine is loaded.
#include "story/new_game.h"

#include <cstring>

#include "core/frame_state.h"
#include "heroine/heroine_control.h"
#include "heroine/player_model.h"
#include "heroine/player_state.h"
#include "story/lookup_result.h"
#include "story/message_window.h"
#include "story/new_game_table.h"
#include "story/save_slots.h"
#include "story/story_state.h"
#include "world/area_state.h"

namespace {

constexpr const char* kBlankText = "　";  // one full-width space
constexpr std::size_t kLoggedLineBytes = 125;

// Empties the message log: 125 bytes of every entry, write index back to 0.
void EmptyMessageLog() {
    for (auto& line : MessageLog.lines) std::memset(line.data(), 0, kLoggedLineBytes);
    MessageLog.writeIndex = 0;
}

}  // namespace

void InitNewGame() {
    EmptyMessageLog();

    // Frame pacing and scene.
    FpsThreshold = 40;
    FrameSkip.skipFlag = 0;
    FrameSkip.skipBudget = 0;
    RequestMusic(MusicTrackId::Seiten);
    StartTransition(TransitionKind::Curtain);
    TransitionCounter = 16;
    BlackScreenFlag = 0;
    CameraDistance = 500.0f;

    // Where the game is.
    lmap = AreaNumber(AreaId::MainStreet);
    smap = 10;
    FieldMapCursor = {320, 352};
    FieldMapVariant = 0;
    TouchedObjectCode = -1;
    LockOnTarget = -1;

    // The heroine's numbers.
    // Chosen: 32 here; area entry then recomputes 30/30, and changing either shifts the saved HP.
    PlayerHp = 32;
    PlayerMaxHp = 32;
    PlayerStr = 5;
    PlayerMag = 3;
    PlayerLevel = 1;
    PlayerExp = 0;
    PlayerPoints = 80;
    PlayerPointsMax = 80;
    rpg = 0;
    SkillPoints = 0;
    SkillFragments = 0;
    Money = 2000;

    // Transient heroine state: no arousal, combo, item effect or timed buff carried in.
    EndFightBoosts();
    JumpStartFlag = 0;
    ItemInUse = -1;
    WishRing = {};
    ArousalGauge = 0;
    PreviousWeaponStyle = WeaponModeNumber(WeaponMode::Melee);
    WeaponStyle = WeaponModeNumber(WeaponMode::Melee);
    AttackAlternation = 0;
    SkillPageCountdown = 0;
    DeckSelector = 0;
    BuffStateB = 0;
    DodgeCooldown = 0;
    ItemPanelSlide = 0;

    LookupResult.text1 = kBlankText;
    LookupResult.text2 = kBlankText;
    LookupResult.text3 = kBlankText;
    LookupResult.text4 = kBlankText;
    LookupResult.text5 = kBlankText;

    // Progress tables.
    srpg = {};
    RoomFlagCodes = {};
    EnemyPunishCounts = {};
    SkillLevels = {};
    PlayCounters = {};
    PlayCounterBytes = {};

    // Card decks.
    RightDeck = StartRightDeck;
    LeftDeck = StartLeftDeck;
    CardDeck = RightDeck;

    // Counts.
    ItemCounts = {};
    for (const StartCountRow& row : StartItemCounts) ItemCounts[row.id] = row.count;
    OwnedCardCounts = {};
    for (const StartCountRow& row : StartCardCounts) OwnedCardCounts[row.id] = static_cast<std::int8_t>(row.count);

    // Equipment.
    EquipmentSets = StartEquipmentSets;
    OwnedEquipment = {};
    for (std::size_t i = 0; i < StartOwnedEquipment.size(); ++i) OwnedEquipment[i] = StartOwnedEquipment[i];

    // The title page.
    ShowPage(PageId::Title);
    PageOpen = 1;
    PageStep = 0;
    PageCursor = 1;
}

void LoadPlayerAssetsAndNewGame() {
    LoadDialogueModels(0);
    InitNewGame();
    LoadPlayerAssets();
}
