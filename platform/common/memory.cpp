#include <malloc.h>

#include "platform/system.h"

namespace plat {

// glibc has no collector: the figures are the allocator's, and a collection trims the heap.
void SetManualCollection() {}

long long MemoryInUse() {
  const struct mallinfo2 info = mallinfo2();
  return (long long)(info.uordblks + info.hblkhd);
}

long long CollectMemory() {
  const struct mallinfo2 before = mallinfo2();
  malloc_trim(0);
  const struct mallinfo2 after = mallinfo2();
  const long long released = (long long)before.fordblks - (long long)after.fordblks;
  return released > 0 ? released : 0;
}

}  // namespace plat
