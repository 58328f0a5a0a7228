// plenova-driver: the calculator without a window, for scripted tests. Reads one command a
// line on standard input:
//   set <SliderName> <position>   set a slider as code would (clamped; handler if changed)
//   type <SliderName> <text>      a typed reading ("23.7 °C"), as the window's editor takes it
//   type <LabelName> <text>       a relative humidity or dew point typed on its label ("55 %",
//                                 "12.3 °C"), or the return-air share on "% RA"
//   click Button1 | click Button2 press an import button
//   save FILE | open FILE         save or open a readings file, as the window's File menu
//   export FILE                   Export Values: the values CSV, as the window's File menu
//   title <text>                  the report's page title, as typed into its box
//   dump                          every value label as NAME=TEXT, then every slider as
//                                 NAME=POSITION, each group sorted by name
//   chart                         what the chart's legend shows, as NAME=TEXT lines: each
//                                 process point's dry bulb and moisture content, the ADP,
//                                 the bypass and the contact factor; then the comfort zone as
//                                 ComfortZone=X:COOL:WARM (moisture content, the dry bulbs of
//                                 PMV -0.5 and +0.5 in °C) and ComfortRoom=PMV:PPD
//   undo | redo                   undo the last command that changed the readings, or redo
//                                 the last one undone (one command is one step; with
//                                 nothing to undo or redo, nothing happens)
// Blank lines and lines starting with '#' are skipped. A bad line is reported on standard
// error with its number and ends the run with status 2. An error raised inside a handler is
// reported on standard error the way the window's error box would show it, and the run goes on;
// so is a file that cannot be saved, opened or exported, and the run then ends with status 1.
#include <algorithm>
#include <charconv>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "chart/chart_scene.h"
#include "chart/comfort_zone.h"
#include "core/fpenv.h"
#include "core/numfmt.h"
#include "files/readings_file.h"
#include "files/values_export.h"
#include "modules/calculator.h"
#include "modules/readings_history.h"
#include "modules/typed_label.h"
#include "modules/typed_reading.h"
#include "modules/typed_slider.h"
#include "ui/pages/screen_values.h"

namespace {

using plenova::Calculator;

void dump(Calculator& calculator, std::ostream& out) {
    std::vector<std::pair<std::string, std::string>> labels;
    for (const auto* label : calculator.valueLabels()) {
        labels.emplace_back(label->name(), label->text());
    }
    std::sort(labels.begin(), labels.end());
    for (const auto& [name, text] : labels) {
        out << name << '=' << text << '\n';
    }
    std::vector<std::pair<std::string, int>> sliders;
    for (const auto* slider : calculator.sliders()) {
        sliders.emplace_back(slider->name(), slider->position());
    }
    std::sort(sliders.begin(), sliders.end());
    for (const auto& [name, position] : sliders) {
        out << name << '=' << position << '\n';
    }
    out.flush();
}

// The comfort zone's rows at the chart's pressure (each edge's dry bulb in °C) and the room's
// PMV and PPD ("~" where the model does not hold).
void printComfort(const Calculator& calculator, double pressure, std::ostream& out) {
    const plenova::Comfort& comfort = calculator.comfort;
    const plenova::ComfortZoneConditions conditions{comfort.met, comfort.clo, comfort.airSpeed,
                                                    pressure};
    for (const plenova::ComfortZoneRow& row : plenova::comfortZone(conditions)) {
        out << "ComfortZone=" << plenova::fixed(row.moisture, 3) << ':'
            << plenova::fixed(row.coolDb, 2) << ':' << plenova::fixed(row.warmDb, 2) << '\n';
    }
    out << "ComfortRoom="
        << (comfort.modelHolds
                ? plenova::fixed(comfort.PMV, 2) + ":" + plenova::fixed(comfort.PPD, 0)
                : std::string("~:~"))
        << '\n';
}

bool parseInteger(const std::string& text, long long& value) {
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+') {
        ++first;
    }
    const auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() && end == last && first != last;
}

int usage() {
    std::cerr << "usage: plenova-driver [--decimal-separator C] [--units si|ip] < commands\n";
    return 2;
}

