#include "backend/sdl/sdl_memory.h"

#include "backend/memory.h"

#include <SDL.h>
#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace backend::sdl {
namespace {
using Clock = std::chrono::steady_clock;

// Blocks from this size on are mapped by this allocator; smaller ones are the C library's.
constexpr std::size_t kLarge = 128 * 1024;
constexpr std::size_t kGranule = 64 * 1024;
// A block freed within this long of being made is a temporary, kept for the next; kept ones unused for
// longer than kKeptFor go back.
constexpr auto kTemporary = std::chrono::milliseconds(200);
constexpr auto kKeptFor = std::chrono::seconds(2);
// A draw needs at most three temporaries at once (a converted source, the scaled picture, an edge copy).
constexpr std::size_t kMostKept = 4;

// How many LoadingArt scopes the calling thread is inside.
thread_local int loadingArt = 0;

struct Block {
    std::size_t capacity;  // mapped bytes
    Clock::time_point since;  // made, or kept
};

// The blocks in use, sorted by address, and the kept ones. Both are reserved ahead, so that a draw's
// temporaries allocate nothing of their own.
struct Pool {
    Pool() {
        live.reserve(4096);
        kept.reserve(kMostKept + 1);
    }
    std::mutex mutex;
    std::vector<std::pair<void*, Block>> live;
    std::vector<std::pair<void*, Block>> kept;

    auto Find(void* p) {
        auto it = std::lower_bound(live.begin(), live.end(), p, [](const auto& entry, void* q) { return entry.first < q; });
        return it != live.end() && it->first == p ? it : live.end();
    }
    void Add(void* p, Block block) {
        auto it = std::lower_bound(live.begin(), live.end(), p, [](const auto& entry, void* q) { return entry.first < q; });
        live.insert(it, {p, block});
    }
};
Pool& ThePool() {
    static Pool* pool = new Pool;  // never destroyed: SDL may free memory during exit
    return *pool;
}

void Unmap(void* p, std::size_t capacity) { munmap(p, capacity); }

// Drops kept blocks unused for too long (with the pool locked).
void ReleaseStale(Pool& pool, Clock::time_point now) {
    std::erase_if(pool.kept, [&](const auto& kept) {
        if (now - kept.second.since < kKeptFor) return false;
        Unmap(kept.first, kept.second.capacity);
        return true;
    });
}

void* LargeAlloc(std::size_t size) {
    const std::size_t capacity = (size + kGranule - 1) / kGranule * kGranule;
    Pool& pool = ThePool();
    const auto now = Clock::now();
    std::lock_guard lock(pool.mutex);
    ReleaseStale(pool, now);
    // The smallest kept block that holds it.
    auto best = pool.kept.end();
    for (auto it = pool.kept.begin(); it != pool.kept.end(); ++it)
        if (it->second.capacity >= capacity && (best == pool.kept.end() || it->second.capacity < best->second.capacity))
            best = it;
    void* p = nullptr;
    std::size_t mapped = capacity;
    if (best != pool.kept.end()) {
        p = best->first;
        mapped = best->second.capacity;
        pool.kept.erase(best);
    } else {
        p = mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) return nullptr;
    }
    pool.Add(p, {mapped, now});
    return p;
}

// True when `p` was one of this allocator's large blocks (now freed).
bool LargeFree(void* p) {
    Pool& pool = ThePool();
    const auto now = Clock::now();
    std::lock_guard lock(pool.mutex);
    const auto found = pool.Find(p);
    if (found == pool.live.end()) return false;
    Block block = found->second;
    pool.live.erase(found);
    ReleaseStale(pool, now);
    if (now - block.since >= kTemporary || loadingArt > 0) {
        Unmap(p, block.capacity);
        return true;
    }
    block.since = now;
    pool.kept.emplace_back(p, block);
    if (pool.kept.size() > kMostKept) {
        const auto smallest = std::min_element(pool.kept.begin(), pool.kept.end(),
                                               [](const auto& a, const auto& b) { return a.second.capacity < b.second.capacity; });
        Unmap(smallest->first, smallest->second.capacity);
        pool.kept.erase(smallest);
    }
    return true;
}

// The usable size of a large block, or 0 for one of the C library's.
std::size_t LargeCapacity(void* p) {
    Pool& pool = ThePool();
    std::lock_guard lock(pool.mutex);
    const auto found = pool.Find(p);
    return found == pool.live.end() ? 0 : found->second.capacity;
}

void* Malloc(std::size_t size) { return size >= kLarge ? LargeAlloc(size) : std::malloc(size); }

void* Calloc(std::size_t count, std::size_t size) {
    if (size != 0 && count > static_cast<std::size_t>(-1) / size) return nullptr;
    const std::size_t bytes = count * size;
    if (bytes < kLarge) return std::calloc(count, size);
    void* p = LargeAlloc(bytes);
    if (p) std::memset(p, 0, bytes);  // a reused block holds old pixels
    return p;
}

void Free(void* p) {
    if (p && !LargeFree(p)) std::free(p);
}

void* Realloc(void* p, std::size_t size) {
    if (!p) return Malloc(size);
    const std::size_t old = LargeCapacity(p);
    if (old == 0 && size < kLarge) return std::realloc(p, size);
    if (old != 0 && size <= old && size >= kLarge) return p;
    void* moved = Malloc(size);
    if (!moved) return nullptr;
    // A block of the C library's is at least as large as asked when it was made; only the new size is known
    // to be safe to read from a large one, and the old size of a small one is below kLarge.
    std::memcpy(moved, p, old != 0 ? std::min(old, size) : std::min(size, malloc_usable_size(p)));
    Free(p);
    return moved;
}
}  // namespace

void KeepSdlTemporaryBlocks() {
    SDL_malloc_func current = nullptr;
    SDL_calloc_func currentCalloc = nullptr;
    SDL_realloc_func currentRealloc = nullptr;
    SDL_free_func currentFree = nullptr;
    SDL_GetMemoryFunctions(&current, &currentCalloc, &currentRealloc, &currentFree);
    if (current == &Malloc) return;
    SDL_SetMemoryFunctions(&Malloc, &Calloc, &Realloc, &Free);
}

LoadingArt::LoadingArt() { ++loadingArt; }
LoadingArt::~LoadingArt() { --loadingArt; }

KeptBlocks SdlKeptBlocks() {
    Pool& pool = ThePool();
    std::lock_guard lock(pool.mutex);
    KeptBlocks kept;
    for (const auto& [p, block] : pool.kept) kept.blocks += 1, kept.bytes += block.capacity;
    return kept;
}

}  // namespace backend::sdl

namespace backend {

void ReleaseKeptMemory() {
    sdl::Pool& pool = sdl::ThePool();
    std::lock_guard lock(pool.mutex);
    for (const auto& [p, block] : pool.kept) sdl::Unmap(p, block.capacity);
    pool.kept.clear();
}

void SetUpMemory() {
    // Scene art comes and goes with the scenes. Keep every large block in a mapping of its own, so what a
    // scene change frees goes back to the system at once (by default the C library raises this threshold
    // after the first such free and keeps later pictures on a heap that does not shrink).
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // Setting that threshold also fixes the heap's trim threshold at its default, 128 KiB, no more than the
    // padding the heap keeps above its top: a frame whose small blocks reached past the padding grew the
    // heap, freeing them at the frame's end handed those pages back, and the next such frame faulted them in
    // again. Only small blocks live on the heap now (large ones are mapped on their own), so up to 1 MiB of
    // it stays; more than that, freed after a scene's load, still goes back at once.
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024);
    sdl::KeepSdlTemporaryBlocks();
}

}  // namespace backend
