#pragma once

namespace verdantia {

/// What the engine runs. Background and foreground always alternate.
class Application {
public:
    virtual ~Application() = default;

    /// False abandons the launch.
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
};

} // namespace verdantia
