#pragma once
// Publish-subscribe bus keyed by event names ("language_change", "HYKB_LogicFinish").
// Reached through Instance() (created on first use as "Singleton of
// QZEvent.EventManager"); lives and dies with its scene.
//
// Contract:
// - Register appends; the same handler registered twice runs twice per push.
// - UnRegister removes the last occurrence of an equal handler (see EventHandler for
//   equality); unknown names and absent handlers change nothing. A name stays known
//   after its last handler is removed.
// - PushEvent calls the handlers registered when the push began, in registration
//   order, synchronously, all with the same Event record. Lists are replaced, never
//   edited in place, so a handler that registers or unregisters affects the next push.
//   A handler that throws stops the rest, and the exception reaches the pusher.
// Main thread only.
#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Event.h"
#include "core/EventHandler.h"
#include "core/Singleton.h"

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace QZEvent {

class EventManager : public Singleton<EventManager> {
 public:
  static void RegisterType(engine::TypeRegistry& registry);

  using HandlerList = std::vector<EventHandler>;

  // The live manager, or null; never creates one (for components that unregister
  // while their scene is being torn down).
  static EventManager* IfCreated() { return self_.get(); }

  bool Init() { return true; }
  void Register(const std::string& type, const EventHandler& handler);
  void UnRegister(const std::string& type, const EventHandler& handler);
  void PushEvent(const std::string& type, engine::Object* obj = nullptr,
                 std::optional<std::vector<std::any>> args = std::nullopt);
  void Release();

  // Whether the name was ever registered since the last Release.
  bool IsKnown(const std::string& type) const { return m_dicHandlerDic.count(type) > 0; }
  // The current handlers of a name (empty for unknown names).
  std::size_t HandlerCount(const std::string& type) const;

  void Awake() override;
  void OnDestroy() override;

  // Event name -> its handlers; each list is an immutable value that Register and
  // UnRegister replace.
  std::map<std::string, std::shared_ptr<const HandlerList>> m_dicHandlerDic;

 private:
  static inline engine::Ref<EventManager> self_;
};

}  // namespace QZEvent
