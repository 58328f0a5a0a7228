// The number at the front of a typed reading, every digit kept, and exact signs of what is
// worked out from it. A typed value is judged against range ends and halfway points between
// positions that may lie in another unit, where a half step has no finite decimal form (half
// a tenth of a degree Fahrenheit in Celsius never ends): no digit is dropped and no binary
// fraction is involved.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plenova {

__extension__ typedef __int128 Int128;

// (-1)^negative x digits / 10^decimals, the digits as typed less the leading zeros and the
// fraction's trailing ones (zero has no digits).
struct TypedNumber {
    bool negative = false;
    std::string digits;
    int decimals = 0;

    bool isZero() const { return digits.empty(); }
    // How many digits stand before the separator (0 for a value below 1).
    int wholeDigits() const;
};

// Reads an optional sign ('+', '-' or the minus sign U+2212), with the direction marks
// (U+200E, U+200F, U+061C) a right-to-left region writes before or after it, then digits with
// at most one decimal separator (a full stop or `separator`), from the front of `text`, which
// keeps what follows: the unit. None when there is no digit.
std::optional<TypedNumber> readTypedNumber(std::string_view& text, char separator);

// The exact sign (-1, 0 or 1) of  multiplier x number + addend.
int exactSign(const TypedNumber& number, Int128 multiplier, Int128 addend);

// The number to the nearest extended value (a tie to the even one): beyond the format's
// range, an infinity of the number's sign, and zero for a number too small for it.
long double nearestExtended(const TypedNumber& number);

}  // namespace plenova
