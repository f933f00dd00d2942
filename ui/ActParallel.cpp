/*
 * Starts the children together and records each finished one in m_finishChildAct, which Release
 * empties. The list finishes once that record is as long as m_childAct.
 */
#include "ui/ActParallel.h"

#include <algorithm>

#include "engine/log/Log.h"

void ActParallel::Play() {
  if (m_playing) {
    engine::Log::Error("行为正在播放中");
    return;
  }
  if (m_childAct.empty()) engine::Log::Error("该行为没有子行为节点");
  m_finish = false;
  m_release = false;
  m_playing = true;  // before the children: one may finish at once
  // A copy, because a child finishing at once can end the list, and its callback may call Release,
  // which clears m_childAct.
  const std::vector<ActPtr> children = m_childAct;
  for (const ActPtr& child : children) {
    if (child) child->BeginPlay();
  }
}

void ActParallel::OnChildActFinishCallBack(Act* act) {
  if (!act || Counted(act)) return;
  m_finishChildAct.push_back(act);
  if (m_finishChildAct.size() >= m_childAct.size()) Finish();
}

void ActParallel::Finish() {
  Act::Finish();
  m_playing = false;
}

void ActParallel::Stop() {
  CancelTimer();
  for (const ActPtr& child : m_childAct) {
    if (!child || Counted(child.get())) continue;
    child->Stop();
    // Counted as finished, so a late finish call from a stopped child is ignored.
    m_finishChildAct.push_back(child.get());
  }
  m_playing = false;
}

void ActParallel::Release() {
  Act::Release();
  for (const ActPtr& child : m_childAct) {
    if (child) child->Release();
  }
  m_childAct.clear();
  m_finishChildAct.clear();
  m_playing = false;
}

bool ActParallel::Counted(const Act* act) const {
  return std::find(m_finishChildAct.begin(), m_finishChildAct.end(), act) != m_finishChildAct.end();
}
