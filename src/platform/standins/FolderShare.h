/// Stands in for the share sheet: the picture is kept in the data folder as "shared.png".
#pragma once

#include "platform/Share.h"

namespace verdantia::platform {

class FolderShare final : public Share {
public:
    void share(const ShareRequest& request) override;
};

} // namespace verdantia::platform
