/*
 * Makes the constructor on the first call and afterwards hands out the same pointer; the root is
 * reached through it, so asking for the root first makes the constructor too.
 */
#include "toolkit/entry.h"

#include "core/vberror.h"

namespace copperkin {

toolkit::Constructor* New_c()
{
    static toolkit::Constructor* constructor = nullptr;
    guarded({"New_c", "Module Module3"}, [] {
        if (!constructor) constructor = new toolkit::Constructor; // lives as long as the process
    });
    return constructor;
}

toolkit::Root* Cairo()
{
    static toolkit::Root* root = nullptr;
    guarded({"Cairo", "Module Module3"}, [] {
        if (root) return;
        toolkit::Constructor* constructor = New_c();
        if (!constructor) throw VbError::objectNotSet();
        root = &constructor->root();
    });
    return root;
}

} // namespace copperkin
