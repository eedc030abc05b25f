// Shows its own message box instead of handing the text to the output set at start-up.
#include "platform/services.h"
