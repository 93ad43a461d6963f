/*
 * Loads translated texts from property lists into one dictionary per language and looks them up by
 * key, in the current language or a given one. Loading has to come before lookup, since a language
 * without a dictionary yields the fallback.
 */
#include "framework/services/LocalizationManager.h"

#include "engine/Engine.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"

namespace verdantia {

bool LocalizationManager::LoadLanguage(const std::string& path, Language language) {
    const std::optional<std::string> xml = Engine::get().files().read(path);
    const std::optional<PropertyList> list = xml ? PropertyList::parse(*xml) : std::nullopt;
    if (!list || list->type != PropertyList::Type::Dictionary) return false;

    const auto [dictionary, isFirst] = dictionaries.try_emplace(language);
    // A later load for the same language still reads and parses its file, then returns true
    // without merging anything.
    if (!isFirst) return true;
    for (const PropertyList& entry : list->items)
        if (entry.type == PropertyList::Type::String) dictionary->second[entry.key] = entry.text;
    return true;
}

// Works by exclusion, so a language added to the enum counts as Latin until it is listed here.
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
