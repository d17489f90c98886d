#pragma once
// Watches the allocations the media library makes while it is in scope: the largest single
// request is kept, and every request above kRefusedBytes is refused (as a full memory would
// refuse it), so that a file that asks for gigabytes is caught without the machine paying.
#include <SDL.h>

#include <cstddef>

class SdlAllocationWatch {
public:
    static constexpr std::size_t kRefusedBytes = std::size_t{256} << 20;

    SdlAllocationWatch() {
        SDL_GetMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_);
        Largest() = 0;
        Original() = {malloc_, calloc_, realloc_};
        SDL_SetMemoryFunctions(&Malloc, &Calloc, &Realloc, free_);
    }
    ~SdlAllocationWatch() { SDL_SetMemoryFunctions(malloc_, calloc_, realloc_, free_); }
    SdlAllocationWatch(const SdlAllocationWatch&) = delete;
    SdlAllocationWatch& operator=(const SdlAllocationWatch&) = delete;

    // The largest single request since the watch began (refused ones included).
    static std::size_t LargestRequest() { return Largest(); }

private:
    struct Functions {
        SDL_malloc_func malloc = nullptr;
        SDL_calloc_func calloc = nullptr;
        SDL_realloc_func realloc = nullptr;
    };
    static std::size_t& Largest() { static std::size_t bytes = 0; return bytes; }
    static Functions& Original() { static Functions f; return f; }
    static bool Note(std::size_t bytes) {
        if (bytes > Largest()) Largest() = bytes;
        return bytes <= kRefusedBytes;
    }
    static void* SDLCALL Malloc(std::size_t size) { return Note(size) ? Original().malloc(size) : nullptr; }
    static void* SDLCALL Calloc(std::size_t n, std::size_t size) {
        const std::size_t bytes = size != 0 && n > static_cast<std::size_t>(-1) / size ? static_cast<std::size_t>(-1) : n * size;
        return Note(bytes) ? Original().calloc(n, size) : nullptr;
    }
    static void* SDLCALL Realloc(void* p, std::size_t size) { return Note(size) ? Original().realloc(p, size) : nullptr; }

    SDL_malloc_func malloc_ = nullptr;
    SDL_calloc_func calloc_ = nullptr;
    SDL_realloc_func realloc_ = nullptr;
    SDL_free_func free_ = nullptr;
};
