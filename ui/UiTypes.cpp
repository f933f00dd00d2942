#include "ui/UiTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/widgets/Button.h"
#include "ui/BasePanelUI.h"
#include "ui/BasePanelV2.h"
#include "ui/EAnchor.h"

void RegisterUiTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  auto& r = engine::TypeRegistry::Instance();
  r.RegisterEnum<EAnchor>("EAnchor", {{"Top", EAnchor::Top},
                                      {"TopLeft", EAnchor::TopLeft},
                                      {"TopRight", EAnchor::TopRight},
                                      {"Center", EAnchor::Center},
                                      {"CenterLeft", EAnchor::CenterLeft},
                                      {"CenterRight", EAnchor::CenterRight},
                                      {"Bottom", EAnchor::Bottom},
                                      {"BottomLeft", EAnchor::BottomLeft},
                                      {"BottomRight", EAnchor::BottomRight}});
  r.Register<BasePanelUI, engine::Behaviour>("BasePanelUI")
      .Field("rootRect", &BasePanelUI::rootRect)
      .Field("closeBtn", &BasePanelUI::closeBtn)
      .Method("Show", static_cast<void (BasePanelUI::*)()>(&BasePanelUI::Show))
      .Method("Hide", &BasePanelUI::Hide)
      .Method("OnClose", &BasePanelUI::OnClose)
      .Method("SetAsFirst", &BasePanelUI::SetAsFirst)
      .Method("SetAsLast", &BasePanelUI::SetAsLast);
  r.Register<BasePanelV2, engine::Behaviour>("BasePanelV2")
      .Field("mainRoot", &BasePanelV2::mainRoot)
      .Field("aniRoot", &BasePanelV2::aniRoot)
      .Field("btnClose", &BasePanelV2::btnClose)
      .Field("bgClose", &BasePanelV2::bgClose)
      .Property<float>("aniDurTime", &BasePanelV2::AniDurTime, &BasePanelV2::SetAniDurTime)
      .Method("Show", static_cast<void (BasePanelV2::*)()>(&BasePanelV2::Show))
      .Method("Hide", &BasePanelV2::Hide)
      .Method("SetAsFirst", &BasePanelV2::SetAsFirst)
      .Method("SetAsLast", &BasePanelV2::SetAsLast);
}
