/// A user of the social network.
#pragma once

#include <string>
#include <string_view>

namespace verdantia {

enum class Gender { NotGiven = 0, Male = 1, Female = 2 };

struct FacebookUserDetails {
    /// Reads the platform side's "id=42,first_name=Ann,..." form.
    static FacebookUserDetails Parse(std::string_view text);

    std::string GetPictureURL(int size) const;
    bool IsPictureSilhouette() const { return false; }

    std::string id;
    std::string name;
    std::string firstName;
    std::string lastName;
    Gender gender = Gender::NotGiven;
    bool installed = false; ///< Also plays this game.
    int score = -1;
};

/// A social id ends up in file names and addresses, so one outside [A-Za-z0-9_-]{1,64} counts as none.
std::string SafeSocialId(std::string_view id);

} // namespace verdantia
