// A library the tests preload into a program (LD_PRELOAD) to make one of its
// C++ allocations fail: every operator new and new[] is counted, and the one
// the environment's ZM_FAILING_ALLOCATION numbers (from 1) fails as an
// exhausted heap does (std::bad_alloc; null for the nothrow forms), which
// it says on standard error ("zm: allocation N failed"), so that a run
// whose count never came there is told from one that met it. Without the
// variable nothing fails. C's malloc (libcups's) is not counted.
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

std::atomic<unsigned long> allocations{0};

// The number of the allocation that fails (0: none); read once, by the
// first allocation, without allocating.
unsigned long Failing() {
    static const unsigned long failing = [] {
        const char* text = std::getenv("ZM_FAILING_ALLOCATION");
        return text ? std::strtoul(text, nullptr, 10) : 0ul;
    }();
    return failing;
}

// Whether this allocation is the one that fails; said as it fails.
bool ThisOneFails() {
    const unsigned long number = ++allocations;
    if (number != Failing()) return false;
    char said[64];
    const int length = std::snprintf(said, sizeof said, "zm: allocation %lu failed\n", number);
    if (length > 0) (void)!::write(STDERR_FILENO, said, std::size_t(length));
    return true;
}

// A block of `size` bytes (aligned as `alignment` asks, 0: as malloc
// aligns), or null where this allocation fails or the heap has none.
void* Allocated(std::size_t size, std::size_t alignment) {
    if (ThisOneFails()) return nullptr;
    if (size == 0) size = 1;
    if (alignment == 0) return std::malloc(size);
    void* block = nullptr;
    return ::posix_memalign(&block, alignment, size) == 0 ? block : nullptr;
}

void* OrThrown(void* block) {
    if (!block) throw std::bad_alloc();
    return block;
}

}  // namespace

void* operator new(std::size_t size) { return OrThrown(Allocated(size, 0)); }
void* operator new[](std::size_t size) { return OrThrown(Allocated(size, 0)); }
void* operator new(std::size_t size, std::align_val_t a) { return OrThrown(Allocated(size, std::size_t(a))); }
void* operator new[](std::size_t size, std::align_val_t a) { return OrThrown(Allocated(size, std::size_t(a))); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocated(size, 0); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocated(size, 0); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return Allocated(size, std::size_t(a));
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return Allocated(size, std::size_t(a));
}

// Every block above comes from malloc or posix_memalign, which free takes.
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept { std::free(block); }
