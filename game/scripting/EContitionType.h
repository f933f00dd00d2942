#pragma once
// How a trigger combines its conditions.
enum class EContitionType : int {
  AND = 0,
  OR = 1,
  NOT = 2,
};
