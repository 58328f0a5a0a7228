// Shared by the file tests: a folder of their own, files written into it, and the full state
// of a calculator (what it shows and what its readings file would keep).
#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <string>

#include "calculator_state.h"
#include "modules/readings.h"
#include "modules/readings_json.h"

namespace plenova::testing {

inline QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        return {};
    }
    return path;
}

inline QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A change made to a good readings text, to make a bad one.
using Mutation = std::function<std::string(std::string)>;

// Replaces the value of the first entry `key` (up to the end of its line or a comma).
inline Mutation setEntry(const std::string& key, const std::string& value) {
    return [key, value](std::string text) {
        const std::string head = "\"" + key + "\": ";
        const auto at = text.find(head);
        if (at == std::string::npos) {
            return std::string("entry not found: ") + key;
        }
        const auto start = at + head.size();
        const auto end = text.find_first_of(",\n", start);
        return text.replace(start, end - start, value);
    };
}

inline Mutation replaceText(const std::string& from, const std::string& to) {
    return [from, to](std::string text) {
        const auto at = text.find(from);
        return at == std::string::npos ? std::string("text not found: ") + from
                                       : text.replace(at, from.size(), to);
    };
}

inline Mutation removeLineOf(const std::string& key) {
    return [key](std::string text) {
        const auto at = text.find("\"" + key + "\"");
        const auto start = text.rfind('\n', at) + 1;
        return text.erase(start, text.find('\n', at) + 1 - start);
    };
}

// A readings text as a program before the Comfort page wrote it: without the page's four
// sliders (the version is set apart).
inline Mutation withoutComfortReadings() {
    return [](std::string text) {
        for (auto at = text.find("\"ScrollBarComfort"); at != std::string::npos;
             at = text.find("\"ScrollBarComfort")) {
            const auto start = text.rfind('\n', at) + 1;
            text.erase(start, text.find('\n', at) + 1 - start);
        }
        // The last slider left has no comma after it.
        const auto last = text.find(",\n  },");
        return last == std::string::npos ? std::string("sliders not found") : text.erase(last, 1);
    };
}

// The visible texts and positions, and the readings text with the kept states.
struct FullState {
    std::map<std::string, std::string> visible;
    std::string readings;
    bool operator==(const FullState&) const = default;
};

inline FullState fullState(Calculator& calc) {
    return {visibleState(calc), readingsToJson(calc, captureReadings(calc))};
}

// A session away from the start on every page, with kept states of its own.
inline void moveAwayFromStart(Calculator& calc, int shift) {
    calc.altitude.ScrollBarHeatMetersAltitude.setPosition(300 + shift);
    calc.mixing.ScrollBarMApercent.setPosition(30 + shift);
    calc.cooling.Button1Click();
    calc.heating.Button2Click();
    calc.cooling.SAdbScrollBar.setPosition(100 + shift);  // the reheat duties go stale
    calc.EditQRtitle.setText("AHU " + std::to_string(shift));
    calc.PageControlChange();
}

}  // namespace plenova::testing
