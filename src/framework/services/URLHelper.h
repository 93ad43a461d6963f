/// Opens web pages, and store pages in the form that the current store understands. Each call tells whether it did.
#pragma once

#include "framework/app/EngineSingleton.h"

#include <string>

namespace verdantia {

class URLHelper : public EngineSingleton<URLHelper> {
public:
    bool OpenURL(const std::string& address);
    /// Opens nothing while the store is not known.
    bool OpenAppStoreURL(const std::string& packageId);
    bool OpenDeveloperAppStoreURL();
    bool OpenHomePageURL();
    bool OpenTwitterURL();
    bool OpenFacebookURL();
};

} // namespace verdantia
