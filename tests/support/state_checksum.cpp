#include "support/state_checksum.h"

#include <cstdio>
#include <type_traits>

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "core/maths.h"
#include "heroine/player_state.h"
#include "story/story_state.h"
#include "world/room_data.h"
#include "world/area_state.h"

namespace {

// FNV-1a over the bytes of each value. The records hashed here hold numbers only (no
// pointers), and value-initialised records have zero padding, so equal play gives equal bytes.
struct Hasher {
    std::uint64_t sum = 0xcbf29ce484222325ull;
    template <typename T>
    void Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            sum ^= bytes[i];
            sum *= 0x100000001b3ull;
        }
    }
};

// The kit's handles say only whether a thing is loaded: their numbers depend on what was
// loaded before (in this process, in any order), not on play.
int Loaded(int handle) { return handle >= 0 ? 0 : -1; }

PlayerRecordData PlayerRecordWithoutHandles() {
    PlayerRecordData r = PlayerRecord;
    for (int* handle : {&r.model, &r.shadowImage, &r.ribbonModel, &r.bowModelA, &r.buki2Model, &r.handModel,
                        &r.wazaModel, &r.buki3Model, &r.buki4Model, &r.bowModelB}) {
        *handle = Loaded(*handle);
    }
    return r;
}

CharacterSlotArrays CharacterSlotsWithoutHandles() {
    CharacterSlotArrays c = CharacterSlots;
    for (int& handle : c.model) handle = Loaded(handle);
    return c;
}

}  // namespace

std::uint64_t GameStateChecksum() {
    Hasher h;
    h.Add(lmap);
    h.Add(smap);
    h.Add(CurrentPageId);
    h.Add(PageOpen);
    h.Add(PlayerRecordWithoutHandles());
    h.Add(pltime);
    h.Add(PlayableCharacter);
    h.Add(PlayerHp);
    h.Add(PlayerMaxHp);
    h.Add(Money);
    h.Add(RandomCursor);
    h.Add(EnemySlots);
    h.Add(CharacterSlotsWithoutHandles());
    h.Add(ShotPool);
    h.Add(BulletPool);
    h.Add(MarkerPool);
    h.Add(DropPool);
    h.Add(ParticlePool);
    // What the frame loop, the camera, the deck and the room's objects keep between frames.
    h.Add(SceneRequest);
    h.Add(TransitionType);
    h.Add(InputCooldown);
    h.Add(FramePhase);
    h.Add(CameraYawPitch);
    h.Add(PlayerFramePosition);
    h.Add(ahhb);
    h.Add(LockOnTarget);
    h.Add(PlayerStatusBytes);
    h.Add(CardDeck);
    h.Add(OwnedCardCounts);
    h.Add(ItemCounts);
    h.Add(HardMode);
    h.Add(MapPointFlags);
    h.Add(AreaObjects);
    return h.sum;
}

std::string DescribeGameState() {
    int enemies = 0;
    for (int slot = 0; slot < kEnemySlotCount; ++slot) enemies += EnemySlots.kind[slot] != 0 ? 1 : 0;
    char text[200];
    std::snprintf(text, sizeof text, "area %d room %d page %d state %d hp %d/%d money %d enemies %d sum %016llx",
                  static_cast<int>(lmap), static_cast<int>(smap), static_cast<int>(CurrentPageId),
                  static_cast<int>(PlayerRecord.pl_State), static_cast<int>(PlayerHp),
                  static_cast<int>(PlayerMaxHp), static_cast<int>(Money), enemies,
                  static_cast<unsigned long long>(GameStateChecksum()));
    return text;
}
