#pragma once

namespace verdantia {

/// What the new-feature window can present. The first five come with the fifth to the ninth plot, in this order.
enum class Feature { None = -1, Wars, WildAnimals, FossilStones, MemoryGame, ZooSpecialists, ReleaseAnimals };

} // namespace verdantia
