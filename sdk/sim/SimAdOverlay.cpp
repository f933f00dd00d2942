#include "sdk/sim/SimAdOverlay.h"

#include <fmt/format.h>

#include <cmath>

#include "core/Localization.h"
#include "engine/assets/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/object/SceneManager.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasScaler.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "sdk/sim/SimAdNetwork.h"

namespace {

constexpr const char* kCloseSprite = "Art/UI/icon_close";

// The overlay speaks the game's language; the English text stands in when the
// language file lacks the key (or no Localization is in the scene).
std::string LocalizedOr(const char* key, const char* english) {
  Localization* localization = Localization::Instance();
  std::string text = localization ? localization->GetString(key) : std::string();
  return text.empty() ? english : text;
}

// Tests for an empty text first, so a missing key falls back to English: "Reward in {0} s" with 5
// gives "Reward in 5 s". fmt::runtime is needed because the pattern is not known at compile time.
std::string LocalizedCountOr(const char* key, const char* english, int count) {
  Localization* localization = Localization::Instance();
  if (localization && !localization->GetString(key).empty())
    return localization->GetFormatString(key, count);
  return fmt::format(fmt::runtime(english), count);
}

// Gives null when the transform is of another kind; Child counts on Create making a RectTransform
// when its last argument is true.
engine::RectTransform* RectOf(engine::GameObject* g) {
  return dynamic_cast<engine::RectTransform*>(g->transform());
}

engine::GameObject* Child(engine::GameObject* parent, const std::string& name, glm::vec2 anchorMin,
                          glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 position,
                          glm::vec2 size) {
  engine::GameObject* child = engine::GameObject::Create(name, parent->transform(), true);
  engine::RectTransform* rect = RectOf(child);
  rect->SetAnchors(anchorMin, anchorMax);
  rect->SetPivot(pivot);
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return child;
}

engine::Text* AddLabel(engine::GameObject* g, const std::string& text, int size) {
  auto* label = g->AddComponent<engine::Text>();
  label->text = text;
  label->fontSize = size;
  // The text may shrink to half its size to fit longer translations: 64 goes down to 32, 52 down
  // to 26.
  label->resizeTextForBestFit = true;
  label->resizeTextMinSize = size / 2;
  label->resizeTextMaxSize = size;
  label->color = engine::Color::White();
  label->alignment = engine::TextAnchor::MiddleCenter;
  // Labels take no pointer hits, so they cannot get in the way of a press.
  label->raycastTarget = false;
  return label;
}

}  // namespace

SimAdOverlay* SimAdOverlay::Create(SimAdFormat format, const std::string& placementId,
                                   const SimAdSettings& settings) {
  engine::GameObject* root = engine::GameObject::Create("SimAdOverlay", nullptr, true);
  engine::SceneManager::Current().DontDestroyOnLoad(root);
  root->AddComponent<engine::CanvasScaler>();
  root->AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;

  const glm::vec2 centre(0.5f, 0.5f);
  engine::GameObject* backdrop = Child(root, "Backdrop", {0, 0}, {1, 1}, centre, {0, 0}, {0, 0});
  // Opaque, as a real full-screen ad is: nothing behind it needs drawing.
  backdrop->AddComponent<engine::Image>()->color = engine::Color(0.06f, 0.06f, 0.09f, 1.f);

  const bool rewardedVideo = format == SimAdFormat::RewardedVideo;
  AddLabel(Child(root, "Title", centre, centre, centre, {0, 140}, {1500, 160}),
           rewardedVideo ? LocalizedOr("ad_title_rewarded", "Desktop Ad Network\nRewarded Video")
                         : LocalizedOr("ad_title_interstitial", "Desktop Ad Network\nInterstitial"),
           64);
  engine::Text* countdown =
      AddLabel(Child(root, "Countdown", centre, centre, centre, {0, -60}, {1500, 100}), "", 52);

  // Anchor and pivot are both the top right corner, so the offset of -48 moves the button inwards
  // on both axes.
  engine::GameObject* close = Child(root, "Close", {1, 1}, {1, 1}, {1, 1}, {-48, -48}, {120, 120});
  auto* closeImage = close->AddComponent<engine::Image>();
  closeImage->sprite = engine::Resources::Load<engine::Sprite>(kCloseSprite);
  auto* button = close->AddComponent<engine::Button>();
  button->targetGraphic.Reset(closeImage);

  // Added after the widgets it refers to. Its format and times must be set before Refresh below,
  // which reads them.
  auto* overlay = root->AddComponent<SimAdOverlay>();
  overlay->format = format;
  overlay->placementId = placementId;
  overlay->rewardSeconds = settings.rewardSeconds;
  overlay->interCloseSeconds = settings.interCloseSeconds;
  overlay->closeButton.Reset(button);
  overlay->countdownText.Reset(countdown);
  // The listener keeps a Ref, so a press after the overlay has gone finds null and does nothing.
  engine::Ref<SimAdOverlay> self(overlay);
  button->onClick.AddListener([self] {
    if (SimAdOverlay* o = self.get()) o->Close();
  });
  // Sets the button and countdown before the first Update; an interstitial with a waiting time
  // starts with its close button hidden.
  overlay->Refresh();
  // A phone app is paused behind a full-screen ad; so is the game behind this one.
  engine::Time::HoldPause(overlay);
  return overlay;
}

