#include "engine/memory.h"

#include <SDL.h>

#include <cstddef>
#include <cstdlib>  // defines __GLIBC__ where the C library is glibc
#include <cstring>
#include <mutex>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

namespace {

// Blocks at least this large get pages of their own, which go back to the system when freed.
constexpr int kMappedBlockBytes = 1 << 20;

// SDL's software renderer samples a texel or two outside a texture at the edges of a triangle, a row
// before its first or after its last. Inside the shared heap that reads a neighbour's bytes; a texture in
// pages of its own has no neighbour, and the read faults. So each large block that SDL allocates keeps
// this much mapped slack on either side.
constexpr std::size_t kLargeBlockBytes = 64 * 1024;
constexpr std::size_t kSlackBytes = 32 * 1024;

// Every block SDL gets is preceded by this header, so that free finds the start of what was allocated.
struct alignas(16) BlockHeader {
  std::size_t slack;  // before the header, and as much after the block
  std::size_t size;
};

void* SdlMalloc(std::size_t size) {
  const std::size_t slack = size >= kLargeBlockBytes ? kSlackBytes : 0;
  auto* base = static_cast<std::byte*>(std::malloc(slack + sizeof(BlockHeader) + size + slack));
  if (!base) return nullptr;
  auto* header = reinterpret_cast<BlockHeader*>(base + slack);
  *header = {slack, size};
  return header + 1;
}

void SdlFree(void* block) {
  if (!block) return;
  auto* header = static_cast<BlockHeader*>(block) - 1;
  std::free(reinterpret_cast<std::byte*>(header) - header->slack);
}

void* SdlCalloc(std::size_t count, std::size_t size) {
  if (size != 0 && count > SIZE_MAX / size) return nullptr;
  void* block = SdlMalloc(count * size);
  if (block) std::memset(block, 0, count * size);
  return block;
}

void* SdlRealloc(void* block, std::size_t size) {
  if (!block) return SdlMalloc(size);
  const std::size_t old = (static_cast<BlockHeader*>(block) - 1)->size;
  void* moved = SdlMalloc(size);
  if (!moved) return nullptr;
  std::memcpy(moved, block, old < size ? old : size);
  SdlFree(block);
  return moved;
}

}  // namespace

void SetUpAllocator() {
  static std::once_flag once;
  std::call_once(once, [] {
    // SDL's functions can only be swapped while it holds no block of the old ones.
    if (SDL_GetNumAllocations() != 0 ||
        SDL_SetMemoryFunctions(SdlMalloc, SdlCalloc, SdlRealloc, SdlFree) != 0)
      return;
#ifdef __GLIBC__
    // glibc raises its threshold for mapped blocks to the size of every mapped block freed, so after the
    // first scene switch a picture's pixels come from the shared heap instead, where the holes that the
    // next scene's pictures of other sizes leave cannot be given back: the resident set then grew by about
    // 30 MB a scene. Fixing the threshold keeps each picture in pages of its own.
    mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
#endif
  });
}

void ReturnFreedMemory() {
#ifdef __GLIBC__
  // Space freed since the last switch, much of it in the music decoder's own heap, stays with the
  // allocator unless it is asked to give it back.
  malloc_trim(0);
#endif
}

}  // namespace engine
