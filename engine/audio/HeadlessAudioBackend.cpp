#include "engine/audio/HeadlessAudioBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {
// Positions are sums of many frame steps (30 × 1/30 s is not exactly 1 in floating
// point); a voice this close to its end has ended.
constexpr double kEndTolerance = 1e-6;
}  // namespace

HeadlessAudioBackend::Voice* HeadlessAudioBackend::Find(VoiceId voice) {
  auto it = voices_.find(voice);
  return it == voices_.end() ? nullptr : &it->second;
}

const HeadlessAudioBackend::Voice* HeadlessAudioBackend::Find(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? nullptr : &it->second;
}

VoiceId HeadlessAudioBackend::CreateVoice() {
  VoiceId id = nextId_++;
  voices_[id] = Voice{};
  return id;
}

void HeadlessAudioBackend::DestroyVoice(VoiceId voice) { voices_.erase(voice); }

void HeadlessAudioBackend::SetClip(VoiceId voice, std::shared_ptr<const AudioClip> clip) {
  Voice* v = Find(voice);
  if (!v) return;
  v->length = clip ? static_cast<double>(clip->frameCount()) / clip->frequency() : 0.0;
  v->clip = std::move(clip);
  v->state = VoiceState::Stopped;
  v->position = 0.0;
}

void HeadlessAudioBackend::SetGain(VoiceId voice, float gain) {
  if (Voice* v = Find(voice)) v->gain = gain;
}

void HeadlessAudioBackend::SetPitch(VoiceId voice, float pitch) {
  if (Voice* v = Find(voice)) v->pitch = pitch;
}

void HeadlessAudioBackend::SetLoop(VoiceId voice, bool loop) {
  if (Voice* v = Find(voice)) v->loop = loop;
}

void HeadlessAudioBackend::Play(VoiceId voice) {
  Voice* v = Find(voice);
  if (!v || !v->clip) return;
  v->position = 0.0;
  v->state = VoiceState::Playing;
}

void HeadlessAudioBackend::Pause(VoiceId voice) {
  Voice* v = Find(voice);
  if (v && v->state == VoiceState::Playing) v->state = VoiceState::Paused;
}

void HeadlessAudioBackend::Resume(VoiceId voice) {
  Voice* v = Find(voice);
  if (v && v->state == VoiceState::Paused) v->state = VoiceState::Playing;
}

void HeadlessAudioBackend::Stop(VoiceId voice) {
  Voice* v = Find(voice);
  if (!v) return;
  v->state = VoiceState::Stopped;
  v->position = 0.0;
}

VoiceState HeadlessAudioBackend::State(VoiceId voice) const {
  const Voice* v = Find(voice);
  return v ? v->state : VoiceState::Stopped;
}

double HeadlessAudioBackend::Time(VoiceId voice) const {
  const Voice* v = Find(voice);
  return v ? v->position : 0.0;
}

void HeadlessAudioBackend::SetTime(VoiceId voice, double seconds) {
  Voice* v = Find(voice);
  if (!v) return;
  v->position = std::clamp(seconds, 0.0, v->length);
}

float HeadlessAudioBackend::Gain(VoiceId voice) const {
  const Voice* v = Find(voice);
  return v ? v->gain : 0.f;
}

void HeadlessAudioBackend::Advance(double seconds) {
  if (seconds <= 0.0) return;
  for (auto& [id, v] : voices_) AdvanceVoice(v, seconds);
}

void HeadlessAudioBackend::AdvanceVoice(Voice& v, double seconds) {
  if (v.state != VoiceState::Playing) return;
  v.position += seconds * v.pitch;
  if (v.position < v.length - kEndTolerance) return;
  if (v.loop && v.length > kEndTolerance) {
    v.position = std::fmod(v.position, v.length);
    if (v.position > v.length - kEndTolerance) v.position = 0.0;
    return;
  }
  v.state = VoiceState::Stopped;
  v.position = 0.0;
}

}  // namespace engine
