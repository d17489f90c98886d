// Stand-ins for the card deck's operations until the deck lands. The four deck routines do
// what their callers are promised; the per-frame deck steps do nothing yet.
#include <utility>

#include "core/frame_state.h"
#include "heroine/card_deck.h"
#include "heroine/player_state.h"
#include "story/story_state.h"

namespace {
// The class can only widen the match: 1 to 49 pass for every class, so empty slots (0) and card 50
// are passed over.
bool InClass(int card, int cardClass) {
    if (card >= 1 && card <= 49) return true;
    return cardClass == 10 && (card == 53 || card == 54 || card == 57 || card == 58);
}
}  // namespace

// Swaps instead of shifting, so the order of the rest holds: 0, 50, 7 becomes 7, 50, 0.
void PullCardToFront(int cardClass) {
    for (int i = 0; i < static_cast<int>(CardDeck.size()); ++i) {
        if (!InClass(CardDeck[i], cardClass)) continue;
        if (i != 0) std::swap(CardDeck[0], CardDeck[i]);
        return;
    }
}

// One pass moves a card forward by one slot at most: 0, 7, 9 becomes 7, 9, 0.
void CompactDeckSlots() {
    for (int i = 0; i + 1 < static_cast<int>(CardDeck.size()); ++i) {
        if (CardDeck[i] == 0) {
            CardDeck[i] = CardDeck[i + 1];
            CardDeck[i + 1] = 0;
        }
    }
}

void MoveAutoCardToBack() {
    if (CardDeck[0] != 50) return;
    // Emptying the slot first guarantees that the loop below finds a free one: 50, 7, 0 becomes 7,
    // 0, 0 and then 7, 50, 0.
    CardDeck[0] = 0;
    CompactDeckSlots();
    for (auto& card : CardDeck) {
        if (card == 0) {
            card = 50;
            return;
        }
    }
}

void RefillCardDeck() {
    // Any selector other than 1 takes the right deck.
    CardDeck = DeckSelector == 1 ? LeftDeck : RightDeck;
    BuffTimer = 0;
    SoundEffectRequest = 12;
    DeckReloadCooldown = 30;
}

void UpdateDeckReloadButtons() {}
void UseSpecialCards() {}
void UpdateCardThrowReleases() {}
void UpdateCardStrikes() {}
void UpdateCardThrows() {}
void UpdateCardCollect() {}
void UpdatePassiveCards() {}
void UpdateCardPasting() {}
