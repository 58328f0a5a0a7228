/*
 * Reads a typed number into an exact decimal form (a sign, the significant digits and how many of
 * them are decimals), then works with it in two ways. exactSign gives the exact sign of value ×
 * multiplier + addend. It tries 128-bit integers first and falls back to the growable Natural when
 * a product might not fit. nearestExtended rounds the value once to long double through
 * std::from_chars. readTypedNumber advances the caller's view past the number, so the caller can
 * read a unit from what is left.
 */
#include "modules/typed_number.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace plenova {

namespace {

constexpr std::string_view kMinusSign = "\u2212";
// The direction marks a right-to-left region writes around a number's sign: he_IL, ur_PK and
// the Arabic regions of the Maghreb write -5.5 as U+200E then '-', with Latin digits.
constexpr std::string_view kDirectionMarks[] = {"\u200E", "\u200F", "\u061C"};

void skipDirectionMarks(std::string_view& text) {
    for (bool more = true; more;) {
        more = false;
        for (const std::string_view mark : kDirectionMarks) {
            if (text.substr(0, mark.size()) == mark) {
                text.remove_prefix(mark.size());
                more = true;
            }
        }
    }
}

// __extension__ keeps pedantic GCC and Clang builds from warning about the 128-bit integer type.
__extension__ typedef unsigned __int128 UInt128;

UInt128 magnitude(Int128 value) {
    // The value is converted before it is negated: unsigned negation wraps modulo 2^128, so even
    // the most negative value gives its true magnitude.
    return value < 0 ? -static_cast<UInt128>(value) : static_cast<UInt128>(value);
}

// A whole number of any size, as far as exact signs need one: built up by products, shifts
// and sums of non-negative parts, then compared.
class Natural {
  public:
    // Splits the value into 32-bit limbs, lowest first. A zero gives no limbs at all, which is
    // what isZero tests.
    explicit Natural(UInt128 value = 0) {
        for (; value != 0; value >>= 32) {
            limbs_.push_back(static_cast<std::uint32_t>(value));
        }
    }

    static Natural ofDigits(std::string_view digits) {
        Natural n;
        // Nine digits at a time: 10^9 fits a limb.
        std::size_t first = digits.size() % 9 == 0 ? 9 : digits.size() % 9;
        for (std::size_t at = 0; at < digits.size(); at += first, first = 9) {
            std::uint32_t chunk = 0;
            std::uint32_t scale = 1;
            for (const char c : digits.substr(at, first)) {
                chunk = chunk * 10 + static_cast<std::uint32_t>(c - '0');
                scale *= 10;
            }
            n.multiply(scale);
            n.add(Natural(chunk));
        }
        return n;
    }

    bool isZero() const { return limbs_.empty(); }

    void multiply(UInt128 factor) {
        // multiplySmall takes only 64 bits, so the factor is split into high × 2^64 + low. The
        // high part is worked out on a copy before this value is overwritten.
        if (factor >> 64 != 0) {
            Natural high = *this;
            high.multiplySmall(static_cast<std::uint64_t>(factor >> 64));
            high.shiftLeft(64);
            multiplySmall(static_cast<std::uint64_t>(factor));
            add(high);
            return;
        }
        multiplySmall(static_cast<std::uint64_t>(factor));
    }

    void multiplyByPowerOfTen(int exponent) {
        constexpr std::uint64_t kTenToNineteen = 10000000000000000000ULL;
        // 10^19 is the largest power of ten below 2^64. An exponent of 40 multiplies by 10^19
        // twice and then by 10^2.
        for (; exponent >= 19; exponent -= 19) {
            multiplySmall(kTenToNineteen);
        }
        std::uint64_t rest = 1;
        for (; exponent > 0; --exponent) {
            rest *= 10;
        }
        multiplySmall(rest);
    }

