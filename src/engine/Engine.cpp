#include "engine/Engine.h"

#include "engine/Application.h"
#include "engine/audio/Audio.h"
#include "engine/base/Clock.h"
#include "engine/base/StartupError.h"
#include "engine/input/Input.h"
#include "engine/input/WindowEvents.h"
#include "engine/io/Files.h"
#include "engine/io/FolderLock.h"
#include "engine/io/SavedValues.h"
#include "engine/net/Http.h"
#include "engine/render/PictureCache.h"
#include "engine/render/View.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/text/Fonts.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace verdantia {
namespace {

constexpr Size kLargestDesign{2048, 1536};
/// A longer gap between two frames means that the machine slept, or that its clock was set.
constexpr double kClockJumpSeconds = 5;
constexpr double kCommitRetrySeconds = 1;
/// The pages of a screen that was closed are freed after one or two of these spans.
constexpr long kFramesBetweenUnloads = 30 * 60;
/// Between looks at the window in the background. SDL's own waiting spins on some video drivers.
constexpr std::chrono::milliseconds kBackgroundNap{100};

} // namespace

Engine::Engine(EngineOptions options)
    : systemClock_(std::make_unique<SystemClock>()), clock_(options.clock ? options.clock : systemClock_.get()),
      lock_(std::make_unique<FolderLock>(options.dataFolder)),
      files_(std::make_unique<Files>(options.assetFolder.empty() ? defaultAssetFolder() : options.assetFolder,
                                     options.dataFolder)),
      pictures_(std::make_unique<PictureCache>(*files_)) {
    if (!pictures_->loadAtlas(files_->assetPath() + "graphics/atlas.txt"))
        throw StartupError("the game's assets are missing from " + files_->assetPath());

    view_ = std::make_unique<View>(options.title, options.windowWidth, options.windowHeight, options.headless);
    view_->setDesignResolution(kLargestDesign);
    // After the window, so that a save is only ever moved aside when the player can be told.
    savedValues_ = std::make_unique<SavedValues>(files_->writablePath() + "defaults.db");
    fonts_ = std::make_unique<Fonts>(*files_);
    audio_ = std::make_unique<Audio>(*files_, !options.headless);
    http_ = std::make_unique<Http>();
    scheduler_ = std::make_unique<Scheduler>();
    input_ = std::make_unique<Input>();
    instance_ = this;
}

Engine::~Engine() {
    takeDownGame();
    // Textures go while their context, and the view that counts them, are still there.
    pictures_.reset();
    view_->close();
    instance_ = nullptr;
}

void Engine::takeDownGame() {
    setSystemOverlay(nullptr);
    if (scene_) scene_->exit();
    scene_ = nextScene_ = nullptr;
    input_ = std::make_unique<Input>();
    RefCounted::freeDropped();

    application_.reset();
    while (true) {
        http_->abandonAll();
        posted_.clear();
        RefCounted::freeDropped();
        if (adopted_.empty()) break;
        // Out of the list first: its destructor may adopt another.
        const std::shared_ptr<void> last = std::move(adopted_.back());
        adopted_.pop_back();
    }
}

double Engine::now() const {
    return clockHeld_ ? lastFrameTime_ : clock_->now();
}

bool Engine::assetExists(std::string_view name) const {
    return pictures_->find(name) || files_->exists(name);
}

Size screenSize() {
    return Engine::get().view().designSize();
}

// Life cycle

bool Engine::launch(std::unique_ptr<Application> application) {
    application_ = std::move(application);
    nextFrameIsEmpty_ = true;
    return application_->onLaunch();
}

void Engine::run() {
    using Steady = std::chrono::steady_clock;
    const auto interval = std::chrono::ceil<Steady::duration>(std::chrono::duration<double>(kFrameSeconds));

    for (Steady::time_point due = Steady::now(); !quitting_;) {
        pumpWindowEvents(*this);
        if (isAsleep()) {
            commitSavedValues();
            std::this_thread::sleep_for(kBackgroundNap);
            continue;
        }
        runFrame(Draw::Yes);
        due = std::max(due + interval, Steady::now());
        std::this_thread::sleep_until(due);
    }
    enterBackground();
}

