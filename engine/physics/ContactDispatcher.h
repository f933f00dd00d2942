#pragma once
// Turns the recorded fixture contacts into per-collider-pair notifications after the
// physics step: Enter when a pair starts touching (its first fixture contact), Exit
// when its last one ends, Stay every step in between. Collisions and triggers (either
// side a sensor) use their own callbacks. A pair that ends and begins again within one
// delivery (its fixtures were rebuilt, e.g. by a scale tween) neither exits nor enters.
// Receivers are the enabled components of each
// collider's object and, when different, of its attached body's object.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactEvent.h"

class b2World;

namespace engine {

class Collider2D;
class Component;

class ContactDispatcher {
 public:
  // Delivers the events (oldest first), then Stay for the pairs still touching.
  // `world` supplies current contact points for collisions that stay.
  void Deliver(const std::vector<ContactEvent>& events, b2World& world);
  // Pairs currently touching.
  std::size_t touchingPairs() const { return pairs_.size(); }
  void Clear() { pairs_.clear(); }

 private:
  using Key = std::pair<std::uint64_t, std::uint64_t>;
  struct Pair {
    Ref<Collider2D> first;  // the side with the lower instance id
    Ref<Collider2D> second;
    int touching = 0;  // fixture contacts
    bool isSensor = false;
    bool fresh = false;    // entered during this delivery
    bool exiting = false;  // its last contact ended during this delivery
  };
  // A collision as seen from one side: normal from first towards second.
  struct Sample {
    glm::vec2 normal{0.f};
    std::vector<glm::vec2> points;
    glm::vec2 velocityFirst{0.f};
    glm::vec2 velocitySecond{0.f};
  };
  enum class Phase { Enter, Stay, Exit };

  void Apply(const ContactEvent& event);
  void DeliverExits();
  void DeliverStays(b2World& world);
  void Notify(const Pair& pair, Phase phase, const Sample& sample);
  static void NotifySide(Collider2D& self, Collider2D& other, bool isSensor, Phase phase,
                         const Collision2D& seen);
  static Collision2D SeenBy(Collider2D& self, Collider2D& other, const Sample& sample,
                            bool selfIsFirst);

  std::map<Key, Pair> pairs_;
};

}  // namespace engine
