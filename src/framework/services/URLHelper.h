/// Opens web pages, and store pages in the form that the current store understands. Each call tells whether it did.
#pragma once

#include <string>

namespace verdantia {

class URLHelper {
public:
    static URLHelper& Instance();
    static inline URLHelper* Singleton = nullptr;

    URLHelper();
    ~URLHelper();

    bool OpenURL(const std::string& address);
    /// Opens nothing while the store is not known.
    bool OpenAppStoreURL(const std::string& packageId);
    bool OpenDeveloperAppStoreURL();
    bool OpenHomePageURL();
    bool OpenTwitterURL();
    bool OpenFacebookURL();
};

} // namespace verdantia
