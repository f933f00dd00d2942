/*
 * Wraps a callable or plain function with a text identity and calls it only while its watched
 * target, if it has one, is alive.
 */
#include "core/EventHandler.h"

namespace QZEvent {

EventHandler::EventHandler(Function function) : function_(std::move(function)) {
  static std::uint64_t nextSerial = 1;
  // Each wrapped callable gets a new number, so two handlers made from the same lambda have
  // different identities.
  method_ = "callable#" + std::to_string(nextSerial++);
}

EventHandler EventHandler::Of(void (*function)(engine::Object*, const Event&)) {
  EventHandler handler;
  handler.method_ = MethodKey(function);
  handler.function_ = function;
  return handler;
}

bool EventHandler::targetAlive() const { return !watching_ || !watched_.expired(); }

void EventHandler::operator()(engine::Object* sender, const Event& event) const {
  if (function_ && targetAlive()) function_(sender, event);
}

}  // namespace QZEvent
