/// The e-mail that several screens offer for problems and ideas.
#pragma once

namespace verdantia {

void WriteToSupport();

} // namespace verdantia
