/*
 * Keeps the child list that derived acts play. Adding a child replaces its finish callback with
 * one that leads to OnChildActFinishCallBack, which does nothing here and is the hook for deciding
 * what follows. Bad calls are logged and leave the list as it was.
 */
#include "ui/ActList.h"

#include <algorithm>

#include "engine/log/Log.h"

void ActList::OnChildActFinishCallBack(Act*) {}

void ActList::AddChildAct(const ActPtr& act) {
  if (!act) {
    engine::Log::Error("行为节点为空");
    return;
  }
  if (m_playing) {
    engine::Log::Error("行为正在播放中，不能新增子节点");
    return;
  }
  // A child already in the list is skipped silently, so it holds one place and is started once per
  // play.
  if (std::find(m_childAct.begin(), m_childAct.end(), act) != m_childAct.end()) return;
  act->SetFinishCallBack([list = WeakThis(this)](Act* child) {
    if (std::shared_ptr<ActList> self = list.lock()) self->OnChildActFinishCallBack(child);
  });
  m_childAct.push_back(act);
  engine::Log::Info("新增行为节点");
}

void ActList::AddChildAct(const std::vector<ActPtr>* actList) {
  if (!actList) {
    engine::Log::Error("行为节点列表为空");
    return;
  }
  if (m_playing) {
    engine::Log::Error("行为正在播放中，不能新增子节点列表");
    return;
  }
  // Goes through the single version, so a null entry is logged and the others are still added.
  for (const ActPtr& act : *actList) AddChildAct(act);
}

void ActList::RemoveChildAct(const ActPtr& act) {
  if (!act) {
    engine::Log::Error("要移除的子节点为null");
    return;
  }
  if (m_playing) {
    engine::Log::Error("行为正在播放，不能移除子节点");
    return;
  }
  m_childAct.erase(std::remove(m_childAct.begin(), m_childAct.end(), act), m_childAct.end());
}

void ActList::RemoveChildAct(const std::vector<ActPtr>* listAct) {
  if (!listAct) {
    engine::Log::Error("行为节点列表为空");
    return;
  }
  if (m_playing) {
    engine::Log::Error("行为正在播放中，不能移除子节点列表");
    return;
  }
  for (const ActPtr& act : *listAct) RemoveChildAct(act);
}
