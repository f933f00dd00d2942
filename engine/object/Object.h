#pragma once
// Base of everything that lives in a scene. Holds the alive token that weak
// handles (Ref<T>) watch: once the object is really destroyed, every handle to it
// reads as null.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class TypeRegistry;

class Object {
 public:
  static void RegisterType(TypeRegistry& registry);

  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  virtual void set_name(std::string name) { name_ = std::move(name); }
  std::uint64_t instanceId() const { return id_; }

  // True once Destroy was asked for (the object still exists until the end of the frame).
  bool destroyRequested() const { return destroyRequested_; }
  void MarkDestroyRequested() { destroyRequested_ = true; }

  const std::shared_ptr<char>& aliveToken() const { return alive_; }
  // Ends every weak handle now; called just before the object is deleted.
  void KillAliveToken() { alive_.reset(); }

 private:
  std::string name_;
  std::uint64_t id_;
  bool destroyRequested_ = false;
  std::shared_ptr<char> alive_;
};

}  // namespace engine
