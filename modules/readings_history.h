// Undo history as snapshots of a unit's readings. A step is the readings before a user's
// action and after it; undoing it applies the earlier readings as Open applies a file, which
// brings back every text exactly, recomputing only the pages whose readings differ. Neighbouring steps share their snapshot, so a step costs
// one snapshot. The window keeps its steps on a QUndoStack; the driver keeps them here.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "modules/readings.h"

namespace plenova {

using ReadingsSnapshot = std::shared_ptr<const Readings>;

// The most steps a history keeps; the oldest go first.
inline constexpr std::size_t kUndoSteps = 1000;

struct ReadingsStep {
    std::string name;  // what the user did: "Import Mixing Results"
    ReadingsSnapshot before;
    ReadingsSnapshot after;
};

// Watches a session between the user's actions: each action ends with record(), which tells
// whether it changed anything.
class ReadingsRecorder {
  public:
    // Takes the session as it stands as the recorded state.
    explicit ReadingsRecorder(Calculator& calc);

    // The step the action just ended made, or nothing when the readings are those recorded
    // (a move back to where it started, an import that carries what is there already).
    std::optional<ReadingsStep> record(std::string name);

    // Takes the session as it stands as the recorded state, as a step of no one's.
    void reset();

    // Puts a snapshot in place (undo, redo) and takes it as the recorded state.
    void restore(const ReadingsSnapshot& readings);

    // The readings after the last recorded action.
    const ReadingsSnapshot& recorded() const { return recorded_; }

  private:
    Calculator& calc_;
    ReadingsSnapshot recorded_;
};

// A plain undo history for a session without a window: one step per action that changed
// something, at most kUndoSteps.
class ReadingsHistory {
  public:
    explicit ReadingsHistory(Calculator& calc) : recorder_(calc) {}

    // Ends an action: a change becomes a step, and the steps that could be redone go.
    void record(std::string name);
    // Each returns false, changing nothing, when there is no step to undo or redo.
    bool undo();
    bool redo();

    std::size_t undoCount() const { return next_; }
    std::size_t redoCount() const { return steps_.size() - next_; }

  private:
    ReadingsRecorder recorder_;
    std::deque<ReadingsStep> steps_;
    std::size_t next_ = 0;  // steps_[0, next_) can be undone, the rest redone
};

}  // namespace plenova
