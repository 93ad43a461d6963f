#pragma once

namespace verdantia {

/// How often this thread has asked the heap for memory, from C++, GMP or any other library.
long AllocationCount();

} // namespace verdantia
