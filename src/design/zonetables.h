#pragma once
// The zone tables: default scores, zone colours and the ring hatch.

#include <cstdint>

namespace design {

// Scores for every zone count: element (n - 1, k) for zone k + 1 of an n-zone target.
void fillDefaultScores(std::int16_t zval[8][8]);
// The eleven zone colours, 0x00BBGGRR.
void fillZoneColors(std::uint32_t zcolor[11]);
// The ring hatch from one uniform draw 0 <= u < 1: 2, 3, 4 or 5 with equal chance.
int ringHatch(float u);
// Entries 1..10 hold the ring hatch h; the bullseye the cross that contains its lines.
void fillZoneFills(std::int16_t zfill[11], int h);

} // namespace design
