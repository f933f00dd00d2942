#pragma once
namespace engine {

// Kinds of animator parameter. A trigger is a bool that the transition using it resets.
enum class AnimatorParameterType { Float, Int, Bool, Trigger };
// Tests of a transition condition: If / IfNot on bools and triggers (IfNot: bools
// only), Greater / Less on floats and ints, Equals / NotEqual on ints.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

}  // namespace engine
