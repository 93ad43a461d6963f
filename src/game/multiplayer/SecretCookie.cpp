/*
 * Hands out the secret as the platform settings hold it, generating nothing.
 */
#include "game/multiplayer/SecretCookie.h"

#include "platform/Platform.h"

namespace verdantia {

std::string GenerateSecretCookie() {
    return platform::Platform::get().settings.serverSecret;
}

} // namespace verdantia
