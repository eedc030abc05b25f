// Asks the menu directly instead of raising its event.
#include "menu/menuform.h"
