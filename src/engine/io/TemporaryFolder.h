#pragma once

#include <string>

namespace verdantia {

/// A fresh, empty folder that is deleted with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    /// Ends in a slash.
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace verdantia
