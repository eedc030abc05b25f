#pragma once
// Giving the heap's free pages back to the system.

namespace copperkin {

// glibc keeps the pages of freed blocks for later allocations, which a program that
// has finished starting seldom makes: without this, what the start or a reload used
// in passing (the full-size coin decoded for its scaled copy, the preferences window
// built again) stays in its resident memory all day. Does nothing off glibc.
void returnFreedMemory();

} // namespace copperkin