    void shiftLeft(int bits) {
        if (isZero() || bits == 0) {
            return;
        }
        // The bits within a limb are shifted first, then whole zero limbs are inserted at the low
        // end. shiftLeft(64) only inserts two zero limbs. A zero value returns early, which keeps
        // the top limb non-zero.
        const int whole = bits / 32;
        const int part = bits % 32;
        if (part != 0) {
            std::uint32_t carry = 0;
            for (std::uint32_t& limb : limbs_) {
                const std::uint32_t next = limb >> (32 - part);
                limb = (limb << part) | carry;
                carry = next;
            }
            if (carry != 0) {
                limbs_.push_back(carry);
            }
        }
        limbs_.insert(limbs_.begin(), static_cast<std::size_t>(whole), 0);
    }

    void add(const Natural& other) {
        if (limbs_.size() < other.limbs_.size()) {
            limbs_.resize(other.limbs_.size(), 0);
        }
        // Two 32-bit limbs plus a carry always fit in 64 bits.
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            carry += limbs_[i];
            if (i < other.limbs_.size()) {
                carry += other.limbs_[i];
            }
            limbs_[i] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        if (carry != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(carry));
        }
    }

    // Returns -1, 0 or 1. Counting limbs first is only valid because no value has a zero top limb,
    // so more limbs means a larger number.
    friend int compare(const Natural& a, const Natural& b) {
        if (a.limbs_.size() != b.limbs_.size()) {
            return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
        }
        for (std::size_t i = a.limbs_.size(); i-- > 0;) {
            if (a.limbs_[i] != b.limbs_[i]) {
                return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
            }
        }
        return 0;
    }

  private:
    void multiplySmall(std::uint64_t factor) {
        // Clearing on a zero factor keeps the no-zero-top-limb rule. Otherwise a 32-bit limb times
        // a 64-bit factor plus the carry fits in 128 bits.
        if (factor == 0) {
            limbs_.clear();
            return;
        }
        UInt128 carry = 0;
        for (std::uint32_t& limb : limbs_) {
            carry += static_cast<UInt128>(limb) * factor;
            limb = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        for (; carry != 0; carry >>= 32) {
            limbs_.push_back(static_cast<std::uint32_t>(carry));
        }
    }

    std::vector<std::uint32_t> limbs_;  // least significant first, no zero limb at the top
};

// The sign from exact whole numbers alone, where every product fits 128 bits: the usual
// case of a reading typed with a few digits.
std::optional<int> signInWholeNumbers(const TypedNumber& number, Int128 multiplier, Int128 addend) {
    // With at most 18 digits and 18 decimals, both the digit value and 10^decimals stay below
    // 10^18. Only the products and the sum need the overflow checks that follow.
    if (number.digits.size() > 18 || number.decimals > 18) {
        return std::nullopt;
    }
    Int128 digits = 0;
    for (const char c : number.digits) {
        digits = digits * 10 + (c - '0');
    }
    Int128 power = 1;
    for (int i = 0; i < number.decimals; ++i) {
        power *= 10;
    }
    Int128 product = 0;
    Int128 scaledAddend = 0;
    Int128 sum = 0;
    if (__builtin_mul_overflow(digits, multiplier, &product) ||
        __builtin_mul_overflow(addend, power, &scaledAddend) ||
        __builtin_add_overflow(number.negative ? -product : product, scaledAddend, &sum)) {
        return std::nullopt;
    }
    // Both sides were scaled by the positive 10^decimals, so the sign of the sum is the sign of
    // value × multiplier + addend.
    return sum > 0 ? 1 : sum < 0 ? -1 : 0;
}

}  // namespace

// Digits "123" with 1 decimal (12.3) give 2. With 5 decimals (0.00123) the count would be
// negative, so it gives 0.
int TypedNumber::wholeDigits() const {
    const int whole = static_cast<int>(digits.size()) - decimals;
    return whole > 0 ? whole : 0;
}

