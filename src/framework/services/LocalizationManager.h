/// The current language and the translated texts of each language that was loaded.
#pragma once

#include "framework/app/EngineSingleton.h"
#include "framework/services/Language.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace verdantia {

class LocalizationManager : public EngineSingleton<LocalizationManager> {
public:
    virtual ~LocalizationManager() = default;

    /// Reads a property list of texts from the search paths; false when it cannot be read. A language keeps the first
    /// dictionary it got.
    bool LoadLanguage(const std::string& path, Language language);
    static bool IsLatinLanguage(Language language);

    /// The fallback stands in for a missing or empty translation.
    std::string LocalizedString(std::string_view key, std::string fallback) const;
    std::string LocalizedString(std::string_view key, Language language, std::string fallback) const;

    Language currentLanguage = Language::English;

private:
    std::map<Language, std::map<std::string, std::string, std::less<>>> dictionaries;
};

} // namespace verdantia
