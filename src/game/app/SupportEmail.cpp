/*
 * Starts an e-mail with a fixed subject to the support address from the platform settings.
 */
#include "game/app/SupportEmail.h"

#include "framework/app/DeviceServices.h"
#include "platform/Platform.h"

namespace verdantia {

void WriteToSupport() {
    DeviceServices::SendEmail("Verdantia - Problem, Idea, Suggestion", "",
                              platform::Platform::get().settings.supportAddress);
}

} // namespace verdantia
