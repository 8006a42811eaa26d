// Heap allocations counted over a whole program (a test program, a benchmark), so that
// one can see a frame make none. Linking this in counts them for the whole program.
#pragma once

namespace allocation_count {

// Every operator new of the program so far.
long long so_far();

}  // namespace allocation_count
