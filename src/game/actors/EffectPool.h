#pragma once

#include "engine/base/Ref.h"

#include <vector>

namespace verdantia {

class GameObject;

/// All the objects ever made of one kind of effect: those that are running, and those that wait to be used again.
template <class Effect>
class EffectPool {
public:
    /// The object that finished last, or else a new one. It counts as active from now; the caller sets it up.
    Effect* Acquire() {
        if (spare.empty()) spare.push_back(make<Effect>());
        active.push_back(std::move(spare.back()));
        spare.pop_back();
        return active.back();
    }

    /// Cleans up a finished object and keeps it for reuse. False when it is not one of this pool's.
    bool FreeGameObject(const GameObject* object) {
        for (auto entry = active.begin(); entry != active.end(); ++entry) {
            if (entry->get() != object) continue;
            spare.push_back(std::move(*entry));
            active.erase(entry);
            spare.back()->Cleanup();
            return true;
        }
        return false;
    }

    /// In the order of spawning.
    const std::vector<Ref<Effect>>& Active() const { return active; }

private:
    std::vector<Ref<Effect>> active;
    std::vector<Ref<Effect>> spare;
};

} // namespace verdantia
