#pragma once
// One kind of pooled objects ("Model", "Effect", "UI"): a root object of its own and
// one SceneObjectPool per name, made on first GetPool. Owns its pools. Main thread only.
#include <map>
#include <memory>
#include <string>

#include "core/SceneObjectPool.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

class SceneObjectPoolCtrl {
 public:
  // Makes the root object `name` under `parent` at local position (0, 0, 0).
  SceneObjectPoolCtrl(const std::string& name, engine::Transform* parent);

  // Null for an empty name; one pool per name, made on first use.
  SceneObjectPool* GetPool(const std::string& name);
  // Releases the pool; it stays registered and can be used again.
  void ReleasePool(SceneObjectPool* pool);
  // Releases the pool of that name and forgets it.
  void ReleasePool(const std::string& resource);
  void ReleaseAll();
  // ReleaseAll, then destroys the root object.
  void Destroy();

  std::string m_name;
  engine::Ref<engine::Transform> m_root;
  std::map<std::string, std::unique_ptr<SceneObjectPool>> m_poolDic;
};
