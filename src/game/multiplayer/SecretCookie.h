#pragma once

#include <string>

namespace verdantia {

/// The secret shared with the score server, which signs every request. It comes from the settings.
std::string GenerateSecretCookie();

} // namespace verdantia
