#pragma once
// HUD notices and pop-ups.

// Queues a notice into the first free of the 20 notice slots; nothing when all are busy.
void SpawnHudNotice(int noticeId, float x, float y, int param);
