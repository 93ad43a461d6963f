/// The share module: hands a text and a picture to the system's share sheet.
#pragma once

#include "platform/Module.h"

#include <string>

namespace verdantia::platform {

/// A request names the targets that the sheet offers; a response names the one that the player chose.
enum class SharePlatform { Unknown = 0, Twitter = 1, Facebook = 2, Any = 3, Sms = 4, Mail = 5, AnyWithMessages = 6 };

enum class ShareState {
    None = 0,
    Unknown = 1,
    Begin = 2,
    Shared = 3,
    Failed = 4,
    Cancelled = 5,
    SheetShown = 6,
    PlatformChosen = 7,
    ChoiceCancelled = 8,
};

struct ShareRequest {
    std::string text;
    std::string title;
    std::string image; ///< Path of the picture's file.
    std::string link;
    SharePlatform platform = SharePlatform::Unknown;
    bool showDialog = false;
};

struct ShareResponse {
    ShareState state = ShareState::None;
    std::string error;
    SharePlatform platform = SharePlatform::Unknown;
};

class ShareListener {
public:
    virtual ~ShareListener() = default;
    virtual void onShareState(const ShareResponse& response) = 0;
};

class Share : public Module<ShareListener> {
public:
    virtual void share(const ShareRequest&) {}
};

} // namespace verdantia::platform
