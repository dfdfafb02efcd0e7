#pragma once
// The three ways the window turns numbers into text and back. The numbers the user sets live
// as text in the controls, so every reader of them goes through readNumber.

#include <QString>

namespace design {

// The digits behind a sign position: a blank for zero and positive numbers, "-" otherwise
// (" 5", "-5").
QString signedNumberText(int value);

// The digits alone, with a minus sign only for negative numbers ("5", "-5").
QString plainNumberText(int value);

// Skips leading blanks and reads the longest leading decimal number (sign, digits, fraction,
// exponent); text that does not start with one reads as 0 (" 12 zones" gives 12, "x1" 0).
double readNumber(const QString &text);

} // namespace design
