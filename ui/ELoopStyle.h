#pragma once
// How a UI tween component repeats: once, restarting, or back and forth.
#include <cstdint>

enum class ELoopStyle : std::int32_t { Once = 0, Loop = 1, PingPong = 2 };
