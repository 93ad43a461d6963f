/*
 * Hashes the bytes with OpenSSL and writes each digest byte as two digits, so that 0x0A gives "0a"
 * and the length stays fixed.
 */
#include "platform/Sha1.h"

#include <fmt/core.h>
#include <openssl/sha.h>

#include <array>

namespace verdantia::platform {

std::string sha1Hex(std::string_view bytes) {
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    SHA1(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());

    std::string hex;
    for (unsigned char byte : digest) hex += fmt::format("{:02x}", byte);
    return hex;
}

} // namespace verdantia::platform
