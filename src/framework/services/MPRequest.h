/// Builds the form text of one request to the score server.
#pragma once

#include <string>
#include <string_view>

namespace verdantia {

class MPRequest {
public:
    /// Starts with the command word alone.
    explicit MPRequest(std::string_view command);
    /// Starts with the command word, the game and the build.
    static MPRequest ForGame(std::string_view command);

    /// Adds a field that the signature covers.
    MPRequest& Signed(std::string_view key, std::string_view value);
    MPRequest& Signed(std::string_view key, int value);

    /// A request with signed fields ends with their signature under the secret.
    std::string FormText(std::string_view secret) const;

private:
    void Append(std::string_view key, std::string_view value);

    std::string text;
    std::string signedValues;
    bool hasSignedFields = false;
};

} // namespace verdantia
