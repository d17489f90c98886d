#pragma once
// The card deck's operations and its steps inside the heroine's control routine.
// CardDeck slot 0 is the current card; 0 is an empty slot, 1..49 throwable cards, 50 the
// auto-use jump card, 51..59 special cards. CardDeck is a working copy of the set that
// DeckSelector names (0 RightDeck, 1 LeftDeck); using a card shifts the rest forward and a
// reload copies the selected set back.

// Class 0 or 9: the first slot holding a card 1..49 (class 10 also 53, 54, 57, 58) swaps
// places with slot 0; nothing when none is found or it is slot 0.
void PullCardToFront(int cardClass);
// One pass over slots 0..8: an empty slot takes the following slot's card.
void CompactDeckSlots();
// Only when slot 0 holds card 50: slot 0 is emptied, one compaction pass runs and card 50
// goes into the first empty slot.
void MoveAutoCardToBack();
// CardDeck := the selected deck set; BuffTimer 0, SoundEffectRequest 12,
// DeckReloadCooldown 30.
void RefillCardDeck();
// Slot 0 is spent: slots 0..8 take slots 1..9 and slot 9 becomes empty.
void ShiftCardDeck();

// The deck's steps, each called once per control frame at its place in the chain.
void UpdateDeckReloadButtons();  // the R-Deck / L-Deck reloads
void UseSpecialCards();          // cards 51, 52, 55, 56, 59 from slot 0
void UpdateCardThrowReleases();  // CardThrow and AirCardThrow letting go of their card
void UpdateCardStrikes();        // card style: strike, dash, wave
void UpdateCardThrows();         // the Card action: ground, air and running throws
void UpdateCardCollect();        // card style: the collect in the air
void UpdatePassiveCards();       // the cards that act on their own at phase 12
void UpdateCardPasting();        // pasting onto the enemy after a melee hit
