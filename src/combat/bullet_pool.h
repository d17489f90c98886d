#pragma once
// The enemy bullet pool's step: every live bullet in slot order 0..119: motion and lifetime
// by kind, the map, the floor and the placed pieces, the heroine's shots, sweepers and
// blasts, her guard, and the hits on her.

void UpdateBulletPool();
