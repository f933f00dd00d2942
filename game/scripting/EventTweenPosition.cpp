/*
 * Runs two kept tweens, one in each direction, over the same object's local position. PlayForward
 * and PlayBackward build their tween through MakeMove the first time and restart it afterwards.
 * Completion callbacks link the two: forward hands over to backward, and backward calls Play again
 * when loop is set. With forwardTime 2 and backwardTime 3, one Play with the default flags takes 5
 * seconds.
 */
#include "game/scripting/EventTweenPosition.h"

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tweens.h"

void EventTweenPosition::Start() {
  if (playOnStart) Play();
}

// P is also a jump key: players must not restart the level's platforms with it.
void EventTweenPosition::Update() {
  if (engine::Application::developmentMode() && engine::Input::GetKeyDown(kTestKey)) Play();
}

void EventTweenPosition::PlayForward() {
  // A newly made tween starts by itself, so the first call returns without a restart.
  if (!Exists(tweener1)) return GetTweener1();
  // Both tweens drive the same position, so a running opposite move is finished before this one
  // restarts.
  if (Exists(tweener2) && tweener2.IsPlaying()) tweener2.Complete();
  tweener1.Restart(true);
}

void EventTweenPosition::PlayBackward() {
  if (!Exists(tweener2)) return GetTweener2();
  if (Exists(tweener1) && tweener1.IsPlaying()) tweener1.Complete();
  tweener2.Restart(true);
}

void EventTweenPosition::GetTweener1() {
  tweener1 = MakeMove(starPos, endPos, forwardTime, forwardEase, true);
}

void EventTweenPosition::GetTweener2() {
  tweener2 = MakeMove(endPos, starPos, backwardTime, backwardEase, false);
}

void EventTweenPosition::OnTweener1Complete() {
  // On the first round trip the backward tween does not exist yet and is made here; later rounds
  // restart it.
  if (Exists(tweener2)) {
    tweener2.Restart(true);
  } else {
    GetTweener2();
  }
  engine::Log::Info("OnTweener1Complete");
}

void EventTweenPosition::OnTweener2Complete() {
  engine::Log::Info("OnTweener2Complete");
  // loop is read at the end of each backward move, so clearing it during play lets the current
  // round finish and then stops. Without haveCallBack this is not reached from the tween, and loop
  // has no effect.
  if (loop) Play();
}

engine::Transform* EventTweenPosition::Target() {
  engine::GameObject* target = targetObject.get();
  if (!target) {
    engine::Log::Warning("EventTweenPosition on '{}': targetObject is not set; not moved",
                         gameObject()->Path());
    return nullptr;
  }
  return target->transform();
}

// Positions, time, ease and haveCallBack are read when the tween is made. Changing those fields
// afterwards does not alter a tween that is merely restarted.
engine::TweenHandle EventTweenPosition::MakeMove(glm::vec3 from, glm::vec3 to, float seconds,
                                                 engine::Ease ease, bool forward) {
  engine::Transform* target = Target();
  if (!target) return {};
  // The object is placed first because the tween is given only its end point and starts from where
  // the object is.
  target->SetLocalPosition(from);
  // Without SetAutoKill(false) a finished tween would be discarded, and there would be nothing
  // left to restart.
  engine::TweenHandle move =
      engine::Tweens::DOLocalMove(target, to, seconds).SetEase(ease).SetAutoKill(false);
  if (haveCallBack) {
    // The tween may outlive this component, so the callback keeps a Ref and checks it instead of
    // using a bare this.
    engine::Ref<EventTweenPosition> self(this);
    move.OnComplete([self, forward] {
      EventTweenPosition* live = self.get();
      if (!live) return;
      if (forward) {
        live->OnTweener1Complete();
      } else {
        live->OnTweener2Complete();
      }
    });
  }
  return move;
}

void EventTweenPosition::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<EventTweenPosition, engine::Behaviour>("EventTweenPosition")
      .Field("targetObject", &EventTweenPosition::targetObject)
      .Field("starPos", &EventTweenPosition::starPos)
      .Field("endPos", &EventTweenPosition::endPos)
      .Field("forwardTime", &EventTweenPosition::forwardTime)
      .Field("backwardTime", &EventTweenPosition::backwardTime)
      .Field("forwardEase", &EventTweenPosition::forwardEase)
      .Field("backwardEase", &EventTweenPosition::backwardEase)
      .Field("loop", &EventTweenPosition::loop)
      .Field("playOnStart", &EventTweenPosition::playOnStart)
      .Field("haveCallBack", &EventTweenPosition::haveCallBack)
      .Method("Play", &EventTweenPosition::Play)
      .Method("PlayForward", &EventTweenPosition::PlayForward)
      .Method("PlayBackward", &EventTweenPosition::PlayBackward)
      .Method("GetTweener1", &EventTweenPosition::GetTweener1)
      .Method("GetTweener2", &EventTweenPosition::GetTweener2)
      .Method("OnTweener1Complete", &EventTweenPosition::OnTweener1Complete)
      .Method("OnTweener2Complete", &EventTweenPosition::OnTweener2Complete);
}
