// Readings files keep their units: a session saved in IP opens in IP with every reading and
// text as it was, a file of version 1 opens in SI, and a file whose units or IP positions are
// wrong is refused whole, in the words of its units.
#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>
#include <string>

#include "core/fpenv.h"
#include "files/readings_file.h"
#include "files_test_support.h"

namespace plenova {
namespace {

using namespace plenova::testing;

// A session in IP away from the start on every page: an altitude, a share, both imports and a
// supply air that leaves the reheat duties stale.
void moveAwayInIp(Calculator& calc) {
    calc.switchUnits(UnitSystem::IP);
    calc.altitude.ScrollBarHeatMetersAltitude.setPosition(3281);
    calc.mixing.ScrollBarMApercent.setPosition(37);
    calc.cooling.Button1Click();
    calc.heating.Button2Click();
    calc.cooling.SAdbScrollBar.setPosition(500);
    calc.EditQRtitle.setText("AHU 7 \xE2\x80\x93 roof");
    calc.PageControlChange();
}

bool onIpGrids(Calculator& calc) {
    for (const Slider* slider : calc.sliders()) {
        const SliderGrid grid = sliderGrid(*slider, UnitSystem::IP);
        if (slider->min() != grid.min || slider->max() != grid.max) {
            return false;
        }
    }
    return true;
}

class IpReadingsFile : public ::testing::Test {
  protected:
    void SetUp() override {
        setArithmeticEnvironment();
        ASSERT_TRUE(dir.isValid());
        saved.FormCreate();
        moveAwayInIp(saved);
        good = readingsToJson(saved, captureReadings(saved));
        // The session that opens the files: in SI, away from the start.
        calc.FormCreate();
        moveAwayFromStart(calc, 3);
    }

    void expectRefused(const QString& path, const std::string& problem) {
        const FullState before = fullState(calc);
        const UnitSystem units = calc.units();
        const FileOutcome outcome = openReadingsFile(path, calc);
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.message, "The readings file \"" +
                                       QDir::toNativeSeparators(path).toStdString() +
                                       "\" cannot be opened: " + problem + ".");
        EXPECT_TRUE(fullState(calc) == before) << "the refused file changed the session";
        EXPECT_EQ(calc.units(), units);
    }

