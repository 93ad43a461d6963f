/// Typed saved values, on the device or in the cloud. It never flushes; its callers do.
///
/// A save writes every key although few have changed, so local writes of the value last seen are skipped. Reads never
/// come from that cache. Doubles are kept locally with six decimals.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace verdantia {

/// The value last read or written locally under a key, with its type.
using UserStoreValue = std::variant<std::string, int, bool, float, double>;

class UserStore {
public:
    void UserStoreSetBoolForKey(std::string_view key, bool value, bool cloud);
    void UserStoreSetIntegerForKey(std::string_view key, int value, bool cloud);
    void UserStoreSetFloatForKey(std::string_view key, float value, bool cloud);
    void UserStoreSetDoubleForKey(std::string_view key, double value, bool cloud);
    void UserStoreSetStringForKey(std::string_view key, const std::string& value, bool cloud);

    bool UserStoreGetBoolForKey(std::string_view key, bool absent, bool cloud);
    int UserStoreGetIntegerForKey(std::string_view key, int absent, bool cloud);
    float UserStoreGetFloatForKey(std::string_view key, float absent, bool cloud);
    double UserStoreGetDoubleForKey(std::string_view key, double absent, bool cloud);
    std::string UserStoreGetStringForKey(std::string_view key, const std::string& absent, bool cloud);

    /// Forgets the values last seen, so that the next local write of every key happens.
    void ClearMappedUserStoreValues();
    void ClearUserStoreStats();

    int skippedWrites = 0;
    int updatedWrites = 0;
    int addedWrites = 0;

private:
    template <typename T>
    bool NoteWrite(std::string_view key, const T& value);
    template <typename T>
    T NoteRead(std::string_view key, T value);

    std::map<std::string, UserStoreValue, std::less<>> cache;
};

} // namespace verdantia
