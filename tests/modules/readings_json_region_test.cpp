// A readings file's text in a region that writes a decimal comma: the running program has the
// region's C locale, and a duty written or read through it would turn 2.754 into "2,754" (a
// file no other region reads) or read "2.754" as 2. The text and the numbers read back must be
// the same in every region, bit for bit.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "core/fpenv.h"
#include "modules/calculator.h"
#include "modules/readings.h"
#include "modules/readings_json.h"

namespace plenova {
namespace {

class ReadingsJsonInARegion : public ::testing::Test {
  protected:
    void SetUp() override { setArithmeticEnvironment(); }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(ReadingsJsonInARegion, TextAndNumbersAreTheSameUnderACommaLocale) {
    Calculator calc;
    calc.FormCreate();
    Readings readings = captureReadings(calc);
    // Duties and a wet bulb that need every digit of a double.
    readings.reheatDuties.Sload = 2.7540000000000004;
    readings.reheatDuties.Lload = 0.1 + 0.2;
    readings.mixedWetBulb = 18.300000000000001;
    const std::string inC = readingsToJson(calc, readings);

    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
        << "de_DE.UTF-8 is not generated on this machine (scripts/install-deps does it)";
    const std::string inGerman = readingsToJson(calc, readings);
    EXPECT_EQ(inGerman, inC);
    EXPECT_NE(inC.find("0.30000000000000004"), std::string::npos) << inC;

    const ReadingsParse parsed = readingsFromJson(calc, inC);
    ASSERT_TRUE(parsed.readings.has_value()) << parsed.problem;
    EXPECT_EQ(parsed.readings->reheatDuties.Sload, 2.7540000000000004);
    EXPECT_EQ(parsed.readings->reheatDuties.Lload, 0.1 + 0.2);
    EXPECT_EQ(parsed.readings->mixedWetBulb, 18.300000000000001);
    EXPECT_EQ(parsed.readings->positions, readings.positions);
}

}  // namespace
}  // namespace plenova
