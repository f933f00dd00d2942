#pragma once
namespace engine {

// How Rigidbody2D::AddForce applies its vector. Data names: "Force", "Impulse".
//   Force   - newtons, acting over the next physics step.
//   Impulse - newton-seconds, changing the velocity at once.
enum class ForceMode2D { Force = 0, Impulse = 1 };

}  // namespace engine
