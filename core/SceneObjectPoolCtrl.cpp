/*
 * Maps names to pools and gives them a common root object. GetPool creates entries, and the
 * release methods empty the pools before any entry is dropped, because deleting a pool does not
 * destroy its scene objects.
 */
#include "core/SceneObjectPoolCtrl.h"

#include "engine/object/SceneManager.h"

SceneObjectPoolCtrl::SceneObjectPoolCtrl(const std::string& name, engine::Transform* parent)
    : m_name(name) {
  engine::GameObject* root = engine::GameObject::Create(name, parent);
  root->transform()->SetLocalPosition(glm::vec3(0.f));
  m_root.Reset(root->transform());
}

SceneObjectPool* SceneObjectPoolCtrl::GetPool(const std::string& name) {
  if (name.empty()) return nullptr;
  auto& slot = m_poolDic[name];
  if (!slot) slot = std::make_unique<SceneObjectPool>(name, this, m_root.get());
  return slot.get();
}

// The map entry stays, so pointers obtained from GetPool remain valid.
void SceneObjectPoolCtrl::ReleasePool(SceneObjectPool* pool) {
  if (pool) pool->Release();
}

// Erasing the entry deletes the pool, so pointers to it must not be used afterwards.
void SceneObjectPoolCtrl::ReleasePool(const std::string& resource) {
  auto it = m_poolDic.find(resource);
  if (it == m_poolDic.end()) return;
  it->second->Release();
  m_poolDic.erase(it);
}

void SceneObjectPoolCtrl::ReleaseAll() {
  for (auto& [name, pool] : m_poolDic) pool->Release();
  m_poolDic.clear();
}

void SceneObjectPoolCtrl::Destroy() {
  ReleaseAll();
  if (m_root && engine::SceneManager::HasCurrent())
    engine::SceneManager::Current().Destroy(m_root->gameObject());
  m_root.Reset();
}
