/*
 * Hooks the button to Util::JionQQ at Start and tests the group address only then, so an address
 * set later does not bring a hidden button back.
 */
#include "ui/JoinQQ.h"

#include "core/Util.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/widgets/Button.h"

void JoinQQ::Start() {
  engine::Button* button = btn.get();
  if (!button) return;
  button->onClick.AddListener([] { Util::JionQQ(); });
  if (Util::QQGroupUrl().empty()) button->gameObject()->SetActive(false);
}

void JoinQQ::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<JoinQQ, engine::Behaviour>("JoinQQ").Field("btn", &JoinQQ::btn);
}
