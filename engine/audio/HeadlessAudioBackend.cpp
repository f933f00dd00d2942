/*
 * Simulates playback by arithmetic on voice records kept in a map. Control calls look a record up
 * by id and edit its state or position; an unknown id is ignored, or answered with a neutral value
 * by the getters. Time passes only in Advance, which lets AdvanceVoice decide for each playing
 * voice whether it goes on, wraps or stops. A clip must be set before Play, because SetClip also
 * fixes the length that the end test uses.
 */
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
  // Ids count up from 1 and a destroyed voice's id is not handed out again, so a stale id finds
  // nothing instead of another voice.
  VoiceId id = nextId_++;
  voices_[id] = Voice{};
  return id;
}

void HeadlessAudioBackend::DestroyVoice(VoiceId voice) { voices_.erase(voice); }

void HeadlessAudioBackend::SetClip(VoiceId voice, std::shared_ptr<const AudioClip> clip) {
  Voice* found = Find(voice);
  if (!found) return;
  // Computed before the clip is moved from on the next line. The cast makes the division floating
  // point: 22050 frames at 44100 Hz give 0.5 s.
  found->length = clip ? static_cast<double>(clip->frameCount()) / clip->frequency() : 0.0;
  found->clip = std::move(clip);
  found->state = VoiceState::Stopped;
  found->position = 0.0;
}

void HeadlessAudioBackend::SetGain(VoiceId voice, float gain) {
  if (Voice* found = Find(voice)) found->gain = gain;
}

void HeadlessAudioBackend::SetPitch(VoiceId voice, float pitch) {
  if (Voice* found = Find(voice)) found->pitch = pitch;
}

void HeadlessAudioBackend::SetLoop(VoiceId voice, bool loop) {
  if (Voice* found = Find(voice)) found->loop = loop;
}

void HeadlessAudioBackend::Play(VoiceId voice) {
  Voice* found = Find(voice);
  if (!found || !found->clip) return;
  // Play starts over even for a voice that is paused or already playing; Resume is the call that
  // keeps the position.
  found->position = 0.0;
  found->state = VoiceState::Playing;
}

void HeadlessAudioBackend::Pause(VoiceId voice) {
  Voice* found = Find(voice);
  if (found && found->state == VoiceState::Playing) found->state = VoiceState::Paused;
}

void HeadlessAudioBackend::Resume(VoiceId voice) {
  Voice* found = Find(voice);
  if (found && found->state == VoiceState::Paused) found->state = VoiceState::Playing;
}

void HeadlessAudioBackend::Stop(VoiceId voice) {
  Voice* found = Find(voice);
  if (!found) return;
  found->state = VoiceState::Stopped;
  found->position = 0.0;
}

VoiceState HeadlessAudioBackend::State(VoiceId voice) const {
  const Voice* found = Find(voice);
  return found ? found->state : VoiceState::Stopped;
}

double HeadlessAudioBackend::Time(VoiceId voice) const {
  const Voice* found = Find(voice);
  return found ? found->position : 0.0;
}

void HeadlessAudioBackend::SetTime(VoiceId voice, double seconds) {
  Voice* found = Find(voice);
  if (!found) return;
  // Keeps the position inside the clip: 5 s in a 2 s clip becomes 2 s, and without a clip the
  // result is 0. The state does not change.
  found->position = std::clamp(seconds, 0.0, found->length);
}

float HeadlessAudioBackend::Gain(VoiceId voice) const {
  const Voice* found = Find(voice);
  return found ? found->gain : 0.f;
}

void HeadlessAudioBackend::Advance(double seconds) {
  if (seconds <= 0.0) return;
  for (auto& [id, voice] : voices_) AdvanceVoice(voice, seconds);
}

void HeadlessAudioBackend::AdvanceVoice(Voice& voice, double seconds) {
  if (voice.state != VoiceState::Playing) return;
  voice.position += seconds * voice.pitch;
  if (voice.position < voice.length - kEndTolerance) return;
  // A clip no longer than the tolerance stops even when looping, since fmod by a length of 0 gives
  // NaN.
  if (voice.loop && voice.length > kEndTolerance) {
    // Keeps the overshoot, also when one step spans several loops: position 2.25 in a 1 s clip
    // becomes 0.25.
    voice.position = std::fmod(voice.position, voice.length);
    // A remainder this close to the length is a full loop missed by rounding, so it counts as the
    // start.
    if (voice.position > voice.length - kEndTolerance) voice.position = 0.0;
    return;
  }
  voice.state = VoiceState::Stopped;
  voice.position = 0.0;
}

}  // namespace engine
