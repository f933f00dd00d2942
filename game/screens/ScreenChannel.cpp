/*
 * Works out the channel afresh on each call and keeps nothing, so an answer taken before a
 * Bootstrap exists can differ from a later one.
 */
#include "game/screens/ScreenChannel.h"

#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Application.h"
#include "studio/Bootstrap.h"

EChannelType ScreenChannel::Current() {
  if (Bootstrap* main = Bootstrap::Current()) return main->Channel();
  engine::AndroidBridge* bridge = engine::AndroidBridge::Instance();
  const std::string name = bridge ? bridge->channel() : engine::Application::settings().channel;
  return ParseChannelType(name).value_or(EChannelType::None);
}
