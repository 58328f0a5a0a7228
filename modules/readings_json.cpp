/*
 * Writes and reads the readings file as JSON with nlohmann's ordered_json. Writing lists the
 * calculator's sliders in its own order, beside fixed top entries. Reading is strict: parse
 * refuses damaged text and duplicate keys, then readingsOf checks format, version, units and each
 * entry's type while it fills a Readings. readingsFromJson then runs checkReadings on the result.
 * Every problem found on the way ends the reading as an Unreadable carrying a sentence for a
 * technician, which becomes a ReadingsParse with no readings.
 */
#include "modules/readings_json.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

namespace plenova {

namespace {

using Json = nlohmann::ordered_json;

// What a problem found while reading ends the reading with.
struct Unreadable {
    // The sentence readingsFromJson hands back as the parse's problem.
    std::string problem;
};

std::string quoted(const std::string& name) {
    return "\"" + name + "\"";
}

// The parser keeps only one of two equal keys: the callback sees every key first.
class DuplicateKeys {
  public:
    // The parser calls this for every event. open_ holds one key set per object still open, so
    // keys in nested objects are counted apart. Returning true keeps every parsed value.
    bool operator()(int /*depth*/, Json::parse_event_t event, Json& parsed) {
        switch (event) {
            case Json::parse_event_t::object_start:
                open_.emplace_back();
                break;
            case Json::parse_event_t::object_end:
                open_.pop_back();
                break;
            case Json::parse_event_t::key:
                // insert's second is false when this object already had the key. For {"a":1,"a":2}
                // it records "a"; only the first duplicate found is kept.
                if (!open_.back().insert(parsed.get<std::string>()).second && first_.empty()) {
                    first_ = parsed.get<std::string>();
                }
                break;
            default:
                break;
        }
        return true;
    }
    const std::string& first() const { return first_; }

  private:
    std::vector<std::set<std::string>> open_;  // the keys of each object being read
    std::string first_;
};

std::string where(std::string_view text, std::size_t byte) {
    const std::size_t end = std::min(byte, text.size());
    const auto line = 1 + std::count(text.begin(), text.begin() + end, '\n');
    return "line " + std::to_string(line);
}

// The serializer refuses a text that is not UTF-8, wherever in the file the bad byte stands.
bool isUtf8(std::string_view text) {
    try {
        // Dumping a string with invalid UTF-8 throws type_error under the library's default error
        // handling; only whether it throws matters.
        static_cast<void>(Json(std::string(text)).dump());
        return true;
    } catch (const Json::type_error&) {
        return false;
    }
}

Json parse(std::string_view text) {
    DuplicateKeys duplicates;
    Json document;
    try {
        document = Json::parse(text.begin(), text.end(), std::ref(duplicates));
    } catch (const Json::parse_error& error) {
        // An error at or past the last byte means the text stopped before the document closed, as
        // with an empty or cut-off file.
        if (error.byte >= text.size()) {
            throw Unreadable{"the file ends too early: it is incomplete"};
        }
        // An error elsewhere is blamed on the encoding only when the whole text fails the UTF-8
        // test, else on the JSON itself.
        if (!isUtf8(text)) {
            throw Unreadable{"its text is damaged: it is not UTF-8 text (" +
                             where(text, error.byte) + ")"};
        }
        throw Unreadable{"its text is damaged: it is not a JSON document (" +
                         where(text, error.byte) + ")"};
    } catch (const Json::out_of_range&) {
        throw Unreadable{"it holds a number too large for any reading"};
    }
    // Checked only after a successful parse, so damaged text is reported before a repeated key.
    if (!duplicates.first().empty()) {
        throw Unreadable{"the entry " + quoted(duplicates.first()) + " appears twice"};
    }
    return document;
}

const char* typeWords(const Json& value) {
    if (value.is_string()) {
        return "a text";
    }
    // Tested before the general number test, so 1.5 reads as a number with decimals and 2 as a
    // number.
    if (value.is_number_float()) {
        return "a number with decimals";
    }
    if (value.is_number()) {
        return "a number";
    }
    if (value.is_object()) {
        return "a group of entries";
    }
    if (value.is_array()) {
        return "a list";
    }
    if (value.is_boolean()) {
        return "true or false";
    }
    return "empty (null)";
}

Unreadable wrongType(const std::string& key, const char* expected, const Json& value) {
    return {"the entry " + quoted(key) + " should be " + expected + " but is " + typeWords(value)};
}

// An object's entries, each key exactly once, and no other key.
void expectKeys(const Json& object, const std::vector<std::string>& keys) {
    // Unknown entries are reported before missing ones: the object's own order first, then the
    // expected list's.
    for (const auto& [key, value] : object.items()) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
            throw Unreadable{"it holds an unknown entry " + quoted(key)};
        }
    }
    for (const std::string& key : keys) {
        if (!object.contains(key)) {
            throw Unreadable{"the entry " + quoted(key) + " is missing"};
        }
    }
}

