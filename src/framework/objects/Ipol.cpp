/*
 * Finds the two keys around a time and blends them. Compute first shifts and wraps the time in
 * ComputeElapsedTime, then seeks the segment and passes its end key and the share travelled to
 * Blend, which chooses the formula by `valueMode`. The search relies on keys in ascending time,
 * and nothing here sorts them. The result and the wrapped time stay in public fields until the
 * next computation.
 */
#include "framework/objects/Ipol.h"

#include "framework/objects/MyQuaternion.h"

#include <algorithm>
#include <cmath>

namespace verdantia {
namespace {

/// A time at the end of the span is moved back by this much, into the last segment.
constexpr float kEndMargin = 0.0001f;

Ipol::Values Mix(const Ipol::Values& a, float weightOfA, const Ipol::Values& b, float weightOfB) {
    Ipol::Values sum;
    for (size_t i = 0; i < sum.size(); ++i) sum[i] = a[i] * weightOfA + b[i] * weightOfB;
    return sum;
}

Ipol::Values Smoothstep(const Ipol::Values& from, const Ipol::Values& to, float u) {
    // The curve is flat at both ends, so motion starts and stops gently: a share of 0.25 becomes
    // about 0.156.
    const float eased = u * u * (3 - 2 * u);
    return Mix(from, 1 - eased, to, eased);
}

Ipol::Values Slerp(const Ipol::Values& from, const Ipol::Values& to, float u) {
    // Keys hold w last while the quaternion takes it first, so the order is changed on the way in
    // and back on the way out.
    const MyQuaternion q = MyQuaternion::Slerp(u, {from[3], from[0], from[1], from[2]}, {to[3], to[0], to[1], to[2]});
    return {q.x, q.y, q.z, q.w};
}

/// The tangent at `middle`, scaled by how much longer the segment after it is than the one before.
Ipol::Values Tangent(const Ipol::Key& before, const Ipol::Key& middle, const Ipol::Key& after) {
    const float earlier = middle.time - before.time;
    // Evenly spaced keys give 0.5, half the difference between the neighbours. Two keys at the
    // same time give 0 instead of a division by zero.
    const float weight = earlier > 0 ? 0.5f * (after.time - middle.time) / earlier : 0;
    return Mix(after.v, weight, before.v, -weight);
}

} // namespace

void Ipol::Destroy() {
    keys = std::vector<Key>();
    valueMode = ValueMode::Linear;
    timeMode = TimeMode::Loop;
    keyTimeScale = 1;
    currentTime = 0;
    values = {};
}

void Ipol::BeginKeys(int count, int componentsPerKey) {
    keys.clear();
    // A negative count would turn into a huge unsigned size.
    keys.reserve(std::max(count, 0));
    components = componentsPerKey;
}

void Ipol::AddKey(const Key& key) {
    keys.push_back(key);
    components = key.components;
}

void Ipol::DeleteKey(int index) {
    if (index < 0 || index >= std::ssize(keys)) return;
    keys.erase(keys.begin() + index);
    // Removing the last key also resets the modes. When the first goes, its successor moves to
    // time 0, as Compute requires: keys at 0, 2 and 5 become 0 and 5, so the first segment now
    // lasts 5.
    if (keys.empty())
        Destroy();
    else if (index == 0)
        keys.front().time = 0;
}

void Ipol::SetTimeOffset(float offset) {
    if (offset >= 0 && offset <= 1) timeOffset = offset;
}

void Ipol::ComputeElapsedTime(float time, float start, float end) {
    // An offset of 0.25 on a span from 0 to 4 turns time 1 into 2.
    currentTime = timeOffset * (end - start) + time;
    if (timeMode == TimeMode::Clamp || end == 0) return;

    const float passes = currentTime / end;
    // Rounding down also brings negative times into the span: with an end of 4, time -1 becomes 3.
    currentTime -= end * std::floor(passes);
    if (timeMode == TimeMode::PingPong) {
        pingPongBackward = std::fmod(std::ceil(passes), 2.0f) == 0;
        if (pingPongBackward) currentTime = end - currentTime;
    }
}

bool Ipol::Compute(float time) {
    if (keys.size() < 2) return true;
    const auto timeOf = [this](int index) { return keyTimeScale * keys[index].time; };
    const int lastIndex = static_cast<int>(keys.size()) - 1;
    const float first = timeOf(0);
    const float last = timeOf(lastIndex);

    // Comes before the exit for an empty span, so `currentTime` is updated even then.
    ComputeElapsedTime(time, first, last);
    if (last <= 0) return true;
    if (currentTime >= last) currentTime = last - kEndMargin;
    currentTime = std::max(first, currentTime);
    if (keys.front().time > 0) return false;

    // A time exactly on an inner key belongs to the segment after it. With keys at 0, 2 and 5,
    // time 2 gives `next` 2 and a share of 0, and time 3 a share of one third.
    int next = 1;
    while (next < lastIndex && timeOf(next) <= currentTime) ++next;
    const float length = timeOf(next) - timeOf(next - 1);
    // A segment without length goes straight to its later key.
    values = Blend(next, length > 0 ? (currentTime - timeOf(next - 1)) / length : 1);
    return true;
}

Ipol::Values Ipol::Blend(int next, float u) const {
    const Values& from = keys[next - 1].v;
    const Values& to = keys[next].v;
    switch (valueMode) {
    case ValueMode::Step: return from;
    case ValueMode::Linear: return Mix(from, 1 - u, to, u);
    case ValueMode::Slerp: return Slerp(from, to, u);
    case ValueMode::Smoothstep: return Smoothstep(from, to, u);
    case ValueMode::CatmullRom: return BlendCatmullRom(next, u);
    }
    return values;
}

Ipol::Values Ipol::BlendCatmullRom(int next, float u) const {
    const Key& from = keys[next - 1];
    const Key& to = keys[next];
    // At either end of the list the end key stands in for its missing neighbour, one segment further out.
    const float length = to.time - from.time;
    const Key before = next > 1 ? keys[next - 2] : Key{.time = from.time - length, .v = from.v};
    const Key after = next + 1 < std::ssize(keys) ? keys[next + 1] : Key{.time = to.time + length, .v = to.v};

    // Both weights are 0 at either key, so the curve still passes through the keys and the
    // tangents shape only its course between them. Halfway they are 0.125 and -0.125.
    const Values bend =
        Mix(Tangent(before, from, to), u * (u - 1) * (u - 1), Tangent(from, to, after), u * u * (u - 1));
    return Mix(Smoothstep(from.v, to.v, u), 1, bend, 1);
}

void Ipol::Clone(Ipol* target) const {
    // Destroy would otherwise wipe the very keys that are to be copied.
    if (target == this) return;
    target->Destroy();
    target->valueMode = valueMode;
    target->timeMode = timeMode;
    target->keyTimeScale = keyTimeScale;
    // The time offset is not handed over, so the target keeps its own.
    for (const Key& key : keys) {
        if (key.components >= 1 && key.components <= 4) target->AddKey(key);
    }
}

} // namespace verdantia
