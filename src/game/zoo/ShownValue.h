#pragma once

#include <optional>

namespace verdantia {

/// Remembers the value that a label was last written for, so that a frame formats nothing that did not change.
template <class T>
class ShownValue {
public:
    /// Takes the value; true the first time and whenever it differs from the last.
    bool ChangeTo(const T& value) {
        if (shown && *shown == value) return false;
        shown = value;
        return true;
    }

private:
    std::optional<T> shown;
};

} // namespace verdantia
