#pragma once
// Common part of every event hook: the calls wired from data (target, operation,
// fixed or dynamic argument). Firing runs the wired calls in wiring order, then the
// run-time listeners; a call whose target has been destroyed is skipped.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/reflect/ArgValue.h"
#include "engine/reflect/FieldLoadContext.h"
#include "engine/reflect/MethodInfo.h"

namespace engine {

struct WiredCall {
  Ref<Object> target;
  const MethodInfo* method = nullptr;
  ArgValue fixed;
  bool dynamic = false;
};

class HookBase {
 public:
  virtual ~HookBase() = default;
  // The kind of argument this hook fires with.
  virtual ArgKind argKind() const = 0;

  const std::vector<WiredCall>& wiredCalls() const { return wired_; }
  // Wires a call from code; `method` comes from the target's registered type.
  void AddWiredCall(WiredCall call) { wired_.push_back(std::move(call)); }
  void ClearWiredCalls() { wired_.clear(); }

  // Reads a JSON list of {"target": path, "method": name, "arg": value | "dynamic": true}.
  void LoadFromJson(const nlohmann::json& j, FieldLoadContext& ctx);
  void CopyWiredFrom(const HookBase& src, const CloneMap& map);

 protected:
  void InvokeWired(const ArgValue& dynamicArg) const;

 private:
  std::vector<WiredCall> wired_;
};

}  // namespace engine
