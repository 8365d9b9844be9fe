#pragma once

#include "model/DocumentState.h"

#include <QString>

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace qv {

// The puzzle's undo history: the states it has been in, oldest first, each after the named
// edit that made it, and where the user stands among them. The first state is the one the
// document started from (a new puzzle, a file just opened).
//
// The history keeps at least `minimumSteps` edits; past that, the oldest go while the copies
// hold more than `memoryCap` bytes (a picture shared by several copies counts once).
class EditHistory {
public:
    static constexpr std::size_t kMinimumSteps = 100;
    static constexpr std::size_t kMemoryCap = 64u * 1024 * 1024;

    explicit EditHistory(std::size_t minimumSteps = kMinimumSteps, std::size_t memoryCap = kMemoryCap);

    // Starts again from `start`, with nothing to undo or redo. `saved` marks it as the state
    // the document's file holds.
    void reset(std::unique_ptr<DocumentState> start, bool saved);

    // Records the edit `caption` that has brought the document to `now`. Anything that could
    // have been redone is dropped. An edit that changed nothing records nothing: false.
    bool record(const QString& caption, std::unique_ptr<DocumentState> now);

    bool canUndo() const { return at_ > 0; }
    bool canRedo() const { return at_ + 1 < states_.size(); }
    // The caption of the edit an Undo takes back, or of the edit a Redo makes again.
    QString undoCaption() const;
    QString redoCaption() const;

    // Steps back or forward and gives the state to put into the document, or nullptr when
    // there is nothing to step to.
    const DocumentState* undo();
    const DocumentState* redo();

    // The state the user stands at (never null once reset).
    const DocumentState* current() const { return at_ < states_.size() ? states_[at_].state.get() : nullptr; }

    // The file now holds the current state (after a save).
    void markSaved() { saved_ = at_; }
    // Whether the document differs from what its file holds: true whenever the user stands
    // anywhere but at the saved state, or the saved state has been dropped from the history.
    bool unsaved() const { return !saved_ || *saved_ != at_; }

    std::size_t steps() const { return states_.empty() ? 0 : states_.size() - 1; }
    std::size_t memoryBytes() const { return bytes_; }

private:
    struct Entry {
        QString caption; // the edit that made this state; empty for the first
        std::unique_ptr<DocumentState> state;
        std::size_t ownBytes = 0;
    };
    void dropOldestOverCap();
    std::size_t countBytes() const;

    std::size_t minimumSteps_;
    std::size_t memoryCap_;
    std::vector<Entry> states_;
    std::size_t at_ = 0;
    std::optional<std::size_t> saved_;
    std::size_t bytes_ = 0;
};

} // namespace qv
