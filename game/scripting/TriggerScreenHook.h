#pragma once
// Base of the triggers that listen to a hook of the play or pause screen (reached
// through the game controller): the subscription lives exactly while the component
// is enabled. OnEnable adds a listener that fires the trigger; OnDisable removes it
// from the screen it was added to (if that still exists). Each firing of the source
// hook fires once. When the controller has no such screen or control at enabling,
// a warning names this object and nothing is subscribed until the next enabling.
#include "engine/hooks/VoidEvent.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "game/scripting/TriggerBase.h"

class TriggerScreenHook : public TriggerBase {
 public:
  void OnEnable() override;
  void OnDisable() override;

  // True while a listener is added to the source hook.
  bool subscribed() const { return listenerId_ != 0; }

 protected:
  // The source hook, and in `owner` the object that holds it (its lifetime bounds the
  // hook's); null when the screen or its control is missing.
  virtual engine::VoidEvent* SourceHook(engine::Ref<engine::Object>& owner) = 0;
  // For the warning: "the play screen's left button", ...
  virtual const char* SourceName() const = 0;

 private:
  engine::Ref<engine::Object> sourceOwner_;
  engine::VoidEvent* source_ = nullptr;
  int listenerId_ = 0;
};
