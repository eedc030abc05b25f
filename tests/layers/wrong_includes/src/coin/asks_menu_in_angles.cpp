// The same upward include in angle brackets; a system header beside it is no arrow.
#include <menu/menuform.h>
#include <sys/stat.h>
