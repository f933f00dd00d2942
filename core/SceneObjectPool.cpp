/*
 * Parks scene objects for reuse in a first-in, first-out queue. Recycle deactivates an object and
 * moves it under the pool's root, and Get takes it from the front and activates it, leaving it
 * under that root until the caller moves it.
 */
#include "core/SceneObjectPool.h"

#include "engine/object/SceneManager.h"

namespace {
void DestroyObject(engine::Object* target) {
  if (target && engine::SceneManager::HasCurrent()) engine::SceneManager::Current().Destroy(target);
}
}  // namespace

SceneObjectPool::SceneObjectPool(const std::string& name, SceneObjectPoolCtrl* ctrl,
                                 engine::Transform* rootParent) {
  if (name.empty()) return;
  m_name = name;
  m_poolCtrl = ctrl;
  m_rootParent.Reset(rootParent);
}

engine::Transform* SceneObjectPool::Root() {
  if (!m_root) {
    engine::GameObject* root = engine::GameObject::Create(m_name, m_rootParent.get());
    root->transform()->SetLocalPosition(glm::vec3(0.f));
    m_root.Reset(root->transform());
  }
  return m_root.get();
}

void SceneObjectPool::Recycle(engine::GameObject* obj) {
  if (!obj) return;
  // With m_size 10, counts 0 to 10 still accept an object and count 11 destroys it. The signed
  // comparison makes a negative size keep nothing.
  if (static_cast<std::int64_t>(m_size) < static_cast<std::int64_t>(m_SceneObjectList.size())) {
    DestroyObject(obj);
    return;
  }
  obj->SetActive(false);
  obj->transform()->SetParent(Root(), false);
  m_SceneObjectList.emplace_back(obj);
}

engine::GameObject* SceneObjectPool::Get() {
  if (m_SceneObjectList.empty()) return nullptr;
  engine::GameObject* obj = m_SceneObjectList.front().get();
  m_SceneObjectList.pop_front();
  if (obj) obj->SetActive(true);
  return obj;
}

void SceneObjectPool::Release() {
  for (auto& held : m_SceneObjectList) DestroyObject(held.get());
  m_SceneObjectList.clear();
  if (m_root) DestroyObject(m_root->gameObject());
  // Destruction waits for the end of the frame, so forgetting the root now makes the next Root()
  // build a new one.
  m_root.Reset();
}
