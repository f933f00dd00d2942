#pragma once
// The player actions whose key can be changed in the comfort settings.
enum class ComfortAction { Left, Right, Jump, Shake };
