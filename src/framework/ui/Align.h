/// The sides that a splash picture or a text can be set against.
#pragma once

namespace verdantia {

enum class EAlign { Default = 0, Centre = 1, Left = 2, Right = 3, Top = 4, Bottom = 5 };

} // namespace verdantia
