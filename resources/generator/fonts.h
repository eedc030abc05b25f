#pragma once
// The families the lettering is drawn in. It was laid out for DejaVu, which Linux
// desktops have; Windows has none of it, so there the closest family in width that
// every Windows has stands in.

#include <QString>

// The first family of each list that this system has.
QString serifFamily();
QString sansFamily();

// False, after saying which, when a list has no family on this system.
bool haveFonts();
