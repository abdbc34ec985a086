#pragma once

// Freed memory that faults at its first touch, whatever an allocator would have done with it.
// While a BarredBlocks::Window lives, what its thread allocates with new gets pages of its own:
// in use they are memory like any other; freed, they stay mapped with no access at all, so the
// first read or write of a freed block faults there and then. The test program's own operator
// new and delete do this (BarredBlocks.cpp); outside a window they are the C library's.

#include <cstddef>

namespace BarredBlocks {

class Window {
public:
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

private:
    bool before_;
};

// From now on a fault in a freed block says which block, where in it and what was being done,
// then takes its ordinary course; the block given a name here is called so. Until stopWatching.
void watchFaults(const char* doing);
void nameBlock(const void* block, const char* name);
void stopWatching();

// The freed blocks' pages given back: no longer barred, only gone.
void releaseFreed();

// The freed blocks that mprotect refused to bar since the last call, and its error for the last
// of them: left open, a touch of them passes unseen, and the test whose blocks they were has
// caught nothing.
struct Unbarred {
    std::size_t count = 0;
    int error = 0;
};
Unbarred takeUnbarred();

} // namespace BarredBlocks
