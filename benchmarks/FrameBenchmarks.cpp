// What one frame costs: its game logic, its allocations and its drawing.

#include "Allocations.h"
#include "LateZoo.h"
#include "Runs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Sprite.h"
#include "engine/text/TextNode.h"
#include "framework/ui/Layout.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

namespace verdantia {
namespace {

/// Just short of the autosave, which has a benchmark of its own.
constexpr int kFrames = 50 * 60;

// The range is the number of animals a plot, and the zoo is built before the loop, so its set-up
// is not timed. Comparing the run for 1 animal with the run for 5000 shows whether a frame's cost
// grows with the animals.
void FrameLogic(benchmark::State& state) {
    LateZoo game(static_cast<int>(state.range(0)));
    for (auto _ : state) game.Frame();
}

// Walks the tree depth first. A node without text contributes 0, but the factor 31 is still
// applied for it, so a text that moves among its siblings normally changes the result as well. The
// sum may wrap, which is harmless for an unsigned type.
std::size_t HashTexts(const Node& node) {
    const auto* label = dynamic_cast<const TextNode*>(&node);
    std::size_t hash = label ? std::hash<std::string>()(label->text()) : 0;
    for (const Ref<Node>& child : node.children()) hash = hash * 31 + HashTexts(*child);
    return hash;
}

/// The same before and after a steady frame: one with no new text, action or actor.
auto Novelty() {
    Engine& engine = Engine::get();
    return std::tuple(HashTexts(*engine.runningScene()), engine.scheduler().actionsStarted, RefCounted::liveCount());
}

void SteadyFrames(benchmark::State& state) {
    LateZoo game;
    for (auto _ : state) {
        // Taken before the allocation count is read, and compared only after the second reading,
        // so whatever Novelty itself allocates stays out of the figure.
        const auto before = Novelty();
        const long allocationsBefore = AllocationCount();
        game.Frame();
        const long allocations = AllocationCount() - allocationsBefore;
        if (Novelty() != before) continue;
        // Both counters are totals over the run, not averages, so one allocation in 3000 frames
        // still shows. If no frame was steady, neither counter exists and the target has no figure
        // to judge.
        state.counters["steady"] += 1;
        state.counters["allocations"] += static_cast<double>(allocations);
    }
}

void DrawRepeatedly(benchmark::State& state) {
    const auto draw = [] {
        Engine::get().drawFrame();
        // GL only queues the commands. Waiting for them to finish puts the drawing itself inside
        // the measured time.
        glFinish();
    };
    // The first frame also uploads the textures.
    draw();
    for (auto _ : state) draw();
    state.counters["draw_calls"] = Engine::get().stats().drawCalls;
}

void DrawnZoo(benchmark::State& state) {
    LateZoo game;
    game.Wait(30);
    DrawRepeatedly(state);
}

void DrawnBackground(benchmark::State& state) {
    LateZoo game;
    const auto scene = make<Scene>();
    scene->addChild(make<Sprite>("main_background.png"))->setPosition(FromCentre(0, 0));
    Engine::get().runScene(scene);
    game.Frame();
    DrawRepeatedly(state);
}

} // namespace

void RegisterFrameBenchmarks(const Runs& runs) {
    // The argument becomes part of the name under which the figures are kept. PrintTargets looks
    // up "FrameLogic5000" literally, so a change to kLateAnimalsPerPlot has to be made there too.
    benchmark::RegisterBenchmark("FrameLogic", FrameLogic)->Arg(1)->Arg(kLateAnimalsPerPlot)->Iterations(runs(kFrames));
    benchmark::RegisterBenchmark("SteadyFrames", SteadyFrames)->Iterations(runs(kFrames));
    for (auto* drawn : {benchmark::RegisterBenchmark("DrawnZoo", DrawnZoo),
                        benchmark::RegisterBenchmark("DrawnBackground", DrawnBackground)}) {
        // Time spent waiting for the drawing is not processor time, so the wall clock decides how
        // many iterations a full run makes.
        drawn->UseRealTime();
        if (runs.smoke) drawn->Iterations(1);
    }
}

} // namespace verdantia
