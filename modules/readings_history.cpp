/*
 * Turns each user action into an undo step by comparing a fresh capture of the session's readings
 * with the last recorded snapshot. ReadingsHistory keeps those steps in a deque with a cursor over
 * it. Undo and redo both go through the recorder's restore, so the next record() compares against
 * the readings just put in place.
 */
#include "modules/readings_history.h"

namespace plenova {

ReadingsRecorder::ReadingsRecorder(Calculator& calc)
    : calc_(calc), recorded_(std::make_shared<const Readings>(captureReadings(calc))) {}

std::optional<ReadingsStep> ReadingsRecorder::record(std::string name) {
    // Equal readings make no step. Otherwise the new snapshot becomes this step's after and the
    // next step's before, so neighbouring steps share it.
    auto now = std::make_shared<const Readings>(captureReadings(calc_));
    if (*now == *recorded_) {
        return std::nullopt;
    }
    ReadingsStep step{std::move(name), recorded_, now};
    recorded_ = std::move(now);
    return step;
}

void ReadingsRecorder::reset() {
    recorded_ = std::make_shared<const Readings>(captureReadings(calc_));
}

void ReadingsRecorder::restore(const ReadingsSnapshot& readings) {
    // Taken first: should applying throw, the next action is measured from these readings
    // and not from the state left half-way.
    recorded_ = readings;
    applyReadingsChanges(calc_, *readings);
}

void ReadingsHistory::record(std::string name) {
    std::optional<ReadingsStep> step = recorder_.record(std::move(name));
    if (!step) {
        return;
    }
    // Cutting back to next_ drops every step that could have been redone before the new step goes
    // on.
    steps_.resize(next_);
    steps_.push_back(std::move(*step));
    // Past kUndoSteps the oldest step goes, and next_ then points at the end.
    if (steps_.size() > kUndoSteps) {
        steps_.pop_front();
    }
    next_ = steps_.size();
}

bool ReadingsHistory::undo() {
    if (next_ == 0) {
        return false;
    }
    --next_;
    recorder_.restore(steps_[next_].before);
    return true;
}

bool ReadingsHistory::redo() {
    if (next_ == steps_.size()) {
        return false;
    }
    recorder_.restore(steps_[next_].after);
    ++next_;
    return true;
}

}  // namespace plenova
