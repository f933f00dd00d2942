/*
 * Registers FcmPanel under its own name with BasePanelUI as base.
 */
#include "app/FcmPanel.h"

#include "engine/reflect/TypeRegistry.h"

void FcmPanel::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<FcmPanel, BasePanelUI>("FcmPanel");
}
