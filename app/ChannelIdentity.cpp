/*
 * Maps the bridge's channel text to a channel and a suffix, with separate rules for Android and
 * elsewhere; both mappers take the text as an argument and never query the bridge.
 */
#include "app/ChannelIdentity.h"

#include <cstdint>
#include <optional>

#include "engine/log/Log.h"
#include "engine/platform/AndroidBridge.h"

std::string ChannelIdentity::Reported() {
  engine::AndroidBridge* bridge = engine::AndroidBridge::Instance();
  return bridge ? bridge->channel() : std::string();
}

ChannelIdentity::Found ChannelIdentity::OnAndroid(const std::string& reported) {
  const EChannelType channel = ChannelFromReported(reported);
  engine::Log::Info("cur channel {}", reported);
  return {channel, "_" + std::to_string(static_cast<std::int32_t>(channel))};
}

ChannelIdentity::Found ChannelIdentity::OnDesktop(const std::string& reported,
                                                  EChannelType configured) {
  // The settings' channel stands in for the value set in the editor.
  const EChannelType channel = ParseChannelType(reported).value_or(configured);
  // The std::string is needed: a bare literal plus a char would be pointer arithmetic, not text.
  return {channel, std::string("_") + ToString(channel)[0]};
}
