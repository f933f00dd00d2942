/*
 * Turns level, page and custom-event calls into a name with text arguments and sends them all
 * through Report. Report checks consent, then records the call with SimAnalytics if the forward
 * flag is set, then tells the listeners. The callers choose that flag: false in development mode
 * for level and page calls, true for the Event forms. The listener map and last-value fields are
 * static, so reporting needs no UmengSDK object.
 */
#include "sdk/umeng/UmengSDK.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/reflect/TypeRegistry.h"
#include "sdk/SDKDataV2.h"
#include "sdk/SDKManagerV2.h"
#include "sdk/ServiceConsent.h"
#include "sdk/sim/SimAnalytics.h"
#include "studio/Bootstrap.h"

namespace {

bool InEditor() { return engine::Application::developmentMode(); }

int& NextListenerId() {
  // Ids count up from 1 and are not reused after a removal, so 0 is free to mean no listener.
  static int next = 1;
  return next;
}

}  // namespace

void UmengSDK::Awake() { SetInstance(this); }

void UmengSDK::InitUmeng() {
  // Consent is tested only at this moment; if it is given later, InitUmeng has to be called again
  // to start the service.
  if (!ServiceConsent::ServicesAllowed()) return;
  if (InEditor()) return;
  engine::Log::Info("start umeng init");
  SDKManagerV2* hub = SDKManagerV2::Instance();
  const SDKDataV2* data = hub ? hub->SdkData() : nullptr;
  Bootstrap* main = Bootstrap::Current();
  SimAnalytics::Instance().Start(data ? data->umAndroidKey : "",
                                 ToString(main ? main->Channel() : EChannelType::None));
  engine::Log::Info("finish umeng init");
}

void UmengSDK::StartLevel(const std::string& levelId) {
  // Stored before Report tests consent, so it changes even when the call itself is dropped.
  lastStartLevel = levelId;
  if (InEditor()) engine::Log::Info("start level :{}", levelId);
  Report("StartLevel", {levelId}, !InEditor());
}

void UmengSDK::FinishLevel(const std::string& levelId) {
  if (InEditor()) engine::Log::Info("finish level :{}", levelId);
  Report("FinishLevel", {levelId}, !InEditor());
}

void UmengSDK::FailLevel(const std::string& levelId) {
  if (InEditor()) engine::Log::Info("fail level :{}", levelId);
  Report("FailLevel", {levelId}, !InEditor());
}

void UmengSDK::PageBegin(const std::string& page) { Report("PageBegin", {page}, !InEditor()); }

void UmengSDK::PageEnd(const std::string& page) { Report("PageEnd", {page}, !InEditor()); }

void UmengSDK::PlayerLevel(std::int32_t level) {
  lastPlayerLevel = level;
  ++playerLevelReports;
  Report("PlayerLevel", {std::to_string(level)}, !InEditor());
}

void UmengSDK::Event(const std::string& eventId) { Report("Event", {eventId}, true); }

void UmengSDK::Event(const std::string& eventId, const std::string& label) {
  Report("Event", {eventId, label}, true);
}

void UmengSDK::Event(const std::string& eventId,
                     const std::map<std::string, std::string>& attributes) {
  // The attributes travel as one JSON text with sorted keys: b=2 and a=1 become {"a":"1","b":"2"}.
  // Text that is not valid UTF-8 makes dump throw.
  Report("Event", {eventId, nlohmann::json(attributes).dump()}, true);
}

int UmengSDK::AddCallListener(CallListener listener) {
  int id = NextListenerId()++;
  Listeners()[id] = std::move(listener);
  return id;
}

void UmengSDK::RemoveCallListener(int id) { Listeners().erase(id); }

void UmengSDK::Report(const std::string& call, const std::vector<std::string>& args, bool forward) {
  if (!ServiceConsent::ServicesAllowed()) return;  // nothing is recorded or sent without consent
  if (forward) SimAnalytics::Instance().Record(call, args);
  // The round runs over a copy: if listener 1 removes listener 2, listener 2 still gets this call,
  // and one added now is not part of this round.
  auto listeners = Listeners();  // a listener may remove itself
  for (auto& [id, listener] : listeners) listener(call, args, forward);
}

std::map<int, UmengSDK::CallListener>& UmengSDK::Listeners() {
  static std::map<int, CallListener> listeners;
  return listeners;
}

void UmengSDK::RegisterType(engine::TypeRegistry& registry) {
  // The names lead to the Hook members because the operations are static and so have no member
  // pointers to register. Event by name is the one-argument form.
  registry.Register<UmengSDK, engine::Behaviour>("UmengSDK")
      .Method("InitUmeng", &UmengSDK::InitUmeng)
      .Method("StartLevel", &UmengSDK::HookStartLevel)
      .Method("FinishLevel", &UmengSDK::HookFinishLevel)
      .Method("FailLevel", &UmengSDK::HookFailLevel)
      .Method("PageBegin", &UmengSDK::HookPageBegin)
      .Method("PageEnd", &UmengSDK::HookPageEnd)
      .Method("PlayerLevel", &UmengSDK::HookPlayerLevel)
      .Method("Event", &UmengSDK::HookEvent);
}
