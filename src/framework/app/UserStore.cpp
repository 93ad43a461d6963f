#include "framework/app/UserStore.h"

#include "engine/Engine.h"
#include "engine/io/SavedValues.h"
#include "framework/services/CloudStoreManager.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <optional>

namespace verdantia {
namespace {

SavedValues& Local() {
    return Engine::get().savedValues();
}

CloudStoreManager& Cloud() {
    return CloudStoreManager::Instance();
}

std::string SixDecimals(double value) {
    return fmt::format("{:.6f}", value);
}

std::optional<double> ParseFinite(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace

/// Returns whether the value has to be written.
template <typename T>
bool UserStore::NoteWrite(std::string_view key, const T& value) {
    const auto record = cache.find(key);
    if (record == cache.end()) {
        cache.emplace(key, value);
        ++addedWrites;
        return true;
    }
    if (const T* last = std::get_if<T>(&record->second); last && *last == value) {
        ++skippedWrites;
        return false;
    }
    record->second = value;
    ++updatedWrites;
    return true;
}

template <typename T>
T UserStore::NoteRead(std::string_view key, T value) {
    cache.insert_or_assign(std::string(key), value);
    return value;
}

void UserStore::UserStoreSetBoolForKey(std::string_view key, bool value, bool cloud) {
    if (cloud) return Cloud().SetBoolForKey(std::string(key), value);
    if (NoteWrite(key, value)) Local().setBool(key, value);
}

void UserStore::UserStoreSetIntegerForKey(std::string_view key, int value, bool cloud) {
    if (cloud) return Cloud().SetIntegerForKey(std::string(key), value);
    if (NoteWrite(key, value)) Local().setInt(key, value);
}

void UserStore::UserStoreSetFloatForKey(std::string_view key, float value, bool cloud) {
    if (cloud) return Cloud().SetFloatForKey(std::string(key), value);
    if (NoteWrite(key, value)) Local().setFloat(key, value);
}

void UserStore::UserStoreSetDoubleForKey(std::string_view key, double value, bool cloud) {
    if (cloud) return Cloud().SetDoubleForKey(std::string(key), value);
    if (NoteWrite(key, value)) Local().setString(key, SixDecimals(value));
}

void UserStore::UserStoreSetStringForKey(std::string_view key, const std::string& value, bool cloud) {
    if (cloud) return Cloud().SetStringForKey(std::string(key), value);
    if (NoteWrite(key, value)) Local().setString(key, value);
}

bool UserStore::UserStoreGetBoolForKey(std::string_view key, bool absent, bool cloud) {
    return cloud ? Cloud().GetBoolForKey(std::string(key), absent) : NoteRead(key, Local().getBool(key, absent));
}

int UserStore::UserStoreGetIntegerForKey(std::string_view key, int absent, bool cloud) {
    return cloud ? Cloud().GetIntegerForKey(std::string(key), absent) : NoteRead(key, Local().getInt(key, absent));
}

float UserStore::UserStoreGetFloatForKey(std::string_view key, float absent, bool cloud) {
    return cloud ? Cloud().GetFloatForKey(std::string(key), absent) : NoteRead(key, Local().getFloat(key, absent));
}

double UserStore::UserStoreGetDoubleForKey(std::string_view key, double absent, bool cloud) {
    if (cloud) return Cloud().GetDoubleForKey(std::string(key), absent);
    return NoteRead(key, ParseFinite(Local().getString(key, SixDecimals(absent))).value_or(absent));
}

std::string UserStore::UserStoreGetStringForKey(std::string_view key, const std::string& absent, bool cloud) {
    return cloud ? Cloud().GetStringForKey(std::string(key), absent) : NoteRead(key, Local().getString(key, absent));
}

void UserStore::ClearMappedUserStoreValues() {
    cache.clear();
}

void UserStore::ClearUserStoreStats() {
    skippedWrites = updatedWrites = addedWrites = 0;
}

} // namespace verdantia
