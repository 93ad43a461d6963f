/// The digest that signs the score server's requests.
#pragma once

#include <string>
#include <string_view>

namespace verdantia::platform {

/// 40 lower-case hexadecimal digits.
std::string sha1Hex(std::string_view bytes);

} // namespace verdantia::platform
