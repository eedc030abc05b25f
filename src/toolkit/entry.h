#pragma once
// The toolkit's entry points: its constructor and root objects, made once per
// process on first use; they outlive reloads.
#include "toolkit/constructor.h"

namespace copperkin {

toolkit::Constructor* New_c();
toolkit::Root* Cairo();

} // namespace copperkin
