/// The languages that texts can be translated into.
#pragma once

namespace verdantia {

enum class Language { English, Chinese, French, Italian, German, Spanish, Dutch, Russian, Korean, Japanese, Hungarian };

} // namespace verdantia
