#pragma once
// An act made of child acts (ActParallel, ActSerial). Children are shared; adding
// one makes this list its finish callback (a weak one: a child that finishes after
// its list was destroyed calls nobody). Children cannot be added or removed while
// the list plays.
#include <memory>
#include <vector>

#include "ui/Act.h"

class ActList : public Act {
 public:
  using ActPtr = std::shared_ptr<Act>;

  virtual void OnChildActFinishCallBack(Act* act);

  void AddChildAct(const ActPtr& act);
  void AddChildAct(const std::vector<ActPtr>* actList);
  void RemoveChildAct(const ActPtr& act);
  void RemoveChildAct(const std::vector<ActPtr>* listAct);

  bool playing() const { return m_playing; }
  const std::vector<ActPtr>& children() const { return m_childAct; }

 protected:
  std::vector<ActPtr> m_childAct;
  bool m_playing = false;
};