    QTemporaryDir dir;
    Calculator saved;
    Calculator calc;
    std::string good;
};

TEST_F(IpReadingsFile, ASessionSavedInIpOpensInIpAsItWas) {
    const QString path = dir.filePath("unit 7.plenova");
    ASSERT_TRUE(saveReadingsFile(path, saved).ok);
    const std::string text = readFile(path).toStdString();
    EXPECT_NE(text.find("\"version\": 3,\n  \"units\": \"ip\",\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\"mAltScrollBar\": 3281,"), std::string::npos) << text;

    const FileOutcome outcome = openReadingsFile(path, calc);
    ASSERT_TRUE(outcome.ok) << outcome.message;
    EXPECT_EQ(calc.units(), UnitSystem::IP);
    EXPECT_TRUE(onIpGrids(calc));
    EXPECT_TRUE(captureReadings(calc) == captureReadings(saved));
    EXPECT_TRUE(fullState(calc) == fullState(saved));
    EXPECT_EQ(calc.cooling.kPaLabel.text(), "13.055 psia");

    // Every later move is what it would have been in the saved session.
    for (Calculator* c : {&calc, &saved}) {
        c->heating.ScrollBarHeatSupplyAirDryBulb.setPosition(1000);
        c->cooling.RAvolScrollBar.setPosition(2000);
        c->PageControlChange();
    }
    EXPECT_TRUE(fullState(calc) == fullState(saved));
    // A switch from the opened positions takes every slider to the SI position nearest its
    // IP one: this session never switched, it has no earlier positions to go back to.
    const Readings opened = captureReadings(calc);
    calc.switchUnits(UnitSystem::SI);
    for (const Slider* slider : calc.sliders()) {
        const SliderGrid ip = sliderGrid(*slider, UnitSystem::IP);
        const SliderGrid si = sliderGrid(*slider, UnitSystem::SI);
        const long long nearest =
            nearestPosition(ip.scale, opened.positions.at(slider->name()), si.scale);
        EXPECT_EQ(slider->position(), std::clamp<long long>(nearest, si.min, si.max))
            << slider->name();
    }
    EXPECT_EQ(calc.cooling.kPaLabel.text(), "90.011kPa");
}

// A file written before the units existed: no "units", SI positions. It opens in SI whatever
// the session's units, as the same readings of version 2 in SI do.
TEST_F(IpReadingsFile, AVersion1FileOpensInSi) {
    calc.PageControlChange();
    const std::string si = readingsToJson(calc, captureReadings(calc));
    const FullState siState = fullState(calc);
    const std::string first =
        setEntry("version", "1")(removeLineOf("units")(withoutComfortReadings()(si)));
    ASSERT_EQ(first.find("units"), std::string::npos);
    const QString path = writeFile(dir, "old.plenova", QByteArray::fromStdString(first));

    ASSERT_EQ(saved.units(), UnitSystem::IP);
    const FileOutcome outcome = openReadingsFile(path, saved);
    ASSERT_TRUE(outcome.ok) << outcome.message;
    EXPECT_EQ(saved.units(), UnitSystem::SI);
    EXPECT_TRUE(fullState(saved) == siState);
    EXPECT_EQ(saved.mixing.LabelMAmAltitude.text(), "303 m");
}

struct BadIpFile {
    const char* name;
    Mutation mutate;
    std::string problem;
};

TEST_F(IpReadingsFile, BadUnitsAndIpPositionsAreRefusedWhole) {
    const std::vector<BadIpFile> bad{
        {"UnitsInCapitals", setEntry("units", "\"SI\""),
         "the entry \"units\" is \"SI\", and this program reads \"si\" and \"ip\" only"},
        {"UnitsImperial", setEntry("units", "\"imperial\""),
         "the entry \"units\" is \"imperial\", and this program reads \"si\" and \"ip\" only"},
        {"UnitsAsNumber", setEntry("units", "2"),
         "the entry \"units\" should be a text but is a number"},
        {"UnitsMissingInVersion2", removeLineOf("units"), "the entry \"units\" is missing"},
        {"UnitsInVersion1", setEntry("version", "1"),
         "it is of version 1 but holds the entry \"units\", which only version 2 has"},
        // An IP position outside its IP range reads in °F, cfm or ft.
        {"FahrenheitAboveRange", setEntry("RAdbScrollBar", "1221"),
         "Cooling, return-air dry bulb: 122.1 \u00B0F is outside 32.0 to 122.0 \u00B0F "
         "(RAdbScrollBar)"},
        {"FahrenheitBelowRange", setEntry("ScrollBarHeatSupplyAirDryBulb", "139"),
         "Heating, supply-air dry bulb: 13.9 \u00B0F is outside 14.0 to 122.0 \u00B0F "
         "(ScrollBarHeatSupplyAirDryBulb)"},
        // An SI position that the IP grid does not hold: -10.0 °C is 14 °F, position 0 is
        // 0.0 °F.
        {"SiTemperatureInAnIpFile", setEntry("ScrollBarMARAwb", "0"),
         "Mixing, return-air wet bulb: 0.0 \u00B0F is outside 14.0 to 122.0 \u00B0F "
         "(ScrollBarMARAwb)"},
        {"CfmBelowRange", setEntry("ScrollBarMAVol", "0"),
         "Mixing, mixed-air total volume: 0 cfm is outside 1 to 42377 cfm (ScrollBarMAVol)"},
        {"CfmAboveRange", setEntry("RAvolScrollBar", "42378"),
         "Cooling, return-air volume: 42378 cfm is outside 0 to 42377 cfm (RAvolScrollBar)"},
        {"SiVolumeInAnIpFile", setEntry("ScrollBarHeatRAvolume", "200000"),
         "Heating, return-air volume: 200000 cfm is outside 0 to 42377 cfm "
         "(ScrollBarHeatRAvolume)"},
        {"FeetAboveRange", setEntry("mAltScrollBar", "6562"),
         "Cooling, altitude: 6562 ft is outside 0 to 6561 ft (mAltScrollBar)"},
        {"FeetBelowRange", setEntry("ScrollBarMAmAltitude", "-1"),
         "Mixing, altitude: \u22121 ft is outside 0 to 6561 ft (ScrollBarMAmAltitude)"},
    };
    for (const char* units : {"si", "ip"}) {
        calc.switchUnits(std::string(units) == "ip" ? UnitSystem::IP : UnitSystem::SI);
        for (const BadIpFile& file : bad) {
            SCOPED_TRACE(std::string(file.name) + ", opened in " + units);
            const std::string text = file.mutate(good);
            ASSERT_NE(text, good);
            const QString path = writeFile(dir, QString::fromLatin1(file.name) + ".plenova",
                                           QByteArray::fromStdString(text));
            expectRefused(path, file.problem);
        }
    }
}

// An IP file relabelled as SI is checked on the SI grids, and named in SI units: its
// altitude of 3281 ft is taken for metres.
TEST_F(IpReadingsFile, IpPositionsUnderSiUnitsAreCheckedInSi) {
    const std::string si = setEntry("units", "\"si\"")(good);
    const QString path = writeFile(dir, "relabelled.plenova", QByteArray::fromStdString(si));
    expectRefused(path, "Mixing, altitude: 3281 m is outside 0 to 2000 m (ScrollBarMAmAltitude)");
}

}  // namespace
}  // namespace plenova