// "si" or "ip"; false for anything else.
bool parseUnits(std::string_view text, plenova::UnitSystem& units) {
    if (text == "si") {
        units = plenova::UnitSystem::SI;
        return true;
    }
    if (text == "ip") {
        units = plenova::UnitSystem::IP;
        return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    char separator = '.';
    plenova::UnitSystem units = plenova::UnitSystem::SI;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--decimal-separator") == 0 && i + 1 < argc &&
            std::strlen(argv[i + 1]) == 1) {
            separator = argv[++i][0];
        } else if (std::strcmp(argv[i], "--units") == 0 && i + 1 < argc &&
                   parseUnits(argv[i + 1], units)) {
            ++i;
        } else {
            return usage();
        }
    }

    plenova::setArithmeticEnvironment();
    Calculator calculator;
    calculator.setDecimalSeparator(separator);
    // In IP the design positions go on the IP grids, as the window does for a US region.
    calculator.FormCreate(units);
    plenova::ReadingsHistory history(calculator);

    std::string line;
    int lineNumber = 0;
    bool fileFailed = false;
    while (std::getline(std::cin, line)) {
        ++lineNumber;
        // The streams split words only; every number is read by from_chars or the typed-reading
        // parser, so no region's locale reaches them.
        std::istringstream words(line);
        std::string command;
        if (!(words >> command) || command[0] == '#') {
            continue;
        }
        std::string rest;  // a file name may hold spaces
        std::getline(words >> std::ws, rest);
        std::istringstream restWords(rest);
        std::vector<std::string> args;
        for (std::string word; restWords >> word;) {
            args.push_back(word);
        }
        auto fail = [&](const std::string& message) {
            std::cerr << "line " << lineNumber << ": " << message << '\n';
            return 2;
        };
        try {
            if (command == "set") {
                if (args.size() != 2) {
                    return fail("'set' takes a slider name and a position");
                }
                plenova::Slider* slider = calculator.findSlider(args[0]);
                if (slider == nullptr) {
                    return fail("unknown slider '" + args[0] + "'");
                }
                long long position = 0;
                if (!parseInteger(args[1], position)) {
                    return fail("position '" + args[1] + "' is not an integer");
                }
                slider->setPosition(position);
            } else if (command == "type") {
                if (args.empty()) {
                    return fail("'type' takes a slider name and a reading");
                }
                // The reading is the rest of the line after the name: "23.7 °C" has a space.
                std::istringstream again(line);
                std::string skipped;
                std::string typed;
                again >> skipped >> skipped;
                std::getline(again, typed);
                if (plenova::takesTypedReading(args[0])) {
                    const auto reading =
                        plenova::readTypedLabel(calculator, args[0], typed, separator);
                    if (reading.problem != plenova::ReadingProblem::None) {
                        return fail(args[0] + ": " + reading.message);
                    }
                    calculator.findSlider(reading.slider)->setPosition(reading.position);
                    continue;
                }
                plenova::Slider* slider = calculator.findSlider(args[0]);
                if (slider == nullptr) {
                    return fail("unknown slider '" + args[0] + "'");
                }
                const auto reading =
                    plenova::readTypedSlider(calculator, *slider, typed, separator);
                if (reading.problem != plenova::ReadingProblem::None) {
                    return fail(args[0] + ": " + reading.message);
                }
                slider->setPosition(reading.position);
            } else if (command == "click") {
                if (args.size() != 1) {
                    return fail("'click' takes a button name");
                }
                if (args[0] == "Button1") {
                    calculator.cooling.Button1Click();
                } else if (args[0] == "Button2") {
                    calculator.heating.Button2Click();
                } else {
                    return fail("unknown button '" + args[0] + "'");
                }
            } else if (command == "chart") {
                if (!args.empty()) {
                    return fail("'chart' takes no arguments");
                }
                const auto scene = plenova::chart::captureScene(calculator);
                for (const auto& [name, text] : plenova::chart::legendValues(scene)) {
                    std::cout << name << '=' << text << '\n';
                }
                printComfort(calculator, scene.pressure, std::cout);
                std::cout.flush();
            } else if (command == "save" || command == "open" || command == "export") {
                if (rest.empty()) {
                    return fail("'" + command + "' takes a file name");
                }
                const QString file = QString::fromStdString(rest);
                const plenova::FileOutcome outcome =
                    command == "save" ? plenova::saveReadingsFile(file, calculator)
                    : command == "open"
                        ? plenova::openReadingsFile(file, calculator)
                        : plenova::exportValuesFile(file, plenova::screenValues(calculator));
                if (!outcome.ok) {
                    std::cerr << "line " << lineNumber << ": " << outcome.message << '\n';
                    fileFailed = true;
                }
            } else if (command == "title") {
                // The rest of the line as it stands, spaces and all; empty clears the box.
                const auto at = line.find("title") + 5;
                calculator.EditQRtitle.setText(at < line.size() ? line.substr(at + 1) : "");
            } else if (command == "undo" || command == "redo") {
                if (!args.empty()) {
                    return fail("'" + command + "' takes no arguments");
                }
                if (command == "undo") {
                    history.undo();
                } else {
                    history.redo();
                }
            } else if (command == "units") {
                plenova::UnitSystem to = plenova::UnitSystem::SI;
                if (args.size() != 1 || !parseUnits(args[0], to)) {
                    return fail("'units' takes si or ip");
                }
                calculator.switchUnits(to);
            } else if (command == "dump") {
                if (!args.empty()) {
                    return fail("'dump' takes no arguments");
                }
                dump(calculator, std::cout);
            } else {
                return fail("unknown command '" + command + "'");
            }
        } catch (const std::exception& error) {
            // What the window's error box would say; the session goes on.
            std::cerr << "line " << lineNumber << ": " << error.what() << ".\n";
        }
        // A command that changed the readings is one step; undo, redo, dump and the others
        // change nothing.
        if (command != "undo" && command != "redo") {
            history.record(command);
        }
    }
    return fileFailed ? 1 : 0;
}
