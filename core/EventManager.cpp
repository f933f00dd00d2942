/*
 * Keeps one shared handler list per event name; a change builds a new list and swaps it in, so a
 * stored list is never altered. PushEvent walks whichever list was stored when it looked the name
 * up. The static self_ is set in Awake and cleared in OnDestroy, which lets IfCreated answer
 * without creating a manager.
 */
#include "core/EventManager.h"

#include "engine/reflect/TypeRegistry.h"

namespace QZEvent {

void EventManager::Awake() { self_.Reset(this); }

void EventManager::OnDestroy() {
  // Only the manager that self_ points to clears it, so destroying another one leaves the live one
  // reachable.
  if (self_.get() == this) self_.Reset();
}

void EventManager::Register(const std::string& type, const EventHandler& handler) {
  auto grown = std::make_shared<HandlerList>();
  if (auto it = m_dicHandlerDic.find(type); it != m_dicHandlerDic.end() && it->second)
    *grown = *it->second;
  grown->push_back(handler);
  m_dicHandlerDic[type] = std::move(grown);
}

void EventManager::UnRegister(const std::string& type, const EventHandler& handler) {
  auto it = m_dicHandlerDic.find(type);
  if (it == m_dicHandlerDic.end() || !it->second) return;
  const HandlerList& current = *it->second;
  // Searches from the back: removing A from A, B, A leaves A, B.
  for (std::size_t i = current.size(); i-- > 0;) {
    if (current[i] == handler) {
      auto shrunk = std::make_shared<HandlerList>(current);
      shrunk->erase(shrunk->begin() + static_cast<std::ptrdiff_t>(i));
      it->second = std::move(shrunk);
      return;
    }
  }
}

void EventManager::PushEvent(const std::string& type, engine::Object* obj,
                             std::optional<std::vector<std::any>> args) {
  Event event;
  event.type = type;
  event.obj = obj;
  event.eventArgs = MEventArgs(std::move(args));
  auto it = m_dicHandlerDic.find(type);
  if (it == m_dicHandlerDic.end() || !it->second) return;
  // Holding this reference keeps the list alive to the end of the loop, even when a handler calls
  // Release.
  std::shared_ptr<const HandlerList> snapshot = it->second;  // handlers may replace the list
  for (const EventHandler& handler : *snapshot) handler(obj, event);
}

void EventManager::Release() { m_dicHandlerDic.clear(); }

std::size_t EventManager::HandlerCount(const std::string& type) const {
  auto it = m_dicHandlerDic.find(type);
  return (it == m_dicHandlerDic.end() || !it->second) ? 0 : it->second->size();
}

}  // namespace QZEvent

void QZEvent::EventManager::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<QZEvent::EventManager, engine::Behaviour>("QZEvent.EventManager")
      .Method("Release", &QZEvent::EventManager::Release);
}
