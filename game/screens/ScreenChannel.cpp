#include "game/screens/ScreenChannel.h"

#include "app/Main.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Application.h"

EChannelType ScreenChannel::Current() {
  if (Main* main = Main::Existing()) return main->channelType;
  engine::AndroidBridge* bridge = engine::AndroidBridge::Instance();
  const std::string name = bridge ? bridge->channel() : engine::Application::settings().channel;
  return ParseChannelType(name).value_or(EChannelType::None);
}
