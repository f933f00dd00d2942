// The UI manager's fly-tip queue and views, the message box, the loading panel,
// the dialogs hand-over to the service code and the panels' visibility listener.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/object/RectTransform.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "ui/Dialogs.h"
#include "ui/FocusNavigator.h"
#include "ui/LoadingPanel.h"
#include "ui/MessageBoxUI.h"
#include "ui/MessageTipUI.h"
#include "ui/TweenPosition.h"
#include "ui/UIManager.h"
#include "ui/UiWorld.h"

namespace {

using uitest::UiWorld;

// Drives the UI manager and several panels inside a small hand-built canvas. The helpers create
// objects and components, and the fixtures assign them to the public fields the panels read, then
// run a frame so start-up code finds them in place. Each test then calls a show method or presses
// a button and reads back texts, active flags or canvas children. The tip tests advance time in
// frames of 1/30 s, so durations turn into frame counts. Listeners are registered statically and
// capture test locals, so the tests take them off again before those locals go away.
template <typename Panel>
Panel* MakePanel(UiWorld& world, const std::string& name, bool rootActive) {
  engine::GameObject* g = world.Add(name);
  engine::GameObject* root = world.Add("Root", g->transform());
  root->SetActive(rootActive);
  auto* panel = g->AddComponent<Panel>();
  // The cast is unchecked and relies on the world giving its objects a RectTransform. The field
  // has to be set before the next frame, when the panel's Init runs.
  panel->rootRect = static_cast<engine::RectTransform*>(root->transform());
  return panel;
}

engine::Text* AddText(UiWorld& world, const std::string& name, engine::Transform* parent) {
  return world.Add(name, parent)->AddComponent<engine::Text>();
}

engine::Button* AddButton(UiWorld& world, const std::string& name, engine::Transform* parent) {
  return world.Add(name, parent)->AddComponent<engine::Button>();
}

class FlyTips : public ::testing::Test {
 protected:
  FlyTips() {
    // The manager and its template are fully linked before the single frame at the end, so nothing
    // starts with a half-filled manager.
    engine::GameObject* holder = world.Add("UIManager");
    manager = holder->AddComponent<UIManager>();
    manager->rootCanvas = world.canvas;
    MessageTipUI* tpl = MakePanel<MessageTipUI>(world, "FlyTip", false);
    tpl->content = AddText(world, "Content", tpl->rootRect.get());
    tpl->tweenPos = tpl->gameObject()->AddComponent<TweenPosition>();
    tpl->tweenPos->to = {0.f, 200.f, 0.f};
    tpl->gameObject()->SetActive(false);  // the template itself stays out of sight
    manager->messageTipUI = tpl;
    world.Frames(1);
  }
  // Live views made from the template, without the template.
  std::vector<MessageTipUI*> Views() const {
    // Looks only at direct children of the canvas and counts hidden views as well, which is how
    // the tests can tell a reused view from a newly made one. The template is a child too and is
    // left out by pointer.
    std::vector<MessageTipUI*> out;
    engine::Transform* canvas = world.canvas->transform();
    for (std::size_t i = 0; i < canvas->childCount(); ++i) {
      auto* view = canvas->GetChild(i)->gameObject()->GetComponent<MessageTipUI>();
      if (view && view != manager->messageTipUI.get()) out.push_back(view);
    }
    return out;
  }
  int Shown() const {
    int n = 0;
    for (MessageTipUI* v : Views()) n += v->IsShow();
    return n;
  }