void Engine::enterBackground() {
    if (inBackground_) return;
    // After a sleep the game must save as of before it, or the time away is never paid.
    clockHeld_ = hasClockJumped();
    inBackground_ = true;
    input_->endTouch(true);
    if (application_) application_->onEnterBackground();
    savedValues_->flush();
    clockHeld_ = false;
}

void Engine::enterForeground() {
    if (!inBackground_) return;
    inBackground_ = false;
    nextFrameIsEmpty_ = true;
    if (application_) application_->onEnterForeground();
}

void Engine::startFrames() {
    stopped_ = false;
    nextFrameIsEmpty_ = true;
}

void Engine::resume() {
    if (std::exchange(paused_, false)) nextFrameIsEmpty_ = true;
}

void Engine::post(std::function<void()> callback) {
    posted_.push_back(std::move(callback));
}

// The frame

void Engine::runFrame(Draw draw) {
    if (isAsleep()) return;
    if (hasClockJumped()) {
        enterBackground();
        enterForeground();
    }

    const float dt = takeFrameTime();
    deliverResults();
    input_->dispatch();
    scheduler_->runActions(dt, paused_);
    scheduler_->runSteps(dt, paused_);
    switchScene();
    if (draw == Draw::Yes) {
        drawFrame();
        view_->present();
    }
    commitSavedValues();
    RefCounted::freeDropped();
}

bool Engine::hasClockJumped() const {
    return !nextFrameIsEmpty_ && std::abs(clock_->now() - lastFrameTime_) > kClockJumpSeconds;
}

float Engine::takeFrameTime() {
    const double previous = std::exchange(lastFrameTime_, clock_->now());
    if (std::exchange(nextFrameIsEmpty_, false)) return 0;
    return static_cast<float>(std::max(lastFrameTime_ - previous, 0.0));
}

void Engine::deliverResults() {
    // What a reply posts belongs to the next frame.
    const auto due = std::exchange(posted_, {});
    http_->deliver();
    for (const auto& callback : due) callback();
}

void Engine::commitSavedValues() {
    if (!savedValues_->hasChanges() || std::abs(now() - lastFailedCommitTime_) < kCommitRetrySeconds) return;
    if (!savedValues_->flush()) lastFailedCommitTime_ = now();
}

// Scenes

void Engine::runScene(Ref<Scene> scene) {
    nextScene_ = std::move(scene);
}

void Engine::switchScene() {
    const Ref<Scene> next = std::exchange(nextScene_, nullptr);
    if (!next || next == scene_) return;
    input_->endTouch(true);
    if (scene_) scene_->exit();
    // The next scene's background is often of the same size as this one's.
    pictures_->unloadPages(Texture::Unload::ToSpares);
    scene_ = next;
    scene_->enter(Node::Stage::Scene);
}

void Engine::setSystemOverlay(Ref<Node> overlay) {
    if (overlay_) overlay_->exit();
    overlay_ = std::move(overlay);
    if (overlay_) overlay_->enter(Node::Stage::Overlay);
}

// Drawing

void Engine::drawFrame() {
    Renderer& renderer = view_->renderer();
    renderer.beginFrame(view_->viewport(), view_->designSize());
    if (scene_) renderer.drawTree(*scene_);
    if (overlay_) renderer.drawTree(*overlay_);
    renderer.endFrame();
    pictures_->deleteSpares();
    if (++framesDrawn_ % kFramesBetweenUnloads == 0) pictures_->unloadPages(Texture::Unload::IfUnused);
}

Image Engine::captureScreen() {
    drawFrame();
    return view_->renderer().readPixels();
}

Engine::Stats Engine::stats() const {
    return {.drawCalls = view_->drawCalls(), .textureBytes = view_->textureBytes, .framesDrawn = framesDrawn_};
}

} // namespace verdantia
