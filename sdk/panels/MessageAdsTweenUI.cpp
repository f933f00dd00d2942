/*
 * Slides the panel from fromPos to toPos. Init builds the tween and leaves it paused at the start;
 * PlayTween needs that tween and replays it from fromPos each time. Init, Position and PlaceAt
 * make the same choice, anchored position with a RectTransform and local position without, so the
 * positions keep one meaning.
 */
#include "sdk/panels/MessageAdsTweenUI.h"

#include "engine/object/RectTransform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"

void MessageAdsTweenUI::Init() {
  BtnEvent();
  PlaceAt(fromPos);
  // A repeated Init ends the old tween before its handle is overwritten.
  tweenPosition.Kill(false);
  if (engine::RectTransform* rect = CurRectTransform()) {
    tweenPosition = engine::Tweens::DOAnchorPos(rect, glm::vec2(toPos), tweenSeconds);
  } else {
    tweenPosition = engine::Tweens::DOLocalMove(transform(), toPos, tweenSeconds);
  }
  // Keeps the tween after it finishes, so that PlayTween can restart it.
  tweenPosition.SetAutoKill(false);
  tweenPosition.Pause();
}

void MessageAdsTweenUI::BtnEvent() {
  BasePanelUI::BtnEvent();
  // What the ad button opens is not decided yet.
  if (engine::Button* b = adsBtn.get()) b->onClick.AddListener([] {});
}

void MessageAdsTweenUI::PlayTween() {
  PlaceAt(fromPos);
  tweenPosition.Restart();
}

glm::vec3 MessageAdsTweenUI::Position() {
  if (engine::RectTransform* rect = CurRectTransform())
    return glm::vec3(rect->anchoredPosition(), 0.f);
  return transform()->localPosition();
}

// The z part is lost on a RectTransform: (0, 120, 5) is placed as (0, 120), and Position gives
// back (0, 120, 0).
void MessageAdsTweenUI::PlaceAt(const glm::vec3& position) {
  if (engine::RectTransform* rect = CurRectTransform()) {
    rect->SetAnchoredPosition(glm::vec2(position));
  } else {
    transform()->SetLocalPosition(position);
  }
}

void MessageAdsTweenUI::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<MessageAdsTweenUI, BasePanelUI>("MessageAdsTweenUI")
      .Field("fromPos", &MessageAdsTweenUI::fromPos)
      .Field("toPos", &MessageAdsTweenUI::toPos)
      .Field("tweenSeconds", &MessageAdsTweenUI::tweenSeconds)
      .Field("adsBtn", &MessageAdsTweenUI::adsBtn)
      .Method("PlayTween", &MessageAdsTweenUI::PlayTween);
}