// Reads direction marks, one sign (the Unicode minus, '-' or '+'), direction marks again, then
// digits with at most one point (a full stop or the regional separator). It stops at the first
// other character. For "−12,50 °C" with ',' this gives negative, digits "125" and 1 decimal, and
// leaves " °C".
std::optional<TypedNumber> readTypedNumber(std::string_view& text, char separator) {
    std::string_view rest = text;
    TypedNumber number;
    skipDirectionMarks(rest);
    if (rest.substr(0, kMinusSign.size()) == kMinusSign) {
        number.negative = true;
        rest.remove_prefix(kMinusSign.size());
    } else if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
        number.negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    skipDirectionMarks(rest);
    bool anyDigit = false;
    bool inFraction = false;
    while (!rest.empty()) {
        const char c = rest.front();
        if (c >= '0' && c <= '9') {
            anyDigit = true;
            // Leading zeros of the whole part are skipped. Zeros after the point are kept because
            // they fix the place: "0.05" first stores "05" with 2 decimals.
            if (!number.digits.empty() || c != '0' || inFraction) {
                number.digits += c;
                number.decimals += inFraction ? 1 : 0;
            }
        } else if (!inFraction && (c == '.' || c == separator)) {
            inFraction = true;
        } else {
            break;
        }
        rest.remove_prefix(1);
    }
    // A sign or a point alone is not a number. "0" counts, even though it stores no digit.
    if (!anyDigit) {
        return std::nullopt;
    }
    // Trailing zeros of the fraction are dropped: "2.50" becomes digits "25" with 1 decimal.
    while (number.decimals > 0 && number.digits.back() == '0') {
        number.digits.pop_back();
        --number.decimals;
    }
    const auto significant = number.digits.find_first_not_of('0');
    // If every digit is a zero ("0.0"), the result is the canonical zero: no digits and no
    // decimals. Otherwise leading zeros go, so "05" with 2 decimals becomes "5".
    if (significant == std::string::npos) {
        number.digits.clear();
        number.decimals = 0;
    } else {
        number.digits.erase(0, significant);
    }
    // The caller's view moves only on success; a failed read leaves it where it was.
    text = rest;
    return number;
}

int exactSign(const TypedNumber& number, Int128 multiplier, Int128 addend) {
    if (const std::optional<int> sign = signInWholeNumbers(number, multiplier, addend)) {
        return *sign;
    }
    // Both sides times 10^decimals.
    Natural typed = Natural::ofDigits(number.digits);
    typed.multiply(magnitude(multiplier));
    Natural constant(magnitude(addend));
    constant.multiplyByPowerOfTen(number.decimals);
    // The typed part's sign is the number's sign flipped by a negative multiplier. When both parts
    // have the same sign, their magnitudes add, and the total is zero only if both parts are zero.
    const bool typedNegative = number.negative != (multiplier < 0);
    const bool constantNegative = addend < 0;
    if (typedNegative == constantNegative) {
        typed.add(constant);
        return typed.isZero() ? 0 : typedNegative ? -1 : 1;
    }
    // An order of 1 means the typed part outweighs the constant, so the result takes its sign. For
    // example, −5 × 2 against +7 gives order 1 and the sign −1.
    const int order = compare(typed, constant);  // which part outweighs the other
    return typedNegative ? -order : order;
}

long double nearestExtended(const TypedNumber& number) {
    // A zero returns positive zero, whatever its sign.
    if (number.isZero()) {
        return 0;
    }
    std::string text = number.digits;
    const auto decimals = static_cast<std::size_t>(number.decimals);
    // When the decimals cover every digit, zeros are padded in front. Digits "5" with 2 decimals
    // become "005" and then "0.05", while "125" with 1 decimal becomes "12.5".
    if (decimals >= text.size()) {
        text.insert(0, decimals - text.size() + 1, '0');
    }
    text.insert(text.size() - decimals, 1, '.');
    long double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // On an out-of-range result from_chars leaves the value unset. With whole digits the magnitude
    // overflowed and becomes infinity; without any it underflowed and becomes zero.
    if (error == std::errc::result_out_of_range) {
        value = number.wholeDigits() > 0 ? HUGE_VALL : 0;
    }
    // The text carries no sign, so the sign is applied after parsing.
    return number.negative ? -value : value;
}

}  // namespace plenova
