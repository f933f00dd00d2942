#pragma once
// Plays its children side by side; finishes (once, until Release) when every child
// has finished. Stop calls no finish callback. An empty list logs an error on Play,
// is left playing and never finishes.
#include <vector>

#include "ui/ActList.h"

class ActParallel : public ActList {
 public:
  void Play() override;
  void Stop() override;
  void Finish() override;
  void Release() override;
  void OnChildActFinishCallBack(Act* act) override;

 private:
  bool Counted(const Act* act) const;

  std::vector<Act*> m_finishChildAct;
};
