// Counts the heap allocations made by the calling thread (the test binary replaces the global operator
// new), so a test can show that a settled frame allocates nothing.
#pragma once

namespace testing_support {

long ThreadAllocations();

}  // namespace testing_support
