/*
 * Builds the heavily played zoo that the benchmarks measure. It plays a fixture script, stages
 * larger numbers over what the script left, and relaunches, so the staging has to come before the
 * relaunch. Play runs both scripts and turns a failed command into an exception, so a zoo that did
 * not come up stops the benchmark.
 */
#include "LateZoo.h"

#include "drive/Driver.h"
#include "game/rules/Ids.h"
#include "game/rules/Milestones.h"

#include <fmt/core.h>

#include <sstream>

namespace verdantia {

LateZoo::LateZoo(int animalsPerPlot, DriveOptions driveOptions) : DrivenGame(std::move(driveOptions)) {
    Play("include fixtures/late-zoo.txt");
    for (const char* key : {"Cash", "SeasonCash", "LifetimeCash"}) Stage(key, "1" + std::string(299, '0'));
    // Counts the milestones that this many animals have reached, so that the staged fields agree
    // with each other. The loop stops at the first requirement above animalsPerPlot and so relies
    // on the requirements rising.
    int milestones = 0;
    while (Milestones::GetMilestoneRequiredNumOfAnimals(milestones + 1) <= animalsPerPlot) ++milestones;
    for (int plot = 0; plot < kPlotCount; ++plot) {
        const auto stage = [&](const char* field, std::int64_t value) {
            Stage(fmt::format("AnimalPlot{}_{}", plot, field), value);
        };
        stage("NumberOfAnimals", animalsPerPlot);
        stage("TotalAnimalsSpawned", animalsPerPlot);
        stage("MilestonesReached", milestones);
    }
    Play("relaunch\nwait 5\nexpect screen -1");
}

void LateZoo::Play(const std::string& commands) {
    std::istringstream script(commands);
    std::ostringstream answers;
    if (!RunScript(*this, script, SCENARIO_FOLDER "script", answers)) throw std::runtime_error(answers.str());
}

} // namespace verdantia
