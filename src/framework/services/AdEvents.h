/// Turns what a network says of an ad into the game manager's event for that kind of ad. Other names are ignored.
#pragma once

#include <string_view>

namespace verdantia {

void ReportAdLoaded(std::string_view kind);
void ReportAdShown(std::string_view kind);
void ReportAdHidden(std::string_view kind);
void ReportVideoCompleted(bool skipped);

} // namespace verdantia
