/*
 * Reads the calls wired to a hook from JSON, copies them between hooks and fires them.
 * LoadFromJson checks the shape of each entry at once but leaves target, method and argument to a
 * callback that runs when references are resolved, because the method can only be looked up once
 * the target is known. Each callback fills its own slot of wired_, the list which CopyWiredFrom
 * duplicates and InvokeWired runs.
 */
#include "engine/hooks/HookBase.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/SaneValue.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace {

// Fixed argument from JSON for a method of the given kind; error text when it does not fit.
std::string ReadFixedArg(const nlohmann::json& j, ArgKind kind, ArgValue& out) {
  switch (kind) {
    case ArgKind::None:
      return "";
    case ArgKind::Bool:
      if (!j.is_boolean()) return "argument must be true or false";
      out = j.get<bool>();
      return "";
    case ArgKind::Int:
      // 2.0 is refused because JSON holds it as a float; a whole number too large for int, such as
      // 3000000000, fails the range check below.
      if (!j.is_number_integer()) return "argument must be an integer";
      if (!FitsInteger<int>(j)) return "argument " + j.dump() + " is out of range";
      out = j.get<int>();
      return "";
    case ArgKind::Float:
      // Whole numbers pass as well, so an arg of 3 becomes 3.0f.
      if (!j.is_number()) return "argument must be a number";
      if (!SaneValue::Is(j.get<double>()))
        return "argument " + j.dump() + " is " + SaneValue::Reason();
      out = static_cast<float>(j.get<double>());
      return "";
    case ArgKind::String:
      if (!j.is_string()) return "argument must be a string";
      out = j.get<std::string>();
      return "";
    default:
      // ObjectPair ends up here: a method taking a pair can only be wired as dynamic.
      return "argument of this kind cannot be fixed";
  }
}

}  // namespace

void HookBase::LoadFromJson(const nlohmann::json& j, FieldLoadContext& ctx) {
  if (!j.is_array())
    return ctx.Error(std::string("expected a list of hook calls, found ") + JsonKindName(j));
  wired_.clear();
  wired_.resize(j.size());  // sized once: deferred resolution writes into these slots
  const ArgKind hookKind = argKind();
  for (std::size_t i = 0; i < j.size(); ++i) {
    ctx.PushIndex(i);
    const nlohmann::json& e = j[i];
    if (!e.is_object() || !e.contains("target") || !e.contains("method") ||
        !e["target"].is_string() || !e["method"].is_string()) {
      ctx.Error("a hook call needs \"target\" (a path) and \"method\" (a name)");
      // Popped before the continue, or later errors would carry a stale index in their path.
      ctx.PopIndex();
      continue;
    }
    // Wrong keys are reported without leaving the entry, so one load can list several mistakes.
    for (auto& [key, value] : e.items()) {
      if (key != "target" && key != "method" && key != "arg" && key != "dynamic") {
        ctx.Error("unknown key '" + key + "' in a hook call");
      }
    }
    const std::string methodName = e["method"].get<std::string>();
    if (e.contains("dynamic") && !e["dynamic"].is_boolean()) {
      ctx.Error(std::string("'dynamic' expected true or false, found ") +
                JsonKindName(e["dynamic"]));
    }
    const bool dynamic =
        e.contains("dynamic") && e["dynamic"].is_boolean() && e["dynamic"].get<bool>();
    const bool hasArg = e.contains("arg");
    const nlohmann::json arg = hasArg ? e["arg"] : nlohmann::json();
    WiredCall* slot = &wired_[i];
    slot->dynamic = dynamic;
    // The callback keeps ctx by reference and a pointer into wired_, so both must outlive the
    // resolution, and wired_ must not grow or be cleared before then.
    ctx.RequestReference(
        e["target"].get<std::string>(), "object or component",
        [slot, methodName, dynamic, hasArg, arg, hookKind, &ctx](GameObject* g,
                                                                 Component* c) -> std::string {
          Object* target = c ? static_cast<Object*>(c) : static_cast<Object*>(g);
          const TypeInfo* type = TypeRegistry::Instance().Of(*target);
          const MethodInfo* m = type ? type->FindMethod(methodName) : nullptr;
          if (!m) {
            return "has no operation '" + methodName + "' (type " +
                   (type ? type->name : "unregistered") + ")";
          }
          slot->target = target;
          slot->method = m;
          if (dynamic) {
            // A dynamic call is handed the fired value unconverted, so the kinds must match
            // exactly: an Int method cannot be wired to a Float hook.
            if (m->arg != hookKind) {
              return "operation '" + methodName + "' takes " + ArgKindName(m->arg) +
                     " but the hook fires with " + ArgKindName(hookKind);
            }
            return "";
          }
          if (m->arg == ArgKind::None) {
            if (hasArg) return "operation '" + methodName + "' takes no argument";
            return "";
          }
          if (!hasArg)
            return "operation '" + methodName + "' needs an \"arg\" of type " + ArgKindName(m->arg);
          if (m->arg == ArgKind::Object) {
            if (!arg.is_string() && !arg.is_null()) return "argument must be a reference path";
            if (arg.is_null()) {
              slot->fixed = Ref<Object>();
              return "";
            }
            // The argument is itself a path and needs a second request, made only now because the
            // expected type comes from the method.
            ctx.RequestReference(arg.get<std::string>(), m->argTypeName,
                                 [slot](GameObject* ag, Component* ac) -> std::string {
                                   slot->fixed = Ref<Object>(ac ? static_cast<Object*>(ac) : ag);
                                   return "";
                                 });
            return "";
          }
          std::string err = ReadFixedArg(arg, m->arg, slot->fixed);
          return err.empty() ? "" : "operation '" + methodName + "': " + err;
        });
    ctx.PopIndex();
  }
}

void HookBase::CopyWiredFrom(const HookBase& src, const CloneMap& map) {
  wired_ = src.wired_;
  // The copied calls still refer to the source's objects, so targets and fixed object arguments
  // are swapped through the map; plain values and the method pointer stay as copied.
  for (auto& w : wired_) {
    w.target = map.Map(w.target.get());
    if (auto* r = std::get_if<Ref<Object>>(&w.fixed)) *r = map.Map(r->get());
  }
}

void HookBase::InvokeWired(const ArgValue& dynamicArg) const {
  // Copy: a call may rewire or destroy the owner of this hook.
  auto calls = wired_;
  for (const WiredCall& w : calls) {
    Object* target = w.target.get();
    // Checked at each call's turn, so a target destroyed by an earlier call in the list is
    // skipped.
    if (!target || !w.method) continue;
    w.method->invoke(*target, w.dynamic ? dynamicArg : w.fixed);
  }
}

}  // namespace engine
