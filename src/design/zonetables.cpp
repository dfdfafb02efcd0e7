#include "design/zonetables.h"

#include <cmath>

namespace design {

void fillDefaultScores(std::int16_t zval[8][8])
{
    // A fixed table, irregular rows included (5 zones end in 10, 8 zones fall to 1).
    static constexpr std::int16_t defaults[8][8] = {
        {100},
        {100, 50},
        {100, 75, 50},
        {100, 75, 50, 25},
        {100, 80, 60, 40, 10},
        {100, 80, 60, 40, 20, 10},
        {100, 80, 60, 40, 20, 10, 5},
        {100, 50, 25, 20, 15, 10, 5, 1},
    };
    for (int n = 0; n < 8; ++n)
        for (int k = 0; k < 8; ++k)
            zval[n][k] = defaults[n][k];
}

void fillZoneColors(std::uint32_t zcolor[11])
{
    static constexpr std::uint32_t colors[11] = {
        0x0000FF, // red, the bullseye
        0x606060, // dark grey
        0xFFFFFF, // white
        0xFFFF00, // cyan
        0x00FFFF, // yellow
        0x00FF00, // green
        0xFF0000, // blue
        0xFF00FF, // magenta
        0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
    };
    for (int i = 0; i < 11; ++i)
        zcolor[i] = colors[i];
}

int ringHatch(float u)
{
    return int(std::floor(4.0f * u)) + 2;
}

void fillZoneFills(std::int16_t zfill[11], int h)
{
    // Straight lines go with the straight cross, diagonals with the diagonal cross.
    zfill[0] = (h == 4 || h == 5) ? 7 : 6;
    for (int i = 1; i < 11; ++i)
        zfill[i] = std::int16_t(h);
}

} // namespace design
