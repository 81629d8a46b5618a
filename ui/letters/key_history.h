#pragma once

// The keys of a simple substitution a user has had, one step to each
// change, for undo and redo. A change after an undo drops the steps undone.

#include <cstddef>
#include <vector>

#include "substitution/substitution_key.h"

namespace tallywick::ui {

class KeyHistory {
public:
    // Forgets every step: the key starts again from `key`.
    void Start(const SubstitutionKey& key);
    // A new step, unless the key is the current one.
    void Add(const SubstitutionKey& key);

    const SubstitutionKey& Current() const { return keys_[at_]; }
    bool CanUndo() const { return at_ > 0; }
    bool CanRedo() const { return at_ + 1 < keys_.size(); }
    // Each steps once where it can; the key after the step.
    const SubstitutionKey& Undo();
    const SubstitutionKey& Redo();

private:
    std::vector<SubstitutionKey> keys_{SubstitutionKey()};
    std::size_t at_ = 0;
};

}  // namespace tallywick::ui
