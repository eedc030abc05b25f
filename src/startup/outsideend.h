#pragma once
// The end of the program asked for from outside goes the way of Close: the coin's
// position is saved, its windows are taken down and the single-copy lock is given
// back. On Linux that is SIGTERM (a logout, a service manager, kill), SIGINT (Ctrl+C
// in a terminal) and SIGHUP (the terminal closed); on Windows the end of the session.

namespace copperkin {

// Once, before the start-up sequence runs.
void endAsClosedWhenAskedFromOutside();

} // namespace copperkin
