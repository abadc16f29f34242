// Counts the heap allocations of the benchmark binary (a replaced global operator new), so a benchmark can
// show that a settled frame allocates nothing.
#pragma once

namespace bench {

// Allocations made so far by this process.
long Allocations();

}  // namespace bench
