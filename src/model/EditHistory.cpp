/*
 * Keeps whole document snapshots in a vector, with at_ as the index of the current one, so undo
 * and redo only move that index and hand out a pointer the history still owns. Recording cuts off
 * everything after at_, appends the new state, then trims the oldest ones over the memory cap.
 * Each such change must keep at_, saved_ and bytes_ in step with states_.
 */
#include "model/EditHistory.h"

#include <QImage>

#include <set>

namespace qv {

EditHistory::EditHistory(std::size_t minimumSteps, std::size_t memoryCap)
    : minimumSteps_(minimumSteps), memoryCap_(memoryCap) {}

void EditHistory::reset(std::unique_ptr<DocumentState> start, bool saved) {
    states_.clear();
    const std::size_t own = start->ownBytes();
    states_.push_back({QString(), std::move(start), own});
    at_ = 0;
    saved_.reset();
    if (saved)
        saved_ = 0;
    bytes_ = countBytes();
}

bool EditHistory::record(const QString& caption, std::unique_ptr<DocumentState> now) {
    if (states_.empty()) {
        reset(std::move(now), false);
        return false;
    }
    if (*states_[at_].state == *now)
        return false;
    states_.resize(at_ + 1);
    // A saved state among the redo states just cut is gone; keeping its index would let a
    // different state there pass as saved.
    if (saved_ && *saved_ > at_)
        saved_.reset();
    // Measured first, because the move below leaves now empty.
    const std::size_t own = now->ownBytes();
    states_.push_back({caption, std::move(now), own});
    at_ = states_.size() - 1;
    bytes_ = countBytes();
    dropOldestOverCap();
    return true;
}

QString EditHistory::undoCaption() const { return canUndo() ? states_[at_].caption : QString(); }

QString EditHistory::redoCaption() const { return canRedo() ? states_[at_ + 1].caption : QString(); }

const DocumentState* EditHistory::undo() {
    if (!canUndo())
        return nullptr;
    --at_;
    return states_[at_].state.get();
}

const DocumentState* EditHistory::redo() {
    if (!canRedo())
        return nullptr;
    ++at_;
    return states_[at_].state.get();
}

void EditHistory::dropOldestOverCap() {
    // The oldest state goes only while more than the guaranteed number of edits would stay.
    std::size_t dropped = 0;
    // With minimumSteps_ 100 and 102 states, one may go (101 > 100), then 100 > 100 stops the
    // loop; the current state itself never goes.
    while (bytes_ > memoryCap_ && states_.size() - dropped - 1 > minimumSteps_ && dropped < at_) {
        bytes_ -= states_[dropped].ownBytes;
        ++dropped;
    }
    if (dropped == 0)
        return;
    states_.erase(states_.begin(), states_.begin() + static_cast<std::ptrdiff_t>(dropped));
    at_ -= dropped;
    if (saved_) {
        if (*saved_ < dropped)
            saved_.reset();
        else
            *saved_ -= dropped;
    }
    // The first state kept is where undoing now ends: it has no edit of its own to name.
    states_.front().caption.clear();
    // The loop subtracted own bytes only; recounting also takes off pictures that no kept state
    // shares.
    bytes_ = countBytes();
}

std::size_t EditHistory::countBytes() const {
    std::size_t bytes = 0;
    std::set<qint64> pictures;
    for (const Entry& e : states_) {
        bytes += e.ownBytes;
        if (!e.state->Clipart.isNull() && pictures.insert(e.state->Clipart.cacheKey()).second)
            bytes += static_cast<std::size_t>(e.state->Clipart.sizeInBytes());
    }
    return bytes;
}

} // namespace qv