  UiWorld world;
  UIManager* manager = nullptr;
};

TEST_F(FlyTips, QueuedTipsShowOneAtATimeInOrderAndViewsAreReused) {
  std::vector<std::pair<int, std::string>> started;  // frame, text
  // The listener captures this by reference. It is still 0 during the three calls below, so a
  // recorded 0 means the tip started inside ShowFlyTip itself and not on a later frame.
  int frame = 0;
  const int id = UIManager::AddFlyTipListener(
      [&](const std::string& tip) { started.emplace_back(frame, tip); });
  manager->ShowFlyTip("one", 1.f);
  manager->ShowFlyTip("two", 1.f);
  manager->ShowFlyTip("three", 1.f);
  int mostAtOnce = 0;
  // The outer variable is the loop counter on purpose, since the listener stamps each start with
  // it. Three tips need 3 x (30 + 9) = 117 frames, a second on screen plus the 0.3 s gap each, so
  // 120 frames see the queue run dry.
  for (frame = 1; frame <= 120; ++frame) {
    world.Frames(1);
    mostAtOnce = std::max(mostAtOnce, Shown());
  }
  UIManager::RemoveFlyTipListener(id);

  ASSERT_EQ(started.size(), 3u);
  EXPECT_EQ(started[0], std::make_pair(0, std::string("one"))) << "the first starts at once";
  EXPECT_EQ(started[1].second, "two");
  EXPECT_EQ(started[2].second, "three");
  EXPECT_EQ(mostAtOnce, 1) << "never two on top of each other";
  // Each waits for the one before it: its second on screen and the 0.3 s gap.
  EXPECT_GE(started[1].first - started[0].first, 30 + 9);
  EXPECT_GE(started[2].first - started[1].first, 30 + 9);
  EXPECT_EQ(Shown(), 0);
  EXPECT_FALSE(manager->isShowFlyTip) << "the pump stopped after the last tip";
  EXPECT_EQ(Views().size(), 1u) << "one view served them all";

  manager->ShowFlyTip("again", 1.f);
  EXPECT_EQ(Views().size(), 1u) << "an idle view is reused";
  EXPECT_EQ(Shown(), 1);
  // The list holds idle views: it is empty while the only view is showing and gets its entry back
  // once the tip has hidden.
  EXPECT_EQ(manager->messageTipList.size(), 0u);
}

TEST_F(FlyTips, ATipEndsWithItsScreenAndItsQueuedTipsAreDropped) {
  // The navigator and a shown panel with a button in it give the tips a screen to belong to.
  world.Add("Navigator")->AddComponent<FocusNavigator>();
  auto* screen = MakePanel<BasePanelUI>(world, "Comfort", false);
  AddButton(world, "Row", screen->rootRect.get());
  screen->Show();
  world.Frames(1);
  std::vector<std::string> started;
  const int id =
      UIManager::AddFlyTipListener([&](const std::string& tip) { started.push_back(tip); });
  manager->ShowFlyTip("key refused", 2.f);
  // Waits behind the first tip. Ten frames are 0.33 s of the first tip's two seconds, so this one
  // is still queued when the screen hides.
  manager->ShowFlyTip("key refused again", 2.f);
  world.Frames(10);
  EXPECT_EQ(Shown(), 1);
  screen->Hide();
  // No frame runs between Hide and this check, so hiding the screen must end the tip at once and
  // not on the next update.
  EXPECT_EQ(Shown(), 0) << "it does not carry into the next screen";
  manager->ShowFlyTip("on no screen", 1.f);  // asked for with nothing in front
  // Three seconds leave room for more than the one-second tip: had the dropped text stayed in the
  // queue, it would have started by now and shown up in the list.
  world.Frames(90);
  UIManager::RemoveFlyTipListener(id);
  EXPECT_EQ(started, (std::vector<std::string>{"key refused", "on no screen"}));
}

TEST_F(FlyTips, ATipHidesAfterItsOwnDurationAndItsViewBecomesIdle) {
  manager->ShowFlyTip("two seconds", 2.f);
  world.Frames(59);
  EXPECT_EQ(Shown(), 1) << "1.97 s";
  // 61 frames are 2.03 s, just past the duration, so the two checks pin the hide to within two
  // frames.
  world.Frames(2);
  EXPECT_EQ(Shown(), 0);
  EXPECT_EQ(manager->messageTipList.size(), 1u);
}

TEST_F(FlyTips, TheManagerIsTheServiceCodesDialogsWhileItLives) {
  // Compared as IDialogs pointers because the interface part of the manager need not lie at the
  // same address as the manager itself.
  EXPECT_EQ(&Dialogs::Get(), static_cast<IDialogs*>(manager));
  Dialogs::Get().ShowFlyTip("from a service", 1.f);
  ASSERT_EQ(Views().size(), 1u);
  EXPECT_EQ(Views()[0]->content->text, "from a service");
  // Destroyed immediately, so the default must be back without another frame.
  engine::SceneManager::Current().DestroyImmediate(manager->gameObject());
  EXPECT_NE(&Dialogs::Get(), static_cast<IDialogs*>(manager)) << "the log-only default is back";
}

TEST(UIManagerResolution, FollowsTheScreensOrientation) {
  struct Row {
    int w, h;
    glm::vec2 reference;
  };
  // Only the orientation decides: 2340x1080 is wider than 16:9 and still gets 1920x1080, while the
  // portrait row swaps the two numbers.
  const Row rows[] = {{720, 1280, {1080.f, 1920.f}},
                      {1920, 1080, {1920.f, 1080.f}},
                      {2340, 1080, {1920.f, 1080.f}}};
  for (const Row& row : rows) {
    // A new world for each row keeps the manager and scaler of one size from affecting the next.
    UiWorld world;
    engine::Screen::SetSize(row.w, row.h, 96.f);
    auto* manager = world.Add("UIManager")->AddComponent<UIManager>();
    manager->canvasScaler = world.canvas->gameObject()->GetComponent<engine::CanvasScaler>();
    manager->ApplyReferenceResolution();
    EXPECT_EQ(manager->canvasScaler->referenceResolution, row.reference) << row.w << "x" << row.h;
  }
}

class MessageBox : public ::testing::Test {
 protected:
  MessageBox() {
    box = MakePanel<MessageBoxUI>(world, "MessageBoxUI", false);
    engine::Transform* root = box->rootRect.get();
    box->contentText = AddText(world, "Content", root);
    box->okButton = AddButton(world, "OK", root);
    box->okText = AddText(world, "OKText", box->okButton->transform());
    box->cancelButton = AddButton(world, "Cancel", root);
    box->cancelText = AddText(world, "CancelText", box->cancelButton->transform());
    box->okText->text = "OK";
    box->cancelText->text = "Cancel";
    // Runs the panel's Init, which hooks up the buttons, so both must be assigned by now.
    world.Frames(1);
  }
  // Reads the button's own flag and not its state in the hierarchy, so the answer does not depend
  // on whether the box around it is shown.
  bool CancelShown() const { return box->cancelButton->gameObject()->activeSelf(); }

