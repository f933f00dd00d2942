#pragma once
// The player's settings a transfer code carries, read from and applied to where they
// live (the SoundManager's volumes and switch, the comfort settings, the language), so
// an applied code takes effect at once and is stored. Without a SoundManager or a
// Localization their parts are read as the defaults and not applied.
#include "core/TransferState.h"

class TransferSettings {
 public:
  // Every settings field of `state` (the level is left as it is).
  static void Read(TransferState& state);
  static void Apply(const TransferState& state);
};
