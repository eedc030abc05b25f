/*
 * Trims glibc's heap, asking for no spare space at its top.
 */
#include "core/freememory.h"

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace copperkin {

void returnFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace copperkin
