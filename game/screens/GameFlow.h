#pragma once
// What the screens ask of the game flow: the catalogue and progress they show, the
// level loads, the screen switches and the interstitial their buttons lead to. The game
// controller implements it; the screens reach it through Current() and never name the
// controller itself.
#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "core/LevelData.h"
#include "game/screens/EUIAnimationState.h"
#include "game/screens/LoadLevelCallBack.h"

class UnitMovement;

class GameFlow {
 public:
  virtual ~GameFlow() = default;

  // The flow of the running scene, or null without one. Found through the provider
  // that the controller installs, with the controller's own find-or-create rule.
  static GameFlow* Current();
  using Provider = std::function<GameFlow*()>;
  static void SetProvider(Provider provider);

  // The hint of a level template in the current language.
  static std::string LevelTip(const std::string& templateName);

  virtual std::int32_t CurMaxLevelId() const = 0;
  virtual std::int32_t CurLevelId() const = 0;
  // The record with that id, or null. The pointer lives until the catalogue is rebuilt.
  virtual const LevelData* GetLevelData(std::int32_t levelId) const = 0;
  virtual const std::vector<LevelData>& LevelDatas() const = 0;
  // The current attempt was won through SkipLevel (until the next level load).
  virtual bool WonBySkip() const = 0;
  virtual UnitMovement* CurUnit() const = 0;

  virtual void LoadLevel(std::int32_t levelId, LoadLevelCallBack callBack) = 0;
  // Loads the level and switches in the play screen (the flow holds itself weakly).
  virtual void LoadLevelAndPlay(std::int32_t levelId) = 0;
  // The same, running `afterPlay` once the play screen is in.
  virtual void LoadLevelAndPlayThen(std::int32_t levelId, LoadLevelCallBack afterPlay) = 0;
  virtual void ResetCurLevel() = 0;
  virtual void ReleaseCurLevel() = 0;
  virtual void SkipLevel() = 0;
  virtual void SetMaxLevel(std::int32_t levelId, bool force) = 0;

  virtual void ShowStartPanel() = 0;
  virtual void ShowLevelPanel() = 0;
  virtual void ShowPlayPanel() = 0;
  virtual void ShowUIBG(bool show, EUIAnimationState state, glm::vec3 maTongPos) = 0;
  // Shows the interstitial that a result made due, once; the result screen calls it
  // as the player leaves it (next, restart, levels).
  virtual void ShowDueInterstitial() = 0;

 private:
  static Provider& CurrentProvider();
};
