#pragma once
namespace engine {

// How a Rigidbody2D moves. Data names: "Dynamic", "Kinematic", "Static".
//   Dynamic   - gravity, forces and contacts move it; its pose is written back to the transform.
//   Kinematic - moves only by its velocity or its transform; never pushed by contacts. It
//               touches dynamic bodies only (Box2D makes no kinematic-static or
//               kinematic-kinematic contacts, not even for triggers).
//   Static    - never moves by itself; follows its transform when code moves it.
enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

}  // namespace engine
