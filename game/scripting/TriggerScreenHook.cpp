/*
 * Keeps one subscription per enabled period, taken from the subclass's SourceHook.
 */
#include "game/scripting/TriggerScreenHook.h"

#include "engine/log/Log.h"

void TriggerScreenHook::OnEnable() {
  source_ = SourceHook(sourceOwner_);
  if (!source_) {
    sourceOwner_ = nullptr;
    engine::Log::Warning("trigger on '{}': {} is missing; not listening", gameObject()->Path(),
                         SourceName());
    return;
  }
  listenerId_ = source_->AddListener([this] { OnTrigger(); });
}

void TriggerScreenHook::OnDisable() {
  // source_ points into the owner, so the owner must still exist before it is used.
  if (listenerId_ != 0 && sourceOwner_.get()) source_->RemoveListener(listenerId_);
  // Zero means not subscribed.
  listenerId_ = 0;
  source_ = nullptr;
  sourceOwner_ = nullptr;
}