const Json& objectAt(const Json& object, const std::string& key) {
    const Json& value = object.at(key);
    if (!value.is_object()) {
        throw wrongType(key, "a group of entries", value);
    }
    return value;
}

long long wholeNumberAt(const Json& object, const std::string& key) {
    const Json& value = object.at(key);
    // Floats, texts and the rest are refused. An unsigned value above the long long range stops at
    // its largest value, e.g. 2^64-1 becomes 9223372036854775807.
    if (value.is_number_unsigned()) {
        // Beyond every range; the range check names it.
        return static_cast<long long>(std::min<std::uint64_t>(
            value.get<std::uint64_t>(), std::numeric_limits<long long>::max()));
    }
    if (value.is_number_integer()) {
        return value.get<long long>();
    }
    throw wrongType(key, "a whole number", value);
}

double numberAt(const Json& object, const std::string& key) {
    const Json& value = object.at(key);
    // Whole numbers pass too and come back as doubles, so a duty written as 10 reads as 10.0.
    if (!value.is_number()) {
        throw wrongType(key, "a number", value);
    }
    return value.get<double>();
}

std::string textAt(const Json& object, const std::string& key) {
    const Json& value = object.at(key);
    if (!value.is_string()) {
        throw wrongType(key, "a text", value);
    }
    return value.get<std::string>();
}

// The top entries of version 1: those of kTopKeys without "units".
const std::vector<std::string> kFirstVersionKeys{
    "format", "version", "sliders", "reportTitle", "reheatCoolingDuties", "MAMAwb"};
const std::vector<std::string> kTopKeys{
    "format", "version", "units", "sliders", "reportTitle", "reheatCoolingDuties", "MAMAwb"};

// A first-version file has no units: it was saved in SI.
constexpr int kFirstVersion = 1;
// The first version with the Comfort page's sliders.
constexpr int kComfortVersion = 3;

const std::vector<std::string>& comfortSliderNames() {
    // Builds a throwaway Calculator once, on the first call, and keeps its comfort sliders' names
    // for the rest of the run.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        Calculator designed;
        for (const Slider* slider : designed.comfort.sliders()) {
            all.push_back(slider->name());
        }
        return all;
    }();
    return names;
}

const char* unitsName(UnitSystem units) {
    return units == UnitSystem::IP ? "ip" : "si";
}
const std::vector<std::string> kDutyKeys{"Sload", "Lload"};

