#pragma once
// The record handed to every handler of one push. The sender is borrowed for the
// duration of the push only (handlers run inside it); keep a Ref if you need it later.
#include <string>

#include "core/MEventArgs.h"
#include "engine/object/Object.h"

namespace QZEvent {

class Event {
 public:
  std::string type;
  engine::Object* obj = nullptr;  // the sender; null when the pusher gave none
  MEventArgs eventArgs;
};

}  // namespace QZEvent
