#include "BarredBlocks.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#include <sys/mman.h>
#include <unistd.h>

namespace BarredBlocks {
namespace {

constexpr std::size_t kPage = 4096;
constexpr std::size_t kSlots = std::size_t{1} << 16;
constexpr std::uintptr_t kEmpty = 0;

// The blocks given pages of their own, by their first page, in a table that takes no memory from
// the allocator it serves. The fault handler reads it without the lock, hence atomics.
struct Slot {
    std::atomic<std::uintptr_t> start{kEmpty};
    std::atomic<std::size_t> length{0};
    std::atomic<bool> freed{false};
};
Slot gSlots[kSlots];
std::atomic_flag gLock = ATOMIC_FLAG_INIT;
thread_local bool tInWindow = false;

std::atomic<std::size_t> gUnbarred{0};
std::atomic<int> gUnbarredError{0};

std::atomic<const char*> gDoing{nullptr};
std::atomic<std::uintptr_t> gNamed{0};
std::atomic<const char*> gName{nullptr};
struct sigaction gPreviousHandler;

class Lock {
public:
    Lock() {
        while (gLock.test_and_set(std::memory_order_acquire)) {
        }
    }
    ~Lock() { gLock.clear(std::memory_order_release); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
};

std::size_t firstSlot(std::uintptr_t start) {
    return static_cast<std::size_t>(((start / kPage) * 0x9E3779B97F4A7C15ULL) >> 48) % kSlots;
}

// Under the lock.
Slot* find(std::uintptr_t start) {
    for (std::size_t i = firstSlot(start), n = 0; n < kSlots; i = (i + 1) % kSlots, ++n) {
        const std::uintptr_t s = gSlots[i].start.load();
        if (s == start) {
            return &gSlots[i];
        }
        if (s == kEmpty) {
            return nullptr;
        }
    }
    return nullptr;
}

// Under the lock; false when the table is full.
bool insert(std::uintptr_t start, std::size_t length, bool freed) {
    for (std::size_t i = firstSlot(start), n = 0; n < kSlots; i = (i + 1) % kSlots, ++n) {
        if (gSlots[i].start.load() == kEmpty) {
            gSlots[i].length = length;
            gSlots[i].freed = freed;
            gSlots[i].start = start;
            return true;
        }
    }
    return false;
}

void* allocateBarred(std::size_t size) {
    const std::size_t length = (std::max<std::size_t>(size, 1) + kPage - 1) / kPage * kPage;
    void* p = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) {
        return nullptr;
    }
    const Lock lock;
    if (!insert(reinterpret_cast<std::uintptr_t>(p), length, false)) {
        ::munmap(p, length);
        return nullptr; // past what the table holds: the ordinary allocator takes it
    }
    return p;
}

// True when p was a barred block, now freed and barred.
bool freeBarred(void* p) {
    const auto start = reinterpret_cast<std::uintptr_t>(p);
    if (start == 0 || start % kPage != 0) {
        return false; // the allocator's own blocks never begin a page of ours
    }
    const Lock lock;
    Slot* slot = find(start);
    if (!slot) {
        return false;
    }
    const int before = errno;
    if (::mprotect(p, slot->length.load(), PROT_NONE) != 0) {
        gUnbarredError = errno;
        ++gUnbarred;
    }
    errno = before; // a delete leaves errno as it found it
    slot->freed = true;
    return true;
}

void* allocate(std::size_t size, std::size_t alignment) {
    if (tInWindow && alignment <= kPage) {
        if (void* p = allocateBarred(size)) {
            return p;
        }
    }
    for (;;) {
        void* p =
            alignment <= alignof(std::max_align_t)
                ? std::malloc(size != 0 ? size : 1)
                : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
        if (p) {
            return p;
        }
        const std::new_handler handler = std::get_new_handler();
        if (!handler) {
            return nullptr;
        }
        handler();
    }
}

void* allocateOrThrow(std::size_t size, std::size_t alignment) {
    if (void* p = allocate(size, alignment)) {
        return p;
    }
    throw std::bad_alloc();
}

void release(void* p) noexcept {
    if (!freeBarred(p)) {
        std::free(p);
    }
}

void say(const char* text) {
    const ssize_t written = ::write(STDERR_FILENO, text, std::strlen(text));
    static_cast<void>(written);
}

void sayNumber(std::uintptr_t n) {
    char digits[24];
    std::size_t i = sizeof digits - 1;
    digits[i] = '\0';
    do {
        digits[--i] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n != 0 && i > 0);
    say(digits + i);
}

void onFault(int, siginfo_t* info, void*) {
    const auto at = reinterpret_cast<std::uintptr_t>(info->si_addr);
    for (const Slot& slot : gSlots) {
        const std::uintptr_t start = slot.start.load();
        if (start != kEmpty && slot.freed.load() && at >= start &&
            at < start + slot.length.load()) {
            const char* doing = gDoing.load();
            say("\n");
            say(doing ? doing : "?");
            say(": ");
            say(start == gNamed.load() && gName.load() ? gName.load() : "a block it made");
            say(", freed, was read or written at byte ");
            sayNumber(at - start);
            say(" of it\n");
            break;
        }
    }
    ::sigaction(SIGSEGV, &gPreviousHandler, nullptr);
}

} // namespace

Window::Window() : before_(tInWindow) {
    tInWindow = true;
}

Window::~Window() {
    tInWindow = before_;
}

void watchFaults(const char* doing) {
    gDoing = doing;
    struct sigaction handler = {};
    handler.sa_sigaction = onFault;
    handler.sa_flags = SA_SIGINFO;
    sigemptyset(&handler.sa_mask);
    ::sigaction(SIGSEGV, &handler, &gPreviousHandler);
}

void nameBlock(const void* block, const char* name) {
    gName = name;
    gNamed = reinterpret_cast<std::uintptr_t>(block);
}

void stopWatching() {
    ::sigaction(SIGSEGV, &gPreviousHandler, nullptr);
    gDoing = nullptr;
    gName = nullptr;
    gNamed = 0;
}

Unbarred takeUnbarred() {
    return {gUnbarred.exchange(0), gUnbarredError.exchange(0)};
}

void releaseFreed() {
    const Lock lock;
    // The blocks still in use go back into a table rebuilt without the freed ones.
    struct Kept {
        std::uintptr_t start;
        std::size_t length;
    };
    static Kept kept[kSlots];
    std::size_t n = 0;
    for (Slot& slot : gSlots) {
        const std::uintptr_t start = slot.start.load();
        if (start == kEmpty) {
            continue;
        }
        if (slot.freed.load()) {
            ::munmap(reinterpret_cast<void*>(start), slot.length.load());
        } else {
            kept[n++] = {start, slot.length.load()};
        }
        slot.start = kEmpty;
        slot.freed = false;
    }
    for (std::size_t i = 0; i < n; ++i) {
        insert(kept[i].start, kept[i].length, false);
    }
}

} // namespace BarredBlocks

// The test program's allocation functions: the C library's, but for blocks allocated inside a
// window.
void* operator new(std::size_t size) {
    return BarredBlocks::allocateOrThrow(size, alignof(std::max_align_t));
}
void* operator new[](std::size_t size) {
    return BarredBlocks::allocateOrThrow(size, alignof(std::max_align_t));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return BarredBlocks::allocate(size, alignof(std::max_align_t));
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return BarredBlocks::allocate(size, alignof(std::max_align_t));
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return BarredBlocks::allocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return BarredBlocks::allocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return BarredBlocks::allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return BarredBlocks::allocate(size, static_cast<std::size_t>(alignment));
}
void operator delete(void* p) noexcept {
    BarredBlocks::release(p);
}
void operator delete[](void* p) noexcept {
    BarredBlocks::release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    BarredBlocks::release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    BarredBlocks::release(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    BarredBlocks::release(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    BarredBlocks::release(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    BarredBlocks::release(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    BarredBlocks::release(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    BarredBlocks::release(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    BarredBlocks::release(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    BarredBlocks::release(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    BarredBlocks::release(p);
}