void SimAdOverlay::Update() {
  if (closed_) return;
  // Unscaled time is used because this ad holds the game paused, and its own countdown must still
  // run.
  elapsed += engine::Time::unscaledDeltaTime();
  if (format == SimAdFormat::RewardedVideo && !rewarded && elapsed >= rewardSeconds) {
    // Set before the report, so the reward goes out only once, however many frames follow.
    rewarded = true;
    SimAdNetwork::Instance().ReportReward(format, placementId);
  }
  Refresh();
}

// A rewarded video can be closed at any moment, even before the reward; an interstitial only after
// its waiting time.
bool SimAdOverlay::canClose() const {
  return !closed_ && (format == SimAdFormat::RewardedVideo || elapsed >= interCloseSeconds);
}

// Tells whether the ad ran its course, which differs from canClose: a rewarded video with
// rewardSeconds 5 at 3 seconds can be closed but is not finished.
bool SimAdOverlay::finished() const {
  return format == SimAdFormat::RewardedVideo ? rewarded : elapsed >= interCloseSeconds;
}

// False means the press was refused, because the ad is already closed or an interstitial is still
// waiting.
bool SimAdOverlay::Close() {
  if (!canClose()) return false;
  Finish();
  return true;
}

// Skips the waiting time but still reports Closed. A rewarded video forced shut early gets no
// Reward event.
bool SimAdOverlay::ForceClose() {
  if (closed_) return false;
  Finish();
  return true;
}

// Frees the pause when the object is destroyed by some way other than Finish or Dismiss.
void SimAdOverlay::OnDestroy() { engine::Time::ReleasePause(this); }

// Used by SimAdNetwork::Reset, which drops its own reference afterwards; no listener hears of it.
void SimAdOverlay::Dismiss() {
  closed_ = true;
  engine::Time::ReleasePause(this);
  engine::SceneManager::Current().Destroy(gameObject());
}

void SimAdOverlay::Finish() {
  // Set first, so Close and ForceClose return false and Update stops counting from here on, even
  // if a Closed listener calls them.
  closed_ = true;
  // The game goes on before the close reaches the network, so a reward lands in a running level.
  engine::Time::ReleasePause(this);
  engine::SceneManager::Current().Destroy(gameObject());
  SimAdNetwork::Instance().ReportClosed(format, placementId);
}

void SimAdOverlay::Refresh() {
  if (engine::Button* button = closeButton.get()) {
    // A closed ad keeps its button active, although canClose() is false by then.
    button->gameObject()->SetActive(canClose() || closed_);
  }
  engine::Text* text = countdownText.get();
  if (!text) return;
  if (format == SimAdFormat::RewardedVideo) {
    // Rounds up, so the count reads 1 until the time is really over: 5 - 0.8 = 4.2 shows 5. The
    // max keeps a late frame from giving a negative number.
    int left = static_cast<int>(std::ceil(std::max(0.f, rewardSeconds - elapsed)));
    text->text = rewarded ? LocalizedOr("ad_reward_earned", "Reward earned - close the ad")
                          : LocalizedCountOr("ad_reward_in", "Reward in {0} s", left);
  } else {
    // Reaches 0 exactly when elapsed reaches interCloseSeconds, so the text changes together with
    // the close button.
    int left = static_cast<int>(std::ceil(std::max(0.f, interCloseSeconds - elapsed)));
    text->text = left > 0 ? LocalizedCountOr("ad_close_in", "You can close this ad in {0} s", left)
                          : LocalizedOr("ad_close_now", "Close the ad to go on");
  }
}

// The format is not among the registered fields; Create sets it.
void SimAdOverlay::RegisterType(engine::TypeRegistry& registry) {
  registry.Register<SimAdOverlay, engine::Behaviour>("SimAdOverlay")
      .Field("placementId", &SimAdOverlay::placementId)
      .Field("rewardSeconds", &SimAdOverlay::rewardSeconds)
      .Field("interCloseSeconds", &SimAdOverlay::interCloseSeconds)
      .Field("closeButton", &SimAdOverlay::closeButton)
      .Field("countdownText", &SimAdOverlay::countdownText);
}
