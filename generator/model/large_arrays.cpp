#include "generator/model/large_arrays.h"

#include <cstdint>
#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace varnock {

void adviseLargePages(void* data, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // Only whole large pages inside the block can be advised; the ends stay as they are.
    constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (begin + kLargePage - 1) & ~(kLargePage - 1);
    const std::uintptr_t last = (begin + bytes) & ~(kLargePage - 1);
    if (data == nullptr || last <= first)
        return;
    // Advice only: where the system refuses it, the pages are simply small.
    (void)madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
    (void)data;
    (void)bytes;
#endif
}

namespace {
// Below this a block is not worth a mapping of its own.
constexpr std::size_t kOwnMapping = std::size_t{1} << 20;
} // namespace

void* allocateZeroPages(std::size_t bytes) {
#if defined(__linux__)
    if (bytes >= kOwnMapping) {
        // Anonymous pages read as zeros and are given memory only when first written.
        void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED)
            throw std::bad_alloc();
        adviseLargePages(p, bytes);
        return p;
    }
#endif
    void* p = std::calloc(bytes == 0 ? 1 : bytes, 1);
    if (p == nullptr)
        throw std::bad_alloc();
    return p;
}

void freeZeroPages(void* p, std::size_t bytes) {
    if (p == nullptr)
        return;
#if defined(__linux__)
    if (bytes >= kOwnMapping) {
        munmap(p, bytes);
        return;
    }
#endif
    (void)bytes;
    std::free(p);
}

} // namespace varnock
