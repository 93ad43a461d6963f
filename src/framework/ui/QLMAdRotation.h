/// The shuffled order in which the cross-promotion screen presents games. It survives restarts.
#pragma once

#include <optional>
#include <vector>

namespace verdantia {

class QLMAdRotation {
public:
    /// Carries on the saved rotation if it holds just these games; otherwise shuffles them and saves that.
    void Load(const std::vector<int>& candidates);
    /// The next game's catalogue id; none without candidates.
    std::optional<int> Next();

private:
    bool Restore(const std::vector<int>& candidates);
    void Shuffle(std::vector<int> candidates);

    std::vector<int> rotation;
    int nextIndex = 0;
};

} // namespace verdantia
