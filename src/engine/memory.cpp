#include "engine/memory.h"

#include <cstdlib>  // defines __GLIBC__ where the C library is glibc

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

namespace {

// Blocks at least this large get pages of their own, which go back to the system when freed.
constexpr int kMappedBlockBytes = 1 << 20;

}  // namespace

void SetUpAllocator() {
#ifdef __GLIBC__
  // glibc raises its threshold for mapped blocks to the size of every mapped block freed, so after the
  // first scene switch a picture's pixels come from the shared heap instead, where the holes that the
  // next scene's pictures of other sizes leave cannot be given back: the resident set then grew by about
  // 30 MB a scene. Fixing the threshold keeps each picture in pages of its own.
  mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
#endif
}

void ReturnFreedMemory() {
#ifdef __GLIBC__
  // Space freed since the last switch, much of it in the music decoder's own heap, stays with the
  // allocator unless it is asked to give it back.
  malloc_trim(0);
#endif
}

}  // namespace engine
