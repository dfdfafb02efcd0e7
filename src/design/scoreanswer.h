#pragma once
// What the zone value editor makes of the text the user typed into its dialog.

#include <QString>

#include <cstdint>
#include <optional>

namespace design {

// The score to store for an answer, or nothing when the answer is refused.
// The whole text, blanks around it aside, must be one number as the user's locale writes it
// or in the C form ("12,7" and "12.7" in a German locale); it must be at least 0 and below
// 10000, and its fractional part is dropped (12.7 gives 12). Letters, digits followed by
// letters, and numbers out of range are refused. The empty answer means Cancel and is the
// caller's to handle before this.
std::optional<std::int16_t> acceptedScore(const QString &answer);

} // namespace design