  UiWorld world;
  MessageBoxUI* box = nullptr;
  std::vector<std::string> heard;
};

TEST_F(MessageBox, ButtonsHideTheBoxAndRunTheirCallback) {
  box->ShowMessageTwoBtn(
      "Quit?", "Yes", "No", [this] { heard.push_back("ok"); },
      [this] { heard.push_back("cancel"); });
  EXPECT_TRUE(box->IsShow());
  EXPECT_TRUE(CancelShown());
  EXPECT_EQ(box->contentText->text, "Quit?");
  EXPECT_EQ(box->okText->text, "Yes");
  EXPECT_EQ(box->cancelText->text, "No");
  box->cancelButton->Press();
  EXPECT_EQ(heard, std::vector<std::string>{"cancel"});
  EXPECT_FALSE(box->IsShow());

  // The same box is used again with a different callback. The list below gains only "one", which
  // shows that the callbacks of the first message are gone.
  box->ShowMessageOneBtn(
      "No network", [this] { heard.push_back("one"); }, "");
  EXPECT_FALSE(CancelShown()) << "a one-button box has no cancel button";
  EXPECT_EQ(box->okText->text, "Yes") << "an empty caption keeps the previous one";
  box->okButton->Press();
  EXPECT_EQ(heard, (std::vector<std::string>{"cancel", "one"}));
  EXPECT_FALSE(box->IsShow());

  box->ShowMessageTwoBtn("Again?", "", "", nullptr, nullptr);
  EXPECT_TRUE(CancelShown()) << "a two-button box shows it again";
  box->okButton->Press();  // no callback set: only hides
  EXPECT_FALSE(box->IsShow());
}

TEST_F(MessageBox, OkStandsCentredAloneAndMirrorsTheCancelButtonBesideIt) {
  // Gives null for a plain Transform, which is why both results are asserted before they are
  // dereferenced.
  auto rectOf = [](engine::Button* b) {
    return dynamic_cast<engine::RectTransform*>(b->transform());
  };
  ASSERT_TRUE(rectOf(box->okButton.get()) && rectOf(box->cancelButton.get()));
  // Cancel sits at x -220 and OK at 220, both at height 90. Alone, OK moves to x 0 and keeps its
  // 90.
  rectOf(box->cancelButton.get())->SetAnchoredPosition({-220.f, 90.f});
  rectOf(box->okButton.get())->SetAnchoredPosition({220.f, 90.f});
  box->ShowMessageOneBtn("No network", nullptr, "OK");
  EXPECT_EQ(rectOf(box->okButton.get())->anchoredPosition(), glm::vec2(0.f, 90.f));
  // OK stands at x 0 after the one-button message, so its 220 has to come from Cancel: the
  // negative of -220, at the same height.
  box->ShowMessageTwoBtn("Quit?", "Yes", "No", nullptr, nullptr);
  EXPECT_EQ(rectOf(box->okButton.get())->anchoredPosition(), glm::vec2(220.f, 90.f));
}

TEST_F(MessageBox, ASecondShowReplacesTheUnansweredBox) {
  box->ShowMessageOneBtn(
      "first", [this] { heard.push_back("first"); }, "OK");
  box->ShowMessageOneBtn(
      "second", [this] { heard.push_back("second"); }, "OK");
  EXPECT_EQ(box->contentText->text, "second");
  // One press must run one callback. If showing added callbacks instead of replacing them, "first"
  // would be heard too.
  box->okButton->Press();
  EXPECT_EQ(heard, std::vector<std::string>{"second"});
}

// A login asked again at once: each OK opens the next box, which stays up until the
// service lets the player in.
TEST_F(MessageBox, ABoxOpenedByTheButtonsCallbackStaysOpen) {
  int asked = 0;
  // Captures itself by reference so that it can hand itself to the next box. The presses take
  // asked to 1, 2 and 3; the first two open "Login failed 1" and "Login failed 2", the third opens
  // nothing.
  std::function<void()> askAgain = [&] {
    ++asked;
    if (asked < 3) box->ShowMessageOneBtn("Login failed " + std::to_string(asked), askAgain, "OK");
  };
  box->ShowMessageOneBtn("Login failed", askAgain, "OK");
  box->okButton->Press();
  // The box has to hide before it runs the callback; a hide that came afterwards would close the
  // message the callback had just opened.
  EXPECT_TRUE(box->IsShow());
  EXPECT_EQ(box->contentText->text, "Login failed 1");
  box->okButton->Press();
  EXPECT_TRUE(box->IsShow());
  EXPECT_EQ(box->contentText->text, "Login failed 2");
  box->okButton->Press();
  EXPECT_EQ(asked, 3);
  EXPECT_FALSE(box->IsShow()) << "a callback that opens nothing leaves the box closed";

  // The same order is needed on the cancel side, here with the box changing from two buttons to
  // one inside Cancel's own click.
  box->ShowMessageTwoBtn("Quit?", "Yes", "No", nullptr,
                         [this] { box->ShowMessageOneBtn("Staying", nullptr, "OK"); });
  box->cancelButton->Press();
  EXPECT_TRUE(box->IsShow());
  EXPECT_EQ(box->contentText->text, "Staying");
}

TEST(LoadingPanelTest, ShowsOnTopWithItsTip) {
  UiWorld world;
  auto* loading = MakePanel<LoadingPanel>(world, "LoadingPanel", false);
  loading->loadingTip = AddText(world, "Tip", loading->rootRect.get());
  // Added after the panel, so it would be the canvas's last child if Show did not move the loading
  // panel.
  world.Add("Later");
  world.Frames(1);
  loading->Show("Loading…");
  EXPECT_TRUE(loading->IsShow());
  EXPECT_EQ(loading->loadingTip->text, "Loading…");
  engine::Transform* canvas = world.canvas->transform();
  // Later siblings are drawn over earlier ones, so being last means being on top.
  EXPECT_EQ(canvas->GetChild(canvas->childCount() - 1), loading->transform());
  loading->Hide();
  EXPECT_FALSE(loading->IsShow());
}

TEST(PanelShowListener, HearsOnlyRealChangesOfVisibility) {
  UiWorld world;
  auto* panel = MakePanel<LoadingPanel>(world, "Some", false);
  std::vector<std::pair<std::string, bool>> heard;
  const int id = BasePanelUI::AddShowListener(
      [&](BasePanelUI& p, bool shown) { heard.emplace_back(p.gameObject()->name(), shown); });
  panel->Hide();  // already hidden
  panel->Show();
  panel->Show();
  panel->Hide();
  BasePanelUI::RemoveShowListener(id);
  // A real change, but made after the listener is removed, so the expected list ends with the hide
  // before it.
  panel->Show();
  EXPECT_EQ(heard, (std::vector<std::pair<std::string, bool>>{{"Some", true}, {"Some", false}}));
}

}  // namespace
