// A value label's text as a screen reader says it: the placeholders of a missing result in
// words, everything else as shown.
#include "modules/spoken_value.h"

#include <gtest/gtest.h>

#include <string>

namespace plenova {
namespace {

struct SpokenCase {
    const char* name;
    const char* shown;
    const char* spoken;
};

class SpokenValueTest : public ::testing::TestWithParam<SpokenCase> {};

TEST_P(SpokenValueTest, SaysThePlaceholdersInWords) {
    EXPECT_EQ(spokenValue(GetParam().shown), GetParam().spoken);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SpokenValueTest,
    ::testing::Values(SpokenCase{"MixingDewPoint", "~ \u00B0C", "no dew point"},
                      SpokenCase{"MixingDewPointIp", "~ \u00B0F", "no dew point"},
                      SpokenCase{"NoResult", "~", "not defined"},
                      SpokenCase{"Figure", "49.3 %", "49.3 %"},
                      SpokenCase{"CommaFigure", "25,5 \u00B0C", "25,5 \u00B0C"},
                      SpokenCase{"TildeInsideText", "~ kW", "~ kW"}, SpokenCase{"Empty", "", ""}),
    [](const ::testing::TestParamInfo<SpokenCase>& info) { return info.param.name; });

}  // namespace
}  // namespace plenova
