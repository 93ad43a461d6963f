/// Reads the settings from their file, the environment and the command line. settings.example.toml lists the keys.
#pragma once

#include "platform/Settings.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace verdantia {

/// Names the key or the file at fault, and never quotes a value.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Later sources win: the file, then the environment, then the overrides.
struct SettingsSources {
    /// Empty reads no file; a file that does not exist counts as an empty one.
    std::string file;
    /// Whether VERDANTIA_SERVER_SECRET is read.
    bool environment = true;
    /// KEY=VALUE each, as given to --set.
    std::vector<std::string> overrides;
};

/// Throws `SettingsError` for an unknown key, a bad value or a file that cannot be read.
platform::Settings loadSettings(const SettingsSources& sources);

/// settings.toml in $XDG_CONFIG_HOME/verdantia.
std::string defaultSettingsFile();
/// $XDG_DATA_HOME/verdantia.
std::string defaultDataFolder();

} // namespace verdantia
