// The Comfort page: its texts through the driver against the independent working
// (tests/working/comfort_page_figures.py), typed readings and their messages, the room air
// following Mixing, undo, readings files of every version, and the values export's rows.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/fpenv.h"
#include "driver_session.h"
#include "modules/calculator.h"
#include "modules/readings.h"
#include "modules/readings_history.h"
#include "modules/readings_json.h"
#include "modules/typed_slider.h"

namespace plenova {
namespace {

using testing::DriverCase;
using testing::DriverRun;
using testing::runDriver;

// The page's eleven labels and four sliders after a script, each case worked out independently.
const std::vector<DriverCase> kComfortCases = {
#include "comfort_page_rows.inc"
};

class ComfortPage : public ::testing::TestWithParam<DriverCase> {};

TEST_P(ComfortPage, ShowsTheWorkedTexts) {
    testing::expectDriverCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, ComfortPage, ::testing::ValuesIn(kComfortCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The driver's `chart`: after the legend, the comfort zone's rows at the chart's pressure (a
// row wholly above saturation left out) and the room's PMV and PPD.
struct ChartCase {
    const char* name;
    const char* script;
    std::vector<std::string> lines;
};

const std::vector<ChartCase> kChartCases = {
#include "comfort_chart_rows.inc"
};

void PrintTo(const ChartCase& c, std::ostream* os) {
    *os << c.name;
}

class ComfortChart : public ::testing::TestWithParam<ChartCase> {};

TEST_P(ComfortChart, PrintsTheZoneAndTheRoom) {
    const DriverRun run = runDriver(GetParam().script);
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    std::vector<std::string> comfort;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("Comfort", 0) == 0) {
            comfort.push_back(line);
        }
    }
    EXPECT_EQ(comfort, GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Cases, ComfortChart, ::testing::ValuesIn(kChartCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A reading the page refuses, and what its editor says: a temperature names the mean radiant
// temperatures the offset reaches from this air, a K reading the offset's own range.
struct RefusedReading {
    const char* name;
    bool ip;
    const char* slider;
    const char* text;
    const char* message;
};

const RefusedReading kRefused[] = {
    {"RadiantTooWarm", false, "ScrollBarComfortRadiant", "40 \u00B0C",
     "At 25.5 \u00B0C: 15.5 to 35.5 \u00B0C"},
    {"RadiantTooCoolInFahrenheit", false, "ScrollBarComfortRadiant", "59 \u00B0F",
     "At 25.5 \u00B0C: 15.5 to 35.5 \u00B0C"},
    {"RadiantOffsetTooLarge", false, "ScrollBarComfortRadiant", "+10.1 K",
     "Out of range: \u221210.0 to 10.0 K"},
    {"RadiantNotATemperature", false, "ScrollBarComfortRadiant", "25 met",
     "Not a reading: 15.5 to 35.5 \u00B0C"},
    {"RadiantEmpty", false, "ScrollBarComfortRadiant", " ", "Type a reading: 15.5 to 35.5 \u00B0C"},
    {"RadiantTooWarmIp", true, "ScrollBarComfortRadiant", "96",
     "At 77.9 \u00B0F: 59.9 to 95.9 \u00B0F"},
    {"AirSpeedTooFast", false, "ScrollBarComfortAirSpeed", "1.01 m/s",
     "Out of range: 0.00 to 1.00 m/s"},
    {"AirSpeedTooFastIp", true, "ScrollBarComfortAirSpeed", "197", "Out of range: 0 to 196 fpm"},
    {"AirSpeedInKelvin", false, "ScrollBarComfortAirSpeed", "1 K",
     "Not a reading: 0.00 to 1.00 m/s"},
    {"ActivityTooHigh", false, "ScrollBarComfortMet", "4.1 met", "Out of range: 0.8 to 4.0 met"},
    {"ActivityTooLow", true, "ScrollBarComfortMet", "0.7", "Out of range: 0.8 to 4.0 met"},
    {"ClothingTooMuch", false, "ScrollBarComfortClo", "2.01 clo", "Out of range: 0.00 to 2.00 clo"},
};

void PrintTo(const RefusedReading& c, std::ostream* os) {
    *os << c.name;
}

class ComfortRefused : public ::testing::TestWithParam<RefusedReading> {};

TEST_P(ComfortRefused, ChangesNothingAndNamesTheRange) {
    const RefusedReading& c = GetParam();
    setArithmeticEnvironment();
    Calculator calc;
    calc.FormCreate(c.ip ? UnitSystem::IP : UnitSystem::SI);
    const Slider& slider = *calc.findSlider(c.slider);
    const SliderTyping reading = readTypedSlider(calc, slider, c.text, '.');
    EXPECT_NE(reading.problem, ReadingProblem::None);
    EXPECT_EQ(reading.message, c.message);
    // The driver refuses it the same way, with the line's number.
    const DriverRun run =
        runDriver(std::string(c.ip ? "units ip\n" : "") + "type " + c.slider + " " + c.text + "\n");
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.err,
              "line " + std::string(c.ip ? "2" : "1") + ": " + c.slider + ": " + c.message + "\n");
}

INSTANTIATE_TEST_SUITE_P(Readings, ComfortRefused, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

std::map<std::string, std::string> texts(Calculator& calc) {
    std::map<std::string, std::string> all;
    for (const Label* label : calc.valueLabels()) {
        all[label->name()] = label->text();
    }
    return all;
}

bool onComfortPage(const std::string& name) {
    return name.rfind("LabelComfort", 0) == 0;
}

// A Mixing move renews the room air the page judges; a comfort move changes no other page.
TEST(ComfortRoomAir, FollowsMixingAndTouchesNoOtherPage) {
    setArithmeticEnvironment();
    Calculator calc;
    calc.FormCreate();
    calc.mixing.ScrollBarMARAdb.setPosition(380);
    EXPECT_EQ(calc.comfort.LabelComfortAirDb.text(), calc.mixing.LabelMARAdb.text());
    EXPECT_EQ(calc.comfort.LabelComfortAirRh.text(), calc.mixing.LabelMARArh.text());
    EXPECT_EQ(calc.comfort.LabelComfortRadiant.text(), "28.0 \u00B0C");

    for (Slider* slider : calc.comfort.sliders()) {
        const auto before = texts(calc);
        slider->setPosition(slider->position() + 3);
        const auto after = texts(calc);
        for (const auto& [name, text] : before) {
            if (!onComfortPage(name)) {
                EXPECT_EQ(after.at(name), text) << slider->name() << " changed " << name;
            }
        }
        EXPECT_NE(after, before) << slider->name() << " changed nothing";
    }
}

// Each comfort move is one step: undone one by one, every text comes back; redone, again.
TEST(ComfortUndo, WalksBackAndForthOverComfortMoves) {
    setArithmeticEnvironment();
    Calculator calc;
    calc.FormCreate();
    ReadingsHistory history(calc);
    std::vector<std::map<std::string, std::string>> seen{texts(calc)};
    const std::vector<std::pair<Slider*, int>> moves{
        {&calc.comfort.ScrollBarComfortRadiant, -42}, {&calc.comfort.ScrollBarComfortAirSpeed, 65},
        {&calc.comfort.ScrollBarComfortMet, 23},      {&calc.comfort.ScrollBarComfortClo, 120},
        {&calc.mixing.ScrollBarMARAdb, 300},  // the room air under the comfort readings
        {&calc.comfort.ScrollBarComfortRadiant, 77},
    };
    for (const auto& [slider, position] : moves) {
        slider->setPosition(position);
        history.record(slider->name());
        seen.push_back(texts(calc));
    }
    ASSERT_EQ(history.undoCount(), moves.size());
    for (std::size_t i = moves.size(); i > 0; --i) {
        ASSERT_TRUE(history.undo());
        EXPECT_EQ(texts(calc), seen[i - 1]) << "after undoing move " << i;
    }
    EXPECT_FALSE(history.undo());
    for (std::size_t i = 1; i <= moves.size(); ++i) {
        ASSERT_TRUE(history.redo());
        EXPECT_EQ(texts(calc), seen[i]) << "after redoing move " << i;
    }
}

// A readings text as an earlier version wrote it: the comfort sliders' lines out, the last
// slider's comma with them, the version set (and, for version 1, no units).
std::string earlierVersion(std::string text, int version) {
    for (auto at = text.find("\"ScrollBarComfort"); at != std::string::npos;
         at = text.find("\"ScrollBarComfort")) {
        const auto start = text.rfind('\n', at) + 1;
        text.erase(start, text.find('\n', at) + 1 - start);
    }
    text.erase(text.find(",\n  },"), 1);
    const std::string three = "\"version\": 3";
    text.replace(text.find(three), three.size(), "\"version\": " + std::to_string(version));
    if (version == 1) {
        const auto units = text.find("  \"units\"");
        text.erase(units, text.find('\n', units) + 1 - units);
    }
    return text;
}

struct FileCase {
    const char* name;
    int version;
    UnitSystem units;
};

void PrintTo(const FileCase& c, std::ostream* os) {
    *os << c.name;
}

class ComfortReadingsFile : public ::testing::TestWithParam<FileCase> {};

// Version 3 keeps the four positions; versions 1 and 2 open with the start readings of the
// page, on the grid of the file's units, whatever the session had.
TEST_P(ComfortReadingsFile, OpensWithTheComfortReadingsItKeeps) {
    const FileCase& c = GetParam();
    setArithmeticEnvironment();
    Calculator saved;
    saved.FormCreate(c.units);
    saved.mixing.ScrollBarMARAdb.setPosition(c.units == UnitSystem::IP ? 800 : 300);
    saved.comfort.ScrollBarComfortRadiant.setPosition(-57);
    saved.comfort.ScrollBarComfortAirSpeed.setPosition(c.units == UnitSystem::IP ? 150 : 73);
    saved.comfort.ScrollBarComfortMet.setPosition(31);
    saved.comfort.ScrollBarComfortClo.setPosition(133);
    std::string text = readingsToJson(saved, captureReadings(saved));
    if (c.version < 3) {
        text = earlierVersion(text, c.version);
        ASSERT_EQ(text.find("Comfort"), std::string::npos);
    }

    Calculator opened;
    opened.FormCreate();
    opened.comfort.ScrollBarComfortMet.setPosition(9);  // the session's own, to be replaced
    const ReadingsParse parse = readingsFromJson(opened, text);
    ASSERT_TRUE(parse.readings) << parse.problem;
    applyReadings(opened, *parse.readings);
    if (c.version == 3) {
        EXPECT_EQ(texts(opened), texts(saved));
        EXPECT_TRUE(captureReadings(opened) == captureReadings(saved));
        return;
    }
    // What a fresh program in the file's units shows at the file's other readings.
    Calculator fresh;
    fresh.FormCreate(c.units);
    const Readings expected = [&] {
        Readings r = captureReadings(saved);
        for (const Slider* slider : fresh.comfort.sliders()) {
            r.positions[slider->name()] = slider->position();
        }
        return r;
    }();
    EXPECT_TRUE(captureReadings(opened) == expected);
    EXPECT_EQ(opened.comfort.LabelComfortMet.text(), "1.1 met");
    EXPECT_EQ(opened.comfort.LabelComfortClo.text(), "0.50 clo");
    EXPECT_EQ(opened.comfort.LabelComfortAirSpeed.text(),
              c.units == UnitSystem::IP ? "20 fpm" : "0.10 m/s");
    // No offset: the walls at the saved return air's 20.0 °C (80.0 °F).
    EXPECT_EQ(opened.comfort.LabelComfortRadiant.text(),
              c.units == UnitSystem::IP ? "80.0 \u00B0F" : "20.0 \u00B0C");
}

INSTANTIATE_TEST_SUITE_P(Versions, ComfortReadingsFile,
                         ::testing::Values(FileCase{"Version3", 3, UnitSystem::SI},
                                           FileCase{"Version3Ip", 3, UnitSystem::IP},
                                           FileCase{"Version2", 2, UnitSystem::SI},
                                           FileCase{"Version2Ip", 2, UnitSystem::IP},
                                           FileCase{"Version1", 1, UnitSystem::SI}),
                         [](const auto& info) { return std::string(info.param.name); });

// The strict reader: a comfort reading missing, out of range, or in a file of a version that
// has none.
struct BadComfortFile {
    const char* name;
    std::string (*mutate)(std::string);
    const char* problem;
};

std::string setPosition(std::string text, const std::string& slider, const std::string& value) {
    const std::string head = "\"" + slider + "\": ";
    const auto start = text.find(head) + head.size();
    return text.replace(start, text.find_first_of(",\n", start) - start, value);
}

const BadComfortFile kBadFiles[] = {
    {"ClothingMissing",
     [](std::string text) {
         const auto at = text.find("    \"ScrollBarComfortClo\"");
         text.erase(at, text.find('\n', at) + 1 - at);
         text.erase(text.rfind(',', at), 1);
         return text;
     },
     "the reading of Comfort, clothing is missing (ScrollBarComfortClo)"},
    {"ActivityAboveRange",
     [](std::string text) { return setPosition(text, "ScrollBarComfortMet", "41"); },
     "Comfort, activity: 4.1 met is outside 0.8 to 4.0 met (ScrollBarComfortMet)"},
    {"OffsetBelowRange",
     [](std::string text) { return setPosition(text, "ScrollBarComfortRadiant", "-101"); },
     "Comfort, mean radiant temperature offset: \u221210.1 K is outside \u221210.0 to 10.0 K "
     "(ScrollBarComfortRadiant)"},
    {"AirSpeedAsText",
     [](std::string text) { return setPosition(text, "ScrollBarComfortAirSpeed", "\"10\""); },
     "the entry \"ScrollBarComfortAirSpeed\" should be a whole number but is a text"},
    {"ComfortInVersion2", [](std::string text) { return setPosition(text, "version", "2"); },
     "it is of version 2 but holds the reading \"ScrollBarComfortRadiant\", which only "
     "version 3 has"},
};

void PrintTo(const BadComfortFile& c, std::ostream* os) {
    *os << c.name;
}

class ComfortBadFile : public ::testing::TestWithParam<BadComfortFile> {};

TEST_P(ComfortBadFile, IsRefusedWithItsProblem) {
    setArithmeticEnvironment();
    Calculator calc;
    calc.FormCreate();
    const std::string good = readingsToJson(calc, captureReadings(calc));
    const std::string text = GetParam().mutate(good);
    ASSERT_NE(text, good);
    const ReadingsParse parse = readingsFromJson(calc, text);
    EXPECT_FALSE(parse.readings);
    EXPECT_EQ(parse.problem, GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(Files, ComfortBadFile, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// Export Values: the page's labels after Heating's, in screen order, with caption, value and
// unit; the report title stays last.
TEST(ComfortValues, TheExportListsThePageInScreenOrder) {
    const std::string file = ::testing::TempDir() + "plenova comfort values.csv";
    std::remove(file.c_str());
    const DriverRun run = runDriver("set ScrollBarComfortRadiant -15\nexport " + file + "\n",
                                    "--decimal-separator ,");
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::remove(file.c_str());
    const std::string csv = bytes.str();
    const std::string rows =
        "\"Comfort\",\"Room Air (Mixing Return Air)\",\"Dry Bulb\",\"25,5 \u00B0C\",\"25.5\","
        "\"\u00B0C\"\r\n"
        "\"Comfort\",\"Room Air (Mixing Return Air)\",\"RH\",\"49.4 %\",\"49.4\",\"%\"\r\n"
        "\"Comfort\",\"People And Room\",\"Mean Radiant Temperature\",\"24,0 \u00B0C\","
        "\"24.0\",\"\u00B0C\"\r\n"
        "\"Comfort\",\"People And Room\",\"Air Speed\",\"0,10 m/s\",\"0.10\",\"m/s\"\r\n"
        "\"Comfort\",\"People And Room\",\"Activity\",\"1,1 met\",\"1.1\",\"met\"\r\n"
        "\"Comfort\",\"People And Room\",\"Clothing\",\"0,50 clo\",\"0.50\",\"clo\"\r\n"
        "\"Comfort\",\"Comfort Results\",\"Operative Temperature\",\"24.8 \u00B0C\",\"24.8\","
        "\"\u00B0C\"\r\n"
        "\"Comfort\",\"Comfort Results\",\"PMV\",\"-0.21\",\"-0.21\",\"\"\r\n"
        "\"Comfort\",\"Comfort Results\",\"PPD\",\"6 %\",\"6\",\"%\"\r\n"
        "\"Comfort\",\"Comfort Results\",\"ISO 7730 Category\",\"B\",\"\",\"B\"\r\n"
        "\"Comfort\",\"Comfort Results\",\"Verdict\",\"Comfortable (ASHRAE 55: PMV \u22120.5 to "
        "+0.5)\",\"\",\"Comfortable (ASHRAE 55: PMV \u22120.5 to +0.5)\"\r\n"
        "\"Print\",\"\",\"Page Title\",\"Plenova Results\",\"\",\"\"\r\n";
    ASSERT_GE(csv.size(), rows.size());
    EXPECT_EQ(csv.substr(csv.size() - rows.size()), rows) << csv;
    // Right after the Heating page's last row.
    const std::string before = csv.substr(0, csv.size() - rows.size());
    EXPECT_EQ(before.rfind("\r\n\"Heating\","), before.rfind("\r\n", before.size() - 3)) << csv;
}

}  // namespace
}  // namespace plenova
