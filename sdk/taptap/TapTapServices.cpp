/*
 * Keeps one process-wide service pointer, null until Use stores one, without owning it.
 */
#include "sdk/taptap/TapTapServices.h"

namespace {

ITapTapService*& Slot() {
  static ITapTapService* service = nullptr;
  return service;
}

}  // namespace

void TapTapServices::Use(ITapTapService* service) { Slot() = service; }

ITapTapService* TapTapServices::Current() { return Slot(); }
