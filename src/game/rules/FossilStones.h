#pragma once

#include <array>

namespace verdantia {

class FieldVisitor;

/// The fossil stone being assembled, and the five stacks of parts for it that refill over time.
class FossilStones {
public:
    static constexpr int kFossilStackCount = 5;
    static constexpr int kFossilStackSize = 5;
    static constexpr int kFossilPartRefillSeconds = 28800;
    static constexpr int kFossilPartGemPrice = 1;

    FossilStones() { FossilStonePartItemsOnStack.fill(kFossilStackSize); }

    void VisitFields(FieldVisitor& visit);

    /// Lets time pass for one stack and returns the number of items it gained.
    int RefillFossilStack(int stack, double seconds);
    /// The items missing from all stacks together.
    int GetFossilStonePartItemsCountToMax() const;
    /// Adds each item to a random stack that has room.
    void AcquireFossilStonePartItems(int count);
    void UseFossilStonePartItem(int stack);

    void SetupNewFossilStoneToAssemble();
    bool IsFossilStoneAssembled() const;

    std::array<int, kFossilStackCount> FossilStonePartItemsOnStack{};
    /// Seconds gathered towards each stack's next item.
    std::array<double, kFossilStackCount> FossilStonePartItemProgress{};
    std::array<bool, kFossilStackCount> FossilStoneAssemblePartDone{};
    int FossilStoneAssemblePartsUsed = 0;
    bool FossilStoneAssembleTutorialDone = false;
};

} // namespace verdantia
