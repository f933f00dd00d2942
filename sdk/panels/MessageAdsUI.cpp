/*
 * Registers the panel under BasePanelUI and adds no fields.
 */
#include "sdk/panels/MessageAdsUI.h"

#include "engine/reflect/TypeRegistry.h"

void MessageAdsUI::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<MessageAdsUI, BasePanelUI>("MessageAdsUI");
}
