/*
 * Names the animals from one table by plot, and derives the base of their file names from those
 * names. A changed name therefore also changes the file that is looked for.
 */
#include "game/rules/AnimalCollection.h"

namespace verdantia {

namespace {

struct PlotAnimals {
    const char* wild[kWildSlotCount];
    const char* extinct;
    const char* mythical;
};

// The row is the plot and the place in `wild` is the slot, which ranks and pieces are stored by,
// so reordering would give a player's progress to other animals.
constexpr PlotAnimals kAnimalNames[kPlotCount] = {
    {.wild = {"Lion", "Puma", "Lynx", "Anteater", "Wolf"}, .extinct = "Shrub-ox", .mythical = "Kitsune"},
    {.wild = {"Zebra", "Deer", "Llama", "Hyena", "Snake"}, .extinct = "Quagga", .mythical = "Longma"},
    {.wild = {"Hedgehog", "Meerkat", "Armadillo", "Lemur", "Rabbit"},
     .extinct = "Saber Toothed Cat",
     .mythical = "Jackalope"},
    {.wild = {"Fox", "Indian Peafowl", "Monkey", "Koala", "Wild Boar"},
     .extinct = "Lesser Bilby",
     .mythical = "Phoenix"},
    {.wild = {"Bear", "Cheetah", "Baboon", "Panda", "Camel"}, .extinct = "Tasmanian Tiger", .mythical = "Griffin"},
    {.wild = {"Giraffe", "Skunk", "Moose", "Ostrich", "Kangaroo"}, .extinct = "Pyrenean Ibex", .mythical = "Peryton"},
    {.wild = {"Flamingo", "Crocodile", "Turtle", "Tapir", "Hippo"}, .extinct = "Dodo", .mythical = "Unicorn"},
    {.wild = {"Elephant", "Tiger", "Bison", "Gorilla", "Rhino"}, .extinct = "Mammoth", .mythical = "Dragon"},
    {.wild = {"Sloth", "Squirrel", "Toucan", "Chameleon", "Owl"},
     .extinct = "Passenger Pigeon",
     .mythical = "Cockatrice"},
};

} // namespace

// The plot is checked for all kinds, but the slot for wild animals only.
std::string AnimalCollection::GetAnimalName(int plot, AnimalKind kind, int slot) {
    if (plot < 0 || plot >= kPlotCount) return {};
    const PlotAnimals& names = kAnimalNames[plot];
    switch (kind) {
    case AnimalKind::Wild: return slot >= 0 && slot < kWildSlotCount ? names.wild[slot] : "";
    case AnimalKind::Extinct: return names.extinct;
    case AnimalKind::Mythical: return names.mythical;
    default: return {};
    }
}

std::string AnimalCollection::GetAnimalFileBaseName(int plot, AnimalKind kind, int slot) {
    const std::string name = GetAnimalName(plot, kind, slot);
    // The one file name that does not follow from the animal's name, so it is settled before the
    // general rule.
    if (name == "Llama") return "lama";

    std::string baseName;
    // Drops spaces and hyphens and lowers capitals: "Saber Toothed Cat" gives "sabertoothedcat"
    // and "Shrub-ox" gives "shrubox". An empty name stays empty.
    for (char letter : name) {
        if (letter == ' ' || letter == '-') continue;
        baseName += letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
    }
    return baseName;
}

} // namespace verdantia
