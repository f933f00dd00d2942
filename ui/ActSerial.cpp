#include "ui/ActSerial.h"

#include <algorithm>

// Marked as playing before the first child starts: an empty list (or children that
// all finish at once) ends within PlayNextAct, and that end must stand.
void ActSerial::Play() {
  if (m_playing) return;
  m_curIndex = 0;
  m_finish = false;
  m_release = false;
  m_playing = true;
  PlayNextAct();
}

void ActSerial::PlayNextAct() {
  const auto count = static_cast<std::int32_t>(m_childAct.size());
  if (m_curIndex >= 0 && m_curIndex < count && m_childAct[m_curIndex])
    m_childAct[m_curIndex]->BeginPlay();
  if (m_curIndex >= count) Finish();
}

void ActSerial::OnChildActFinishCallBack(Act*) {
  ++m_curIndex;
  PlayNextAct();
}

void ActSerial::Finish() {
  Act::Finish();
  m_playing = false;
}

void ActSerial::Stop() {
  CancelTimer();
  for (std::size_t i = static_cast<std::size_t>(std::max(m_curIndex, 0)); i < m_childAct.size();
       ++i) {
    if (m_childAct[i]) m_childAct[i]->Stop();
  }
  m_curIndex = static_cast<std::int32_t>(m_childAct.size());
  m_playing = false;
}

void ActSerial::Release() {
  Act::Release();
  m_playing = false;
  for (const ActPtr& child : m_childAct) {
    if (child) child->Release();
  }
  m_childAct.clear();
}