Readings readingsOf(const Json& document) {
    const char* notOurs = "it is not a Kelvaro Plenova readings file";
    // A "format" that is not this exact text, including one that is not a text at all, compares
    // unequal, and the file is refused as not a readings file.
    if (!document.is_object() || !document.contains("format") ||
        document.at("format") != kReadingsFormat) {
        throw Unreadable{notOurs};
    }
    if (!document.contains("version")) {
        throw Unreadable{"the entry \"version\" is missing"};
    }
    // The version must be a whole number: 2.0 is refused as a number with decimals.
    const long long version = wholeNumberAt(document, "version");
    // A file of version 4 gets "it is of version 4, and this program reads versions 1 to 3 only".
    if (version < kFirstVersion || version > kReadingsVersion) {
        throw Unreadable{"it is of version " + std::to_string(version) +
                         ", and this program reads versions " + std::to_string(kFirstVersion) +
                         " to " + std::to_string(kReadingsVersion) + " only"};
    }
    if (version == kFirstVersion && document.contains("units")) {
        // Not an unknown entry to whoever reads the message: a later version's, in a file
        // whose version says otherwise.
        throw Unreadable{
            "it is of version 1 but holds the entry \"units\", which only version 2 has"};
    }
    expectKeys(document, version == kFirstVersion ? kFirstVersionKeys : kTopKeys);

    Readings readings;
    // Only from version 2 on; a version 1 file keeps the default SI.
    if (version != kFirstVersion) {
        const std::string units = textAt(document, "units");
        if (units == unitsName(UnitSystem::SI)) {
            readings.units = UnitSystem::SI;
        } else if (units == unitsName(UnitSystem::IP)) {
            readings.units = UnitSystem::IP;
        } else {
            throw Unreadable{"the entry \"units\" is " + quoted(units) +
                             ", and this program reads \"si\" and \"ip\" only"};
        }
    }
    const Json& sliders = objectAt(document, "sliders");
    // Before version 3, a comfort slider's name is refused as not belonging to the file's version.
    // It is not left for checkReadings to name as an unknown slider.
    if (version < kComfortVersion) {
        for (const std::string& name : comfortSliderNames()) {
            if (sliders.contains(name)) {
                throw Unreadable{"it is of version " + std::to_string(version) +
                                 " but holds the reading " + quoted(name) +
                                 ", which only version 3 has"};
            }
        }
    }
    for (const auto& [name, value] : sliders.items()) {
        // Out-of-int values are clamped so the range check can name them, e.g. 3000000000 becomes
        // 2147483647.
        const long long position = wholeNumberAt(sliders, name);
        // Far outside every range; checkReadings names the range.
        readings.positions[name] = static_cast<int>(std::clamp<long long>(
            position, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
    readings.title = textAt(document, "reportTitle");
    const Json& duties = objectAt(document, "reheatCoolingDuties");
    // The duties group is as strict as the top: exactly Sload and Lload.
    expectKeys(duties, kDutyKeys);
    readings.reheatDuties.Sload = numberAt(duties, "Sload");
    readings.reheatDuties.Lload = numberAt(duties, "Lload");
    readings.mixedWetBulb = numberAt(document, "MAMAwb");
    // Done after the units are read, because the start positions depend on the grid of the
    // readings' units.
    if (version < kComfortVersion) {
        putComfortAtStart(readings);
    }
    return readings;
}

}  // namespace

// Writes each slider the calculator lists, in that order, and looks up its position with map::at.
// The readings must hold every listed slider; names the calculator does not list are not written.
// The file always gets the current version and a "units" entry.
std::string readingsToJson(Calculator& calc, const Readings& readings) {
    Json sliders = Json::object();
    for (const Slider* slider : calc.sliders()) {
        sliders[slider->name()] = readings.positions.at(slider->name());
    }
    Json document = {
        {"format", kReadingsFormat},
        {"version", kReadingsVersion},
        {"units", unitsName(readings.units)},
        {"sliders", sliders},
        {"reportTitle", readings.title},
        {"reheatCoolingDuties",
         {{"Sload", readings.reheatDuties.Sload}, {"Lload", readings.reheatDuties.Lload}}},
        {"MAMAwb", readings.mixedWetBulb},
    };
    // Indented by two spaces, with a closing newline.
    return document.dump(2) + "\n";
}

ReadingsParse readingsFromJson(Calculator& calc, std::string_view text) {
    try {
        // A well-formed file can still fail checkReadings. Its problem is returned the same way as
        // a parse problem.
        Readings readings = readingsOf(parse(text));
        if (std::string problem = checkReadings(calc, readings); !problem.empty()) {
            return {std::nullopt, problem};
        }
        return {std::move(readings), {}};
    } catch (const Unreadable& unreadable) {
        return {std::nullopt, unreadable.problem};
    } catch (const Json::exception&) {
        // Every case the parser knows is named above; this one says at least what matters.
        return {std::nullopt, "its text is damaged"};
    }
}

}  // namespace plenova
