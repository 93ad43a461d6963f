/*
 * Builds the form text piece by piece: a value is percent-encoded as it is appended, while signed
 * values are also collected raw for the hash that FormText puts last.
 */
#include "framework/services/MPRequest.h"

#include "framework/app/DeviceServices.h"
#include "framework/services/MPServer.h"
#include "platform/FormText.h"

#include <fmt/core.h>

namespace verdantia {

MPRequest::MPRequest(std::string_view command) : text(fmt::format("cmd={}", command)) {}

MPRequest MPRequest::ForGame(std::string_view command) {
    MPRequest request(command);
    // Added with Append, so neither the game nor the build enters the signature.
    request.Append("game", MPServer::MPGetGameParam());
    request.Append("build", DeviceServices::GetAppBuildString());
    return request;
}

MPRequest& MPRequest::Signed(std::string_view key, std::string_view value) {
    Append(key, value);
    // Joined without key or separator, so the order of the Signed calls matters: "u1" and then 50
    // are signed as "u150".
    signedValues += value;
    hasSignedFields = true;
    return *this;
}

MPRequest& MPRequest::Signed(std::string_view key, int value) {
    return Signed(key, std::to_string(value));
}

std::string MPRequest::FormText(std::string_view secret) const {
    return hasSignedFields ? fmt::format("{}&code={}", text, MPServer::HashString(signedValues, secret)) : text;
}

void MPRequest::Append(std::string_view key, std::string_view value) {
    text += fmt::format("&{}={}", key, platform::percentEncode(value));
}

} // namespace verdantia
