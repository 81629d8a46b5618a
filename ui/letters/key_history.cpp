/*
 * Keeps the keys in keys_ with at_ marking the current one. Undo and Redo only move at_; Add cuts
 * off the keys past at_ before appending, and one key always stays.
 */
#include "ui/letters/key_history.h"

namespace tallywick::ui {

void KeyHistory::Start(const SubstitutionKey& key) {
    keys_.assign(1, key);
    at_ = 0;
}

void KeyHistory::Add(const SubstitutionKey& key) {
    if (key == Current()) {
        return;
    }
    // With three keys and at_ 0 after two undos, the resize drops both undone keys, and the new
    // key becomes the second, at_ 1.
    keys_.resize(at_ + 1);
    keys_.push_back(key);
    ++at_;
}

const SubstitutionKey& KeyHistory::Undo() {
    if (CanUndo()) {
        --at_;
    }
    return Current();
}

const SubstitutionKey& KeyHistory::Redo() {
    if (CanRedo()) {
        ++at_;
    }
    return Current();
}

}  // namespace tallywick::ui
