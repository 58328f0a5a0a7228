// The two unit systems and the exact factors between them. Every factor is a definition
// (the foot, the pound, the US gallon, the international-table Btu), written as a long double.
#pragma once

namespace plenova {

enum class UnitSystem { SI, IP };

namespace units {

inline constexpr long double kFootInMetres = 0.3048L;
inline constexpr long double kCubicFootInCubicMetres = 0.028316846592L;
inline constexpr long double kPoundInKilograms = 0.45359237L;
inline constexpr long double kPsiInKilopascals = 6.894757293168L;
inline constexpr long double kUsGallonInLitres = 3.785411784L;
inline constexpr long double kBtuPerPoundInKilojoulesPerKilogram = 2.326L;
inline constexpr long double kBtuPerHourInOneWatt = 3.412141633L;
inline constexpr long double kGrainsInOnePound = 7000;

inline long double fahrenheitFromCelsius(long double celsius) {
    return celsius * 1.8L + 32;
}

inline long double celsiusFromFahrenheit(long double fahrenheit) {
    return (fahrenheit - 32) / 1.8L;
}

}  // namespace units

}  // namespace plenova
