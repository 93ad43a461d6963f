#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace verdantia {

class Application;
class Audio;
class Clock;
class Files;
class FolderLock;
class Fonts;
class Http;
class Input;
class Node;
class PictureCache;
class SavedValues;
class Scene;
class Scheduler;
class View;
struct Image;

constexpr double kFrameSeconds = 1.0 / 60;

struct EngineOptions {
    /// Created if need be, and locked against a second game.
    std::string dataFolder;
    /// Empty: the "assets" folder beside the program.
    std::string assetFolder;
    std::string title;
    int windowWidth = 1280;
    int windowHeight = 800;
    /// No window and no sound; an offscreen surface is made when something is first drawn.
    bool headless = false;
    /// Must outlive the engine. Null: the system's.
    Clock* clock = nullptr;
};

/// Owns the engine's services and runs the frames. There is one at a time; when it goes, so does the whole game.
class Engine {
public:
    enum class Draw { No, Yes };

    struct Stats {
        int drawCalls = 0;
        std::size_t textureBytes = 0;
        long framesDrawn = 0;
    };

    /// Throws `StartupError` when the assets, the data folder or the display cannot be had.
    explicit Engine(EngineOptions options);
    ~Engine();

    static Engine& get() { return *instance_; }
    static bool exists() { return instance_ != nullptr; }

    // Services

    Files& files() { return *files_; }
    SavedValues& savedValues() { return *savedValues_; }
    PictureCache& pictures() { return *pictures_; }
    Fonts& fonts() { return *fonts_; }
    Audio& audio() { return *audio_; }
    Http& http() { return *http_; }
    Input& input() { return *input_; }
    Scheduler& scheduler() { return *scheduler_; }
    View& view() { return *view_; }

    /// Seconds since 1970.
    double now() const;
    /// Whether there is a baked picture or an asset file of that name. Silent.
    bool assetExists(std::string_view name) const;

    /// Keeps an object until the engine goes. That takes down the scenes, then the application, then these, newest
    /// first, and last the services above.
    template <class T>
    T* adopt(std::unique_ptr<T> object) {
        T* const adopted = object.get();
        adopted_.emplace_back(std::move(object));
        return adopted;
    }

    // Life cycle

    bool launch(std::unique_ptr<Application> application);
    /// Plays in real time until the window is closed or `quit` is called, and goes to the background last.
    void run();
    void quit() { quitting_ = true; }
    bool isQuitting() const { return quitting_; }

    /// One frame, as long as the clock has moved since the last. A jump of the clock of more than a few seconds is a
    /// trip to the background instead.
    void runFrame(Draw draw);
    /// Each tells the application, unless it is there already.
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return inBackground_; }

    /// While stopped, a frame does nothing at all.
    void stopFrames() { stopped_ = true; }
    void startFrames();
    bool isStopped() const { return stopped_; }
    /// While paused, the scene takes no steps; the system overlay does.
    void pause() { paused_ = true; }
    void resume();
    bool isPaused() const { return paused_; }

    /// Calls back at the start of a later frame, in the order posted.
    void post(std::function<void()> callback);

    // Scenes

    /// The scene takes over near the end of the frame.
    void runScene(Ref<Scene> scene);
    Scene* runningScene() const { return scene_; }
    /// A tree outside the scene that is drawn over it, takes all input, and runs while paused. Null removes it.
    void setSystemOverlay(Ref<Node> overlay);
    Node* systemOverlay() const { return overlay_; }

    // Drawing

    /// Draws the scene and the overlay as they are now.
    void drawFrame();
    /// Draws, and reads the design area back as RGB.
    Image captureScreen();
    Stats stats() const;

private:
    bool isAsleep() const { return stopped_ || inBackground_; }
    bool hasClockJumped() const;
    float takeFrameTime();
    void deliverResults();
    void switchScene();
    void commitSavedValues();
    void takeDownGame();

    static inline Engine* instance_ = nullptr;

    std::unique_ptr<Clock> systemClock_;
    Clock* clock_ = nullptr;
    std::unique_ptr<FolderLock> lock_;
    std::unique_ptr<Files> files_;
    std::unique_ptr<PictureCache> pictures_;
    std::unique_ptr<View> view_;
    std::unique_ptr<SavedValues> savedValues_;
    std::unique_ptr<Fonts> fonts_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Http> http_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<Input> input_;

    std::vector<std::shared_ptr<void>> adopted_;
    std::unique_ptr<Application> application_;
    std::vector<std::function<void()>> posted_;
    Ref<Scene> scene_;
    Ref<Scene> nextScene_;
    Ref<Node> overlay_;

    double lastFrameTime_ = 0;
    double lastFailedCommitTime_ = -1;
    /// While set, `now` answers with the last frame's time.
    bool clockHeld_ = false;
    bool nextFrameIsEmpty_ = true;
    bool stopped_ = false;
    bool paused_ = false;
    bool inBackground_ = false;
    bool quitting_ = false;
    long framesDrawn_ = 0;
};

/// The design area: 2048 wide, and from 1152 to 1536 high.
Size screenSize();

} // namespace verdantia
