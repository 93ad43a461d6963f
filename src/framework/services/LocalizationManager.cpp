#include "framework/services/LocalizationManager.h"

#include "engine/Engine.h"

namespace verdantia {

LocalizationManager& LocalizationManager::Instance() {
    if (!Singleton) Engine::get().adopt(std::make_unique<LocalizationManager>());
    return *Singleton;
}

LocalizationManager::LocalizationManager() {
    Singleton = this;
}

LocalizationManager::~LocalizationManager() {
    Singleton = nullptr;
}

bool LocalizationManager::LoadLanguage(const std::string& path, Language language) {
@@
}

bool LocalizationManager::IsLatinLanguage(Language language) {
    return language != Language::Chinese && language != Language::Russian && language != Language::Korean &&
           language != Language::Japanese;
}

std::string LocalizationManager::LocalizedString(std::string_view key, std::string fallback) const {
    return LocalizedString(key, currentLanguage, std::move(fallback));
}

std::string LocalizationManager::LocalizedString(std::string_view key, Language language, std::string fallback) const {
    const auto dictionary = dictionaries.find(language);
    if (dictionary == dictionaries.end()) return fallback;
    const auto entry = dictionary->second.find(key);
    return entry == dictionary->second.end() || entry->second.empty() ? fallback : entry->second;
}

} // namespace verdantia
