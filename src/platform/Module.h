/// What the plug-in modules that report back have in common.
#pragma once

namespace verdantia::platform {

template <class Listener>
class Module {
public:
    virtual ~Module() = default;

    virtual void init() {}

    /// The listener is not owned. Reports come on the main thread, in a later frame than the call that caused them.
    void setListener(Listener* newListener) { listener = newListener; }
    Listener* getListener() const { return listener; }

protected:
    Listener* listener = nullptr;
};

} // namespace verdantia::platform
