/// Interpolates up to four floats along time-stamped keys: a position, a colour, a scale or a rotation.
#pragma once

#include <array>
#include <vector>

namespace verdantia {

class Ipol {
public:
    /// Slerp reads each key as a quaternion in the order x, y, z, w.
    enum class ValueMode { Step, Linear, Slerp, Smoothstep, CatmullRom };
    enum class TimeMode { Clamp, Loop, PingPong };

    using Values = std::array<float, 4>;

    struct Key {
        float time = 0;
        int components = 0;
        Values v{};
    };

    /// The result of the latest Compute.
    Values values{};
    ValueMode valueMode = ValueMode::Linear;
    TimeMode timeMode = TimeMode::Loop;
    float keyTimeScale = 1;
    /// The wrapped and clamped time of the latest computation.
    float currentTime = 0;
    bool pingPongBackward = false;

    /// Drops the keys, the modes and the result. The time offset stays.
    void Destroy();
    /// Starts a new list of keys. They must come in ascending time, the first at time 0.
    void BeginKeys(int count, int componentsPerKey);
    /// Appends an empty key for the caller to fill.
    Key& GetKey() { return keys.emplace_back(); }
    void AddKey1f(float time, float a) { AddKey({time, 1, {a}}); }
    void AddKey2f(float time, float a, float b) { AddKey({time, 2, {a, b}}); }
    void AddKey3f(float time, float a, float b, float c) { AddKey({time, 3, {a, b, c}}); }
    void AddKey4f(float time, float a, float b, float c, float d) { AddKey({time, 4, {a, b, c, d}}); }
    void DeleteKey(int index);
    const std::vector<Key>& GetKeys() const { return keys; }
    int GetComponents() const { return components; }

    /// Shifts every time by this share of the key span. Values outside 0..1 are ignored.
    void SetTimeOffset(float offset);
    /// False when the first key lies after time 0. Fewer than two keys, or no span, leave `values` as they are.
    bool Compute(float time);
    /// Only updates `currentTime`, for a span from `start` to `end`.
    void ComputeElapsedTime(float time, float start, float end);
    /// Gives the target this interpolator's modes, time scale and filled keys.
    void Clone(Ipol* target) const;

private:
    void AddKey(const Key& key);
    /// Blends the keys `next - 1` and `next`, `u` of the way.
    Values Blend(int next, float u) const;
    Values BlendCatmullRom(int next, float u) const;

    std::vector<Key> keys;
    int components = 0;
    float timeOffset = 0;
};

} // namespace verdantia
