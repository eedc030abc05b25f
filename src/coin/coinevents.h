#pragma once
// The coin's events as the start-up handed them down, for the coin's own files.
#include "coin/coin.h"

namespace copperkin {

const CoinEvents& coinEvents();

} // namespace copperkin
