#pragma once
// Plays its children one after another; finishes when the last one has. An empty
// list finishes at once during Play and is then no longer playing, so it can play
// (and finish) again.
#include <cstdint>

#include "ui/ActList.h"

class ActSerial : public ActList {
 public:
  void Play() override;
  void Stop() override;
  void Finish() override;
  void Release() override;
  void OnChildActFinishCallBack(Act* act) override;

  void PlayNextAct();
  std::int32_t curIndex() const { return m_curIndex; }

 private:
  std::int32_t m_curIndex = 0;
};
