#pragma once
// What a promotion entry opens: a web address, a store page or a player group.
#include <cstdint>

enum class ETipType : std::int32_t { OPEN_URL = 0, APP_STORE = 1, QUN = 2 };
