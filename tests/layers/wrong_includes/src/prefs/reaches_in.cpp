// Reaches past the coin's header.
#include "coin/cfmain.h"
