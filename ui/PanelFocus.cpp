/*
 * Registers the panel's focus settings as named fields; the class is plain data, with no logic of
 * its own here.
 */
#include "ui/PanelFocus.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/widgets/Button.h"

void PanelFocus::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<PanelFocus, engine::Behaviour>("PanelFocus")
      .Field("navigate", &PanelFocus::navigate)
      .Field("backButton", &PanelFocus::backButton)
      .Field("firstButton", &PanelFocus::firstButton)
      .Field("firstIn", &PanelFocus::firstIn)
      .Field("startAtFirst", &PanelFocus::startAtFirst);
}
