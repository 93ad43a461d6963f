#include "engine/base/Ref.h"

#include <vector>

namespace verdantia {
namespace {

/// Objects that have lost their last handle. What is dropped with no engine running goes when the program ends.
struct Dropped {
    std::vector<RefCounted*> objects;
    ~Dropped() { RefCounted::freeDropped(); }
} dropped;

int liveObjects = 0;

} // namespace

RefCounted::RefCounted() {
    ++liveObjects;
}

RefCounted::~RefCounted() {
    --liveObjects;
}

void RefCounted::release() {
    if (--handles_ > 0 || dropped_) return;
    dropped_ = true;
    dropped.objects.push_back(this);
}

void RefCounted::freeDropped() {
    while (!dropped.objects.empty()) {
        RefCounted* object = dropped.objects.back();
        dropped.objects.pop_back();
        // It may have been picked up again since.
        if (object->handles_ > 0)
            object->dropped_ = false;
        else
            delete object;
    }
}

int RefCounted::liveCount() {
    return liveObjects;
}

} // namespace verdantia
