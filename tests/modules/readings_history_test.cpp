// Undo and redo as snapshots of the readings: random sessions walked back to their start and
// forward again, every step compared with what the session showed at that moment; what is
// no step; the length of the history; and the driver's `undo` and `redo`.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "calculator_state.h"
#include "core/fpenv.h"
#include "driver_session.h"
#include "modules/calculator.h"
#include "modules/readings_history.h"
#include "random_user.h"

namespace plenova {
namespace {

using testing::DriverRun;
using testing::RandomUser;
using testing::runDriver;
using testing::visibleState;

// Everything the user sees, with the report as the Print page shows it (filled when the page
// is made current).
std::map<std::string, std::string> seen(Calculator& calc) {
    calc.PageControlChange();
    return visibleState(calc);
}

// A random user who now and then also edits the report title.
std::string act(Calculator& calc, RandomUser& user) {
    if (user.pick(10) == 0) {
        const std::string title = user.pick(2) == 0 ? "" : "AHU " + std::to_string(user.pick(4));
        calc.EditQRtitle.setText(title);
        return "title " + title;
    }
    return user.act();
}

class RandomUndo : public ::testing::TestWithParam<std::uint64_t> {
  protected:
    void SetUp() override {
        setArithmeticEnvironment();
        calc.FormCreate();
    }
    Calculator calc;
};

// Every step undone shows exactly what the session showed before it; redone, what it showed
// after it; an action that made no step changed nothing the user sees.
TEST_P(RandomUndo, UndoWalksBackToEveryStateAndRedoForward) {
    ReadingsHistory history(calc);
    RandomUser user(calc, GetParam());
    std::vector<std::map<std::string, std::string>> states{seen(calc)};
    std::vector<std::string> names{"start"};
    for (int i = 0; i < 400; ++i) {
        const std::string name = act(calc, user);
        history.record(name);
        if (history.undoCount() == states.size()) {
            states.push_back(seen(calc));
            names.push_back(name);
        } else {
            ASSERT_EQ(history.undoCount(), states.size() - 1);
            ASSERT_EQ(seen(calc), states.back()) << "no step for a change: " << name;
        }
    }
    ASSERT_GT(states.size(), 200u);
    for (std::size_t k = states.size() - 1; k-- > 0;) {
        ASSERT_TRUE(history.undo());
        ASSERT_EQ(seen(calc), states[k]) << "undo of step " << k + 1 << " (" << names[k + 1] << ")";
    }
    EXPECT_FALSE(history.undo());
    EXPECT_EQ(seen(calc), states.front());
    for (std::size_t k = 1; k < states.size(); ++k) {
        ASSERT_TRUE(history.redo());
        ASSERT_EQ(seen(calc), states[k]) << "redo of step " << k << " (" << names[k] << ")";
    }
    EXPECT_FALSE(history.redo());
    EXPECT_EQ(seen(calc), states.back());
}

// What a restored session does next is what the session did: the same later actions give
// the same texts as in a session that was never undone.
TEST_P(RandomUndo, LaterActionsAfterUndoAndRedoAreThoseOfTheSession) {
    Calculator straight;
    straight.FormCreate();
    ReadingsHistory history(calc);
    RandomUser user(calc, GetParam());
    RandomUser same(straight, GetParam());
    std::mt19937_64 backwards(GetParam());  // how far back each round goes
    for (int round = 0; round < 20; ++round) {
        for (int i = 0; i < 20; ++i) {
            history.record(act(calc, user));
            act(straight, same);
        }
        const std::size_t back =
            std::uniform_int_distribution<std::size_t>(0, history.undoCount())(backwards);
        for (std::size_t k = 0; k < back; ++k) {
            ASSERT_TRUE(history.undo());
        }
        for (std::size_t k = 0; k < back; ++k) {
            ASSERT_TRUE(history.redo());
        }
        ASSERT_EQ(seen(calc), seen(straight)) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomUndo, ::testing::Values(1u, 2u, 3u, 4u),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

// The texts that differ between two sessions, "NAME: here | there", one a line.
std::string differences(const std::map<std::string, std::string>& here,
                        const std::map<std::string, std::string>& there) {
    std::string text;
    for (const auto& [name, mine] : here) {
        const auto found = there.find(name);
        const std::string theirs = found == there.end() ? "(none)" : found->second;
        if (theirs != mine) {
            text += "\n  " + name + ": " + mine + " | " + theirs;
        }
    }
    return text;
}

// A random user who also edits the title and now and then switches the units.
std::string actOrSwitch(Calculator& calc, RandomUser& user) {
    if (user.pick(40) == 0) {
        calc.switchUnits(calc.units() == UnitSystem::SI ? UnitSystem::IP : UnitSystem::SI);
        return "switch units";
    }
    return act(calc, user);
}

class PartialRestore : public ::testing::TestWithParam<std::uint64_t> {};

// Two sessions driven alike, every undo and redo done both ways: by the history, which
// applies only what differs, and by applying the whole readings as Open does. Every text,
// every position, the report as the restore left it and the kept values come out the same.
TEST_P(PartialRestore, EveryUndoAndRedoGivesTheTextsOfAFullRestore) {
    setArithmeticEnvironment();
    Calculator partial;
    Calculator full;
    partial.FormCreate();
    full.FormCreate();
    int recalculations = 0;
    partial.setRecalculationObserver([&](const char*) { ++recalculations; });
    ReadingsHistory history(partial);
    RandomUser user(partial, GetParam());
    RandomUser same(full, GetParam());
    std::mt19937_64 walk(GetParam() * 7919);
    std::vector<Readings> states{captureReadings(full)};
    std::size_t at = 0;
    int restores = 0;
    int lighter = 0;  // restores that recomputed fewer than all five recalculations
    std::string last = "start";
    for (int i = 0; i < 1500; ++i) {
        const auto roll = std::uniform_int_distribution<int>(0, 9)(walk);
        if (roll < 3 && at > 0) {
            recalculations = 0;
            ASSERT_TRUE(history.undo());
            applyReadings(full, states[--at]);
            last = "undo";
        } else if (roll < 4 && at + 1 < states.size()) {
            recalculations = 0;
            ASSERT_TRUE(history.redo());
            applyReadings(full, states[++at]);
            last = "redo";
        } else {
            last = actOrSwitch(partial, user);
            ASSERT_EQ(actOrSwitch(full, same), last);
            history.record(last);
            if (captureReadings(full) != states[at]) {
                states.resize(at + 1);
                states.push_back(captureReadings(full));
                ++at;
            }
            ASSERT_EQ(history.undoCount(), at) << "after " << last;
            continue;
        }
        ++restores;
        lighter += recalculations < 5 ? 1 : 0;
        ASSERT_EQ(differences(testing::visibleState(partial), testing::visibleState(full)), "")
            << last << " at step " << at << ", action " << i;
        ASSERT_TRUE(captureReadings(partial) == captureReadings(full)) << last << ", action " << i;
    }
    EXPECT_GT(restores, 300);
    EXPECT_GT(lighter, restores / 2);
}

INSTANTIATE_TEST_SUITE_P(Seeds, PartialRestore, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

// The undo of an import recomputes the page the import moved and nothing else.
TEST(PartialRestore, UndoOfAnImportRecomputesOnlyTheCoolingPage) {
    setArithmeticEnvironment();
    Calculator calc;
    calc.FormCreate();
    calc.mixing.ScrollBarMApercent.setPosition(50);  // the mixed air is not the return air
    ReadingsHistory history(calc);
    calc.cooling.Button1Click();
    history.record("Import Mixing Results");
    std::vector<std::string> ran;
    calc.setRecalculationObserver([&](const char* name) { ran.emplace_back(name); });
    ASSERT_TRUE(history.undo());
    EXPECT_EQ(ran, (std::vector<std::string>{"RAcalcs", "SAcalcs", "VolumeCalc"}));
    ran.clear();
    calc.EditQRtitle.setText("AHU 9");
    history.record("Page Title");
    ASSERT_TRUE(history.undo());
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(calc.report.QRLabelPageTitle.text(), "Plenova Results");
}

// One action that moves a heating slider away and back renews the reheat figures from the
// cooling page as it stands, with every heating position as it was: its undo brings back the
// figures of the duties before it (0.763 kW latent, SHF 0.75, with the supply dry bulb moved
// to 10.0 °C after the start), although no heating position differs.
TEST(PartialRestore, UndoOfRenewedReheatFiguresRecomputesTheHeatingPage) {
    setArithmeticEnvironment();
    Calculator calc;
    calc.FormCreate();
    ReadingsHistory history(calc);
    calc.cooling.SAdbScrollBar.setPosition(100);
    history.record("supply dry bulb");
    Slider& supply = calc.heating.ScrollBarHeatSupplyAirDryBulb;
    const int at = supply.position();
    supply.setPosition(at + 1);
    supply.setPosition(at);
    history.record("supply air there and back");
    ASSERT_EQ(calc.heating.LabelReHeatLatent.text(), "1.368 kW");
    ASSERT_TRUE(history.undo());
    EXPECT_EQ(calc.heating.LabelReHeatLatent.text(), "0.763 kW");
    EXPECT_EQ(calc.heating.LabelReHeatSHF.text(), "0.75");
}

// The same for the mixed wet bulb kept through a negative mixed humidity (-5.4 °C dry bulb,
// -9.8 °C wet bulb): a wet bulb moved up to the dry bulb and back finds a wet bulb of its
// own; undone, the kept one is back, which the import reads.
TEST(PartialRestore, UndoBringsBackAKeptMixedWetBulbWithNoPositionMoved) {
    setArithmeticEnvironment();
    Calculator calc;
    calc.FormCreate();
    calc.mixing.ScrollBarMARAwb.setPosition(2);
    calc.mixing.ScrollBarMARAdb.setPosition(46);
    ASSERT_LT(calc.mixing.MAMArh, 0);
    const double kept = calc.mixing.MAMAwb;
    ReadingsHistory history(calc);
    calc.mixing.ScrollBarMARAwb.setPosition(46);
    calc.mixing.ScrollBarMARAwb.setPosition(2);
    history.record("wet bulb there and back");
    ASSERT_NE(calc.mixing.MAMAwb, kept);
    ASSERT_TRUE(history.undo());
    EXPECT_EQ(calc.mixing.MAMAwb, kept);
}

// A handler stopped by an error leaves its page half-written. A redo to readings whose
// positions are those it stopped at then recomputes every page, as a full restore does.
TEST(PartialRestore, AfterAHandlerStoppedOnAnErrorEveryPageIsRecomputed) {
    setArithmeticEnvironment();
    Calculator calc;
    calc.FormCreate();
    ReadingsHistory history(calc);
    calc.cooling.RAdbScrollBar.setPosition(300);
    history.record("return-air dry bulb");
    const auto moved = seen(calc);
    ASSERT_TRUE(history.undo());
    calc.setRecalculationObserver([](const char* name) {
        if (std::string(name) == "RAcalcs") {
            throw std::runtime_error("stopped");
        }
    });
    EXPECT_THROW(calc.cooling.RAdbScrollBar.setPosition(300), std::runtime_error);
    calc.setRecalculationObserver(nullptr);
    ASSERT_NE(calc.cooling.RAdbLabel.text(), moved.at("RAdbLabel"));  // half-written
    ASSERT_TRUE(history.redo());
    EXPECT_EQ(differences(seen(calc), moved), "");
}

struct NoStepCase {
    const char* name;
    void (*action)(Calculator&);
};

void PrintTo(const NoStepCase& c, std::ostream* os) {
    *os << c.name;
}

class NoStep : public ::testing::TestWithParam<NoStepCase> {};

TEST_P(NoStep, AnActionThatChangesNothingIsNoStep) {
    setArithmeticEnvironment();
    Calculator calc;
    calc.FormCreate();
    ReadingsHistory history(calc);
    calc.mixing.ScrollBarMAOAdb.setPosition(600);
    calc.cooling.Button1Click();
    history.record("outdoor air and import");
    ASSERT_EQ(history.undoCount(), 1u);
    GetParam().action(calc);
    history.record(GetParam().name);
    EXPECT_EQ(history.undoCount(), 1u);
    EXPECT_EQ(history.redoCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, NoStep,
    ::testing::Values(
        NoStepCase{"SliderSetToItsPosition",
                   [](Calculator& c) {
                       c.cooling.RAdbScrollBar.setPosition(c.cooling.RAdbScrollBar.position());
                   }},
        NoStepCase{"SliderPastItsEnd",
                   [](Calculator& c) {
                       c.altitude.mAltScrollBar.setPosition(c.altitude.mAltScrollBar.min());
                       c.altitude.mAltScrollBar.setPosition(-100000);
                   }},
        NoStepCase{"ImportOfWhatIsThereAlready", [](Calculator& c) { c.cooling.Button1Click(); }},
        NoStepCase{"PageChange", [](Calculator& c) { c.PageControlChange(); }},
        NoStepCase{"SameTitle", [](Calculator& c) { c.EditQRtitle.setText(c.EditQRtitle.text()); }},
        NoStepCase{"MoveAndBackInOneAction",
                   [](Calculator& c) {
                       const int at = c.mixing.ScrollBarMApercent.position();
                       c.mixing.ScrollBarMApercent.setPosition(at + 7);
                       c.mixing.ScrollBarMApercent.setPosition(at);
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// The history keeps the last kUndoSteps steps; the oldest go.
TEST(ReadingsHistory, KeepsTheLastThousandSteps) {
    setArithmeticEnvironment();
    Calculator calc;
    calc.FormCreate();
    ReadingsHistory history(calc);
    std::map<std::string, std::string> afterTwoHundred;
    for (int i = 1; i <= 1200; ++i) {
        calc.mixing.ScrollBarMApercent.setPosition(i % 2 == 0 ? 10 : 90);
        calc.EditQRtitle.setText("step " + std::to_string(i));
        history.record("step");
        if (i == 200) {
            afterTwoHundred = seen(calc);
        }
    }
    EXPECT_EQ(kUndoSteps, 1000u);
    EXPECT_EQ(history.undoCount(), 1000u);
    while (history.undo()) {
    }
    EXPECT_EQ(seen(calc), afterTwoHundred);
    EXPECT_EQ(history.redoCount(), 1000u);
}

// Each driver script with undo and redo leaves what the same script without the undone
// commands leaves.
struct DriverUndoCase {
    const char* name;
    const char* script;
    const char* sameAs;
};

void PrintTo(const DriverUndoCase& c, std::ostream* os) {
    *os << c.name;
}

class DriverUndo : public ::testing::TestWithParam<DriverUndoCase> {};

TEST_P(DriverUndo, UndoneCommandsAreAsIfNeverGiven) {
    const DriverRun run = runDriver(GetParam().script);
    const DriverRun same = runDriver(GetParam().sameAs);
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    ASSERT_EQ(same.exitStatus, 0) << same.err;
    EXPECT_EQ(run.err, "");
    ASSERT_FALSE(run.out.empty());
    EXPECT_EQ(run.out, same.out);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, DriverUndo,
    ::testing::Values(
        DriverUndoCase{
            "UndoOfAnImportWithItsCascades",
            "set ScrollBarMAOAdb 600\nset SAdbScrollBar 500\nclick Button1\nundo\ndump\n",
            "set ScrollBarMAOAdb 600\nset SAdbScrollBar 500\ndump\n"},
        DriverUndoCase{"UndoThenRedo",
                       "set mAltScrollBar 2000\nclick Button1\nclick Button2\nundo\nundo\nredo\n"
                       "redo\ndump\n",
                       "set mAltScrollBar 2000\nclick Button1\nclick Button2\ndump\n"},
        DriverUndoCase{"NothingToUndoOrRedo", "undo\nredo\ndump\nundo\nredo\nchart\n",
                       "dump\nchart\n"},
        DriverUndoCase{"ACommandThatChangesNothingIsNoStep",
                       "set RAdbScrollBar 300\nset RAdbScrollBar 300\ndump\nundo\ndump\n",
                       "set RAdbScrollBar 300\ndump\nset RAdbScrollBar 255\ndump\n"},
        DriverUndoCase{"ATypedReadingIsOneStep",
                       "type ScrollBarMARAwb 0.5\nundo\ndump\nredo\ndump\n",
                       "dump\ntype ScrollBarMARAwb 0.5\ndump\n"},
        DriverUndoCase{"ANewCommandDropsTheRedoSteps",
                       "set RAdbScrollBar 300\nundo\nset SAdbScrollBar 100\nredo\ndump\n",
                       "set SAdbScrollBar 100\ndump\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Undo of `open` brings back the session before it; redo, the file's readings again.
TEST(DriverHistory, UndoOfOpenBringsBackTheSessionBeforeIt) {
    const std::string file = ::testing::TempDir() + "undo_of_open.plenova";
    const std::string saved = "set mAltScrollBar 1500\nclick Button1\n";
    const std::string changed = "set ScrollBarMApercent 80\nset RAwbScrollBar 100\n";
    const std::string session = saved + "save " + file + "\n" + changed + "open " + file + "\n";
    const auto out = [](const std::string& script) {
        const DriverRun run = runDriver(script);
        EXPECT_EQ(run.exitStatus, 0) << run.err;
        EXPECT_EQ(run.err, "");
        return run.out;
    };
    const std::string atSave = out(saved + "dump\n");
    const std::string beforeOpen = out(saved + changed + "dump\n");
    ASSERT_NE(atSave, beforeOpen);
    EXPECT_EQ(out(session + "dump\n"), atSave);
    EXPECT_EQ(out(session + "undo\ndump\n"), beforeOpen);
    EXPECT_EQ(out(session + "undo\nredo\ndump\n"), atSave);
    EXPECT_EQ(out(session + "undo\nundo\nundo\nundo\nundo\ndump\n"), out("dump\n"));
    std::remove(file.c_str());
}

}  // namespace
}  // namespace plenova
