#include <malloc.h>

#include <cstddef>

#include "platform/system.h"

namespace plat {

// glibc has no collector: the figures are the allocator's, and a collection trims the heap.
void SetManualCollection() {}

long long MemoryInUse() {
  const struct mallinfo2 info = mallinfo2();
  return (long long)(info.uordblks + info.hblkhd);
}

// The heap gives its free memory back only once there is a lot of it. The software rasteriser
// reuses its frame memory at once; trimming on every second pass made it fault all of it in again
// and cost two thirds of the sprites a frame can hold.
constexpr std::size_t kFreeKept = std::size_t(64) << 20;

long long CollectMemory() {
  const struct mallinfo2 before = mallinfo2();
  if (before.fordblks < kFreeKept) return 0;
  malloc_trim(0);
  const struct mallinfo2 after = mallinfo2();
  const long long released = (long long)before.fordblks - (long long)after.fordblks;
  return released > 0 ? released : 0;
}

}  // namespace plat
