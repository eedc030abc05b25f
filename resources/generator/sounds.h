#pragma once
// The program's three sounds, synthesised so that nothing recorded is shipped.

#include "wavfile.h"

Sound tillSound(); // a cash-till ding: the drawer's clack, then a bright bell
Sound lockSound(); // a latch clicking shut: a snap and a lower thunk
Sound tingSound(); // a small high bell
