#pragma once
// Keeps inactive scene objects of one kind for reuse, under a root object of its own
// (named after the pool, made on first need under the controller's root).
//
// Capacity: Recycle keeps an object while the pool holds no more than m_size of
// them, so a pool holds at most m_size + 1 objects; beyond that the object is
// destroyed. Get hands out the oldest held object first. A pool lives inside its
// SceneObjectPoolCtrl, which owns it. Main thread only.
#include <cstdint>
#include <deque>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

class SceneObjectPoolCtrl;

class SceneObjectPool {
 public:
  static constexpr std::int32_t kDefaultSize = 10;

  // Name, controller and parent are taken only for a non-empty name.
  SceneObjectPool(const std::string& name, SceneObjectPoolCtrl* ctrl,
                  engine::Transform* rootParent);

  const std::string& Name() const { return m_name; }
  std::int32_t Size() const { return m_size; }
  void SetSize(std::int32_t size) { m_size = size; }
  // Made on first read: a new object named after the pool under the parent, at
  // local position (0, 0, 0).
  engine::Transform* Root();
  void SetRoot(engine::Transform* root) { m_root.Reset(root); }
  std::size_t Count() const { return m_SceneObjectList.size(); }

  // Null is ignored. Deactivates the object and puts it under Root (local values
  // kept), or destroys it when the pool is full.
  void Recycle(engine::GameObject* obj);
  // The oldest held object, activated; null when the pool is empty (or when that
  // object was destroyed meanwhile).
  engine::GameObject* Get();
  // Destroys every held object and the root.
  void Release();

  std::string m_name;
  std::int32_t m_size = kDefaultSize;
  SceneObjectPoolCtrl* m_poolCtrl = nullptr;
  engine::Ref<engine::Transform> m_root;
  engine::Ref<engine::Transform> m_rootParent;
  std::deque<engine::Ref<engine::GameObject>> m_SceneObjectList;
};
