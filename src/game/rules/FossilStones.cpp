/*
 * Tracks the parts in each stack and the places already filled on the current stone. Time and
 * gifts both add parts up to the stack size, and using a part takes one away and counts it.
 * Setting up a new stone clears its places and that count but leaves the stacks alone.
 */
#include "game/rules/FossilStones.h"

#include "game/rules/FieldVisitor.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace verdantia {

void FossilStones::VisitFields(FieldVisitor& visit) {
    visit("FossilStoneAssembleTutorialDone", FossilStoneAssembleTutorialDone);
    visit("FossilStoneAssemblePartsUsed", FossilStoneAssemblePartsUsed);
    for (int stack = 0; stack < kFossilStackCount; ++stack) {
        // The stray "k" is in every save, so it stays.
        visit(fmt::format("FossilStoneAssemblePartDonek{}", stack), FossilStoneAssemblePartDone[stack]);
        visit(fmt::format("FossilStonePartItemsOnStack{}", stack), FossilStonePartItemsOnStack[stack],
              {.absent = kFossilStackSize, .range = {0, kFossilStackSize}});
        visit.Timer(fmt::format("FossilStonePartItemProgress{}", stack), FossilStonePartItemProgress[stack],
                    kFossilPartRefillSeconds);
    }
}

// Time is used up one item at a time, and what is left after an item goes towards the next. With 3
// items, 28000 seconds of progress and 30000 more, the sum 58000 gives one item and leaves 29200,
// which gives another and leaves 400. The stack is then full, so those 400 are dropped and 2 is
// returned.
int FossilStones::RefillFossilStack(int stack, double seconds) {
    int& items = FossilStonePartItemsOnStack[stack];
    double& progress = FossilStonePartItemProgress[stack];
    const int itemsBefore = items;
    while (seconds > 0 && items < kFossilStackSize) {
        progress += seconds;
        if (progress < kFossilPartRefillSeconds) break;
        seconds = progress - kFossilPartRefillSeconds;
        progress = 0;
        ++items;
    }
    return items - itemsBefore;
}

int FossilStones::GetFossilStonePartItemsCountToMax() const {
    const int held = std::reduce(FossilStonePartItemsOnStack.begin(), FossilStonePartItemsOnStack.end());
    return kFossilStackCount * kFossilStackSize - held;
}

void FossilStones::AcquireFossilStonePartItems(int count) {
    // Capping at the free room is what lets the loop end, since with all stacks full no draw would
    // ever succeed.
    for (int left = std::min(count, GetFossilStonePartItemsCountToMax()); left > 0;) {
        int& items = FossilStonePartItemsOnStack[std::rand() % kFossilStackCount];
        if (items >= kFossilStackSize) continue;
        ++items;
        --left;
    }
}

// An empty stack stays at zero, while the used count rises either way.
void FossilStones::UseFossilStonePartItem(int stack) {
    if (FossilStonePartItemsOnStack[stack] > 0) --FossilStonePartItemsOnStack[stack];
    FossilStoneAssemblePartsUsed = AddCounts(FossilStoneAssemblePartsUsed, 1);
}

void FossilStones::SetupNewFossilStoneToAssemble() {
    FossilStoneAssemblePartDone.fill(false);
    // One to four of the five places, so a new stone is never complete from the start.
    const int partsInPlace = FossilStoneAssembleTutorialDone ? 1 + std::rand() % 4 : 2;
    // Counts the places and not the draws, because a draw may hit a place that is already filled.
    while (std::ranges::count(FossilStoneAssemblePartDone, true) < partsInPlace) {
        FossilStoneAssemblePartDone[std::rand() % kFossilStackCount] = true;
    }
    FossilStoneAssemblePartsUsed = 0;
}

bool FossilStones::IsFossilStoneAssembled() const {
    return std::ranges::all_of(FossilStoneAssemblePartDone, std::identity());
}

} // namespace verdantia
