#pragma once

/// Where every program finds its vertex attributes.

namespace verdantia {

constexpr unsigned kPositionAttribute = 0;
constexpr unsigned kColorAttribute = 1;
constexpr unsigned kTexCoordAttribute = 2;
constexpr unsigned kTexCoord2Attribute = 3;

} // namespace verdantia
