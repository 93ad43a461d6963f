#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace verdantia {

/// Base of everything that a `Ref` holds. An object whose last handle goes is freed at the end of the frame, so a plain
/// pointer taken during a frame is good for the rest of it, whatever the callbacks remove.
class RefCounted {
public:
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

    int handleCount() const { return handles_; }

    /// Frees what has lost its last handle. The engine calls it after each frame.
    static void freeDropped();
    /// How many counted objects exist, for finding growth.
    static int liveCount();

protected:
    RefCounted();
    virtual ~RefCounted();

    /// The second phase of creation, run by `make`: unlike the constructor it may call virtual functions.
    virtual void init() {}

private:
    template <class>
    friend class Ref;
    template <class T, class... Args>
    friend auto make(Args&&... args);

    void retain() { ++handles_; }
    void release();

    int handles_ = 0;
    bool dropped_ = false;
};

/// A counted handle. It converts to and from a plain pointer, and may be declared for a type that is not yet complete.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object), counted_(object) { retain(); }
    Ref(const Ref& other) : object_(other.object_), counted_(other.counted_) { retain(); }
    Ref(Ref&& other) noexcept
        : object_(std::exchange(other.object_, nullptr)), counted_(std::exchange(other.counted_, nullptr)) {}
    template <class U>
    Ref(const Ref<U>& other) requires std::is_convertible_v<U*, T*> : Ref(other.get()) {}
    ~Ref() {
        if (counted_) counted_->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    void retain() {
        if (counted_) counted_->retain();
    }

    T* object_ = nullptr;
    RefCounted* counted_ = nullptr;
};

/// Constructs a `T`, runs its `init`, and returns the first `Ref<T>` to it.
template <class T, class... Args>
auto make(Args&&... args) {
    Ref<T> object(new T(std::forward<Args>(args)...));
    static_cast<RefCounted*>(object.get())->init();
    return object;
}

} // namespace verdantia
