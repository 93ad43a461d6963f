/*
 * Looks up, by an animal's name, how its limbs move while it idles. The motions are a table of
 * constants, so nothing is loaded or set up first, and a lookup hands out a reference to a row
 * that lives as long as the program. A row sets just the limbs that have a motion of their own and
 * is returned as written: what a tail or back wing without one does is not resolved here. A name
 * that matches no row ends at a shared fallback rather than at an error, so the caller gets
 * motions in either case.
 */
#include "game/actors/AnimalMotions.h"

namespace verdantia {
namespace {

// Takes every default of the struct: an empty name, the default body step and limbs with no motion
// set. It stands apart from the table so that the lookup can return it by reference, just as it
// does a row. It is constant and shared by all the names that miss, so it cannot be adapted to one
// animal; that takes a row of its own.
constexpr AnimalMotions kUnknownAnimal;

// The names must equal those in the pictures: if only one side is renamed, the animal silently
// loses its limb motions. Fields follow the struct's order, as designated initializers require. In
// many rows a limb's seconds are a simple fraction or multiple of the body step, which keeps the
// limb in time with the breathing: the giraffe has 1.2 for the body, 0.6 for the head and 0.3 for
// the tail. Where both wings swing, the back one mirrors the front one, as in the toucan's 4, -2
// and -4, 2, because a missing entry would give both the same motion.
constexpr AnimalMotions kAnimals[] = {
    // Plot 1
    {.name = "lion", .bodyStep = 0.6f, .head = Swing(-1, 1, 0.8f), .tail = Swing(2, 0, 0.6f)},
    {.name = "puma", .bodyStep = 0.4f, .head = Swing(-1, 3, 0.4f), .tail = Swing(-3, 0, 0.4f)},
    {.name = "lynx", .bodyStep = 0.3f, .head = Swing(-1, 1, 0.6f)},
    {.name = "anteater", .bodyStep = 0.5f, .head = Swing(4, 0, 0.5f)},
    {.name = "wolf", .bodyStep = 0.7f, .head = Swing(2, -2, 0.7f), .tail = Swing(-4, 0, 0.7f)},
    // Plot 2
    {.name = "zebra", .bodyStep = 0.4f, .head = Swing(-3, 0, 0.4f), .tail = Swing(-2, 2, 0.4f)},
    {.name = "deer", .bodyStep = 0.3f, .head = Swing(4, 0, 0.3f)},
    {.name = "lama", .bodyStep = 0.8f, .head = Swing(-6, 0, 1.6f)},
    {.name = "hyena", .bodyStep = 0.6f, .head = Swing(2, -2, 0.3f)},
    {.name = "snake",
     .bodyStep = 0.9f,
     .head = Swing(1, 0, 0.9f),
     .tail = Swing(-1, 1, 0.15f),
     .headDeco = Stretch(0.7f, 1, 0.1f)},
    // Plot 3
    {.name = "hedgehog", .bodyStep = 0.2f, .head = Swing(-2, 2, 0.3f), .tail = Swing(-2, 2, 0.2f)},
    {.name = "meerkat1", .bodyStep = 0.5f, .head = Swing(4, 0, 1)},
    {.name = "meerkat2", .bodyStep = 0.4f, .head = Swing(4, 0, 0.8f)},
    {.name = "meerkat3", .bodyStep = 0.3f, .head = Swing(-3, 1, 0.6f)},
    {.name = "armadillo", .bodyStep = 0.6f, .head = Swing(3, -2, 0.3f), .tail = Swing(-3, 3, 1.2f)},
    {.name = "lemur", .bodyStep = 0.8f, .head = Swing(-4, 0, 0.2f), .tail = Swing(-1, 1, 0.4f)},
    {.name = "rabbit", .bodyStep = 0.3f, .head = Swing(-1, 1, 0.6f), .tail = Swing(-2, 2, 0.15f)},
    // Plot 4
    {.name = "fox", .bodyStep = 0.8f, .head = Swing(3, -1, 0.8f), .tail = Swing(3, 0, 0.8f)},
    {.name = "indianpeafowl", .bodyStep = 1, .head = Swing(-4, 0, 1), .frontWing = Swing(-2, 0, 1)},
    {.name = "monkey", .bodyStep = 0.4f, .head = Swing(-4, 4, 0.8f), .tail = Swing(2, -2, 0.6f)},
    {.name = "koala", .bodyStep = 1.2f, .head = Swing(-4, 4, 1.2f)},
    {.name = "wildboar", .bodyStep = 0.3f, .tail = Swing(10, -10, 0.15f)},
    // Plot 5
    {.name = "bear", .bodyStep = 1, .head = Swing(6, 0, 1), .tail = Swing(3, -3, 0.25f)},
    {.name = "cheetah", .bodyStep = 0.4f, .head = Swing(3, -2, 0.4f), .tail = Swing(-5, 0, 0.4f)},
    {.name = "baboon", .bodyStep = 1, .head = Swing(-4, 0, 0.25f)},
    {.name = "panda", .bodyStep = 0.9f, .head = Swing(-5, 0, 0.9f)},
    {.name = "camel", .bodyStep = 1, .head = Swing(-6, 2, 1), .tail = Swing(-3, 3, 0.5f)},
    // Plot 6
    {.name = "giraffe", .bodyStep = 1.2f, .head = Swing(3, -3, 0.6f), .tail = Swing(2, -2, 0.3f)},
    {.name = "skunk", .bodyStep = 0.6f, .head = Swing(2, -2, 0.3f), .tail = Swing(2, -2, 1.2f)},
    {.name = "moose", .bodyStep = 0.5f, .head = Swing(2, -1, 0.5f), .tail = Swing(4, -4, 0.25f)},
    {.name = "ostrich",
     .bodyStep = 0.7f,
     .head = Swing(-4, 2, 0.7f),
     .tail = Swing(2, -2, 0.35f),
     .frontWing = Stretch(0.9f, 1, 0.7f)},
    {.name = "kangaroo", .bodyStep = 0.3f, .head = Swing(2, -2, 0.6f), .tail = Swing(-2, 2, 0.15f)},
    // Plot 7
    {.name = "flamingo",
     .bodyStep = 0.9f,
     .head = Swing(4, -1, 0.45f),
     .tail = Swing(-5, 0, 0.9f),
     .frontWing = Stretch(1.1f, 1, 0.9f)},
    {.name = "crocodile", .bodyStep = 1.4f, .head = Swing(8, -3, 1.4f), .tail = Swing(-3, 1, 0.7f)},
    {.name = "turtle", .bodyStep = 0.9f, .head = Swing(-9, 3, 0.9f)},
    {.name = "tapir", .bodyStep = 0.6f, .head = Swing(5, 0, 0.6f)},
    {.name = "hippo",
     .bodyStep = 0.8f,
     .head = Swing(2, -2, 0.4f),
     .tail = Swing(2, -2, 0.2f),
     .bodyDeco = Spring(1, 1.7f, 0.2f)},
    // Plot 8
    {.name = "elephant", .bodyStep = 0.8f, .head = Swing(-4, 0, 0.8f), .tail = Swing(2, -2, 0.4f)},
    {.name = "tiger", .bodyStep = 0.6f, .head = Swing(4, 0, 0.6f), .tail = Swing(-3, 0, 0.6f)},
    {.name = "bison", .bodyStep = 0.9f, .head = Swing(-6, 0, 0.9f)},
    {.name = "gorilla", .bodyStep = 0.8f, .head = Swing(-5, 0, 0.9f)},
    {.name = "rhino", .bodyStep = 0.7f, .head = Swing(5, 0, 0.7f), .tail = Swing(2, -2, 0.35f)},
    // Plot 9
    {.name = "sloth", .bodyStep = 1.6f, .head = Swing(-3, 3, 1.6f)},
    {.name = "squirrel", .bodyStep = 0.3f, .head = Swing(-2, 1, 0.15f), .tail = Swing(-2, 0, 0.3f)},
    {.name = "toucan", .bodyStep = 0.5f, .frontWing = Swing(4, -2, 0.25f), .backWing = Swing(-4, 2, 0.25f)},
    {.name = "chameleon", .bodyStep = 1.1f, .head = Swing(7, 0, 1.1f), .tail = Swing(5, 0, 1.1f)},
    {.name = "owl", .bodyStep = 0.9f, .head = Swing(4, -4, 0.9f), .frontWing = Stretch(1, 1.05f, 0.9f)},
    // Extinct
    {.name = "shrubox", .bodyStep = 0.3f, .head = Swing(-2, 2, 0.6f)},
    {.name = "quagga", .bodyStep = 0.4f, .head = Swing(3, -1, 0.8f), .tail = Swing(-4, 1, 0.8f)},
    {.name = "sabertoothedcat", .bodyStep = 0.5f, .head = Swing(3, -1, 0.8f), .tail = Swing(-3, 3, 0.25f)},
    {.name = "lesserbilby", .bodyStep = 0.3f, .tail = Swing(-3, 3, 0.3f), .bodyDeco = Stretch(1, 0.8f, 0.3f)},
    {.name = "tasmaniantiger", .bodyStep = 0.4f, .head = Swing(2, -1, 0.2f)},
    {.name = "pyreneanibex", .bodyStep = 0.8f, .head = Swing(-3, 1, 0.4f), .tail = Swing(-2, 4, 0.2f)},
    {.name = "dodo",
     .bodyStep = 0.5f,
     .head = Swing(5, -3, 0.5f),
     .tail = Swing(-2, 2, 0.25f),
     .frontWing = Stretch(1.1f, 1, 0.5f)},
    {.name = "mammoth", .bodyStep = 1, .head = Swing(4, -3, 1), .tail = Swing(-2, 2, 0.5f)},
    {.name = "passengerpigeon", .bodyStep = 0.6f, .tail = Swing(-2, 0, 0.6f), .frontWing = Stretch(1.1f, 1, 0.6f)},
    // Mythical
    {.name = "kitsune", .bodyStep = 0.8f, .head = Swing(2, -1, 0.4f), .tail = Swing(-3, 1, 0.8f)},
    {.name = "longma",
     .bodyStep = 0.5f,
     .head = Swing(1, -1, 0.25f),
     .tail = Swing(-1, 1, 0.25f),
     .frontWing = Stretch(0.9f, 1, 0.5f)},
    {.name = "jackalope", .bodyStep = 0.2f, .head = Swing(-3, 0, 0.2f), .tail = Swing(-2, 2, 0.1f)},
    {.name = "phoenix",
     .bodyStep = 0.7f,
     .head = Swing(-5, 2, 0.7f),
     .tail = Swing(1, 0, 0.7f),
     .frontWing = Swing(8, -4, 0.7f),
     .backWing = Swing(-8, 4, 0.7f),
     .bodyDeco = Stretch(1.02f, 1.02f, 0.7f)},
    {.name = "griffin",
     .bodyStep = 0.5f,
     .head = Swing(-6, 1, 0.5f),
     .tail = Swing(9, 0, 0.5f),
     .frontWing = Swing(3, -1, 0.5f),
     .backWing = Swing(-3, 1, 0.5f)},
    {.name = "peryton",
     .bodyStep = 1,
     .head = Swing(-3, 2, 1),
     .tail = Swing(5, 0, 1),
     .frontWing = Swing(3, -1, 0.5f),
     .backWing = Swing(-3, 1, 0.5f)},
    {.name = "unicorn", .bodyStep = 1.2f, .head = Swing(-4, 0, 0.6f), .tail = Swing(-4, 3, 1.2f)},
    {.name = "dragon", .bodyStep = 0.7f, .head = Swing(-5, 0, 0.7f), .tail = Swing(4, 0, 0.7f)},
    {.name = "cockatrice",
     .bodyStep = 0.8f,
     .head = Swing(-5, 0, 0.8f),
     .tail = Swing(-5, 0, 0.8f),
     .frontWing = Stretch(1.1f, 0.9f, 0.8f),
     .backWing = Stretch(0.9f, 0.9f, 0.8f)},
};

} // namespace

// Compares whole names in table order and returns the first that is equal, so case counts and a
// longer name finds nothing: "lion" matches the first row, while "animal_p1_lion" ends at the
// fallback. The meerkats need their number, because each of the three has its own row and body
// step (0.5, 0.4 and 0.3), which keeps them from breathing in unison. The plot comments only group
// the rows and play no part in the search.
const AnimalMotions& GetAnimalMotions(std::string_view name) {
    for (const AnimalMotions& animal : kAnimals) {
        if (animal.name == name) return animal;
    }
    // An empty name ends here too, since every row has a name. A new animal without a row
    // therefore still breathes, and the lookup does not report that the row is missing.
    return kUnknownAnimal;
}

} // namespace verdantia
