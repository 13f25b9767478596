// A library the tests preload into a program (LD_PRELOAD) to make one of its
// allocations fail, as an exhausted heap does. With ZM_FAILING_ALLOCATION=N
// the N-th of its C++ allocations (every operator new and new[], counted
// from 1) fails (std::bad_alloc; null for the nothrow forms); with
// ZM_FAILING_MALLOC=N the N-th of C's (malloc, calloc and realloc: the C
// library's own, a C library's such as libcups's, and those under operator
// new) gives null (ENOMEM). It says so on standard error ("zm: allocation N
// failed", "zm: malloc N failed"), so that a run whose count never came
// there is told from one that met it; where C's are counted it says at the
// program's end how many came ("zm: N mallocs"). Without the variables
// nothing fails. A program linked with the address sanitizer has its own
// allocator first: none of its allocations is counted.
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

// The allocations of one kind: how many came, and the one that fails (0:
// none), read without allocating. Constant-initialised, so that it counts
// from the program's first allocation on.
struct Count {
    const char* variable;
    const char* said;
    std::atomic<unsigned long> allocations{0};

    unsigned long Failing() const {
        const char* text = std::getenv(variable);
        return text ? std::strtoul(text, nullptr, 10) : 0ul;
    }

    // Whether this allocation is the one that fails; said as it fails.
    bool ThisOneFails() {
        const unsigned long number = ++allocations;
        if (number != Failing()) return false;
        char line[64];
        const int length = std::snprintf(line, sizeof line, "zm: %s %lu failed\n", said, number);
        if (length > 0) (void)!::write(STDERR_FILENO, line, std::size_t(length));
        return true;
    }
};

Count cxxAllocations{"ZM_FAILING_ALLOCATION", "allocation"};
Count cAllocations{"ZM_FAILING_MALLOC", "malloc"};

// A block of `size` bytes (aligned as `alignment` asks, 0: as malloc
// aligns), or null where this allocation fails or the heap has none.
void* Allocated(std::size_t size, std::size_t alignment) {
    if (cxxAllocations.ThisOneFails()) return nullptr;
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

// C's allocations, the one that fails null as from a heap without room,
// every other one the C library's own (which its free takes back).
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);

void* malloc(std::size_t size) noexcept {
    if (!cAllocations.ThisOneFails()) return __libc_malloc(size);
    errno = ENOMEM;
    return nullptr;
}
void* calloc(std::size_t count, std::size_t size) noexcept {
    if (!cAllocations.ThisOneFails()) return __libc_calloc(count, size);
    errno = ENOMEM;
    return nullptr;
}
void* realloc(void* block, std::size_t size) noexcept {
    if (!cAllocations.ThisOneFails()) return __libc_realloc(block, size);
    errno = ENOMEM;
    return nullptr;
}
}

// How many of C's allocations came, said at the end where they are counted,
// so that a test can tell those a program makes before its own work: those
// of a run that ends at once.
__attribute__((destructor)) static void SayHowManyMallocs() {
    if (!std::getenv(cAllocations.variable)) return;
    char line[64];
    const int length = std::snprintf(line, sizeof line, "zm: %lu mallocs\n", cAllocations.allocations.load());
    if (length > 0) (void)!::write(STDERR_FILENO, line, std::size_t(length));
}
