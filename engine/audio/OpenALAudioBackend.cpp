/*
 * Keeps two maps, voice ids to OpenAL sources and clips to OpenAL buffers, and forwards each
 * control call to the source it finds. Open acquires the device and the context and passes both to
 * the object, whose destructor releases them after the sources and buffers. Play state and
 * position are not mirrored here: State and Time ask OpenAL, and Pause and Resume decide by what
 * State answers. The AL calls act on the current context, which Open sets.
 */
#include "engine/audio/OpenALAudioBackend.h"

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/audio/AudioClip.h"
#include "engine/log/Log.h"

namespace engine {

std::unique_ptr<OpenALAudioBackend> OpenALAudioBackend::Open(std::string& error) {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    error = "no default sound device (alcOpenDevice failed)";
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  // Both failures share one exit: a context that was created is destroyed before its device is
  // closed.
  if (!context || alcMakeContextCurrent(context) != ALC_TRUE) {
    error = "cannot create an OpenAL context on the default device";
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return nullptr;
  }
  // The constructor is private, so std::make_unique cannot call it. From here the object owns both
  // handles.
  return std::unique_ptr<OpenALAudioBackend>(new OpenALAudioBackend(device, context));
}

OpenALAudioBackend::OpenALAudioBackend(ALCdevice* device, ALCcontext* context)
    : device_(device), context_(context) {}

OpenALAudioBackend::~OpenALAudioBackend() {
  // The deletions below act on the current context, so it must be this one.
  alcMakeContextCurrent(context_);
  for (auto& [id, source] : sources_) {
    alSourceStop(source);
    alDeleteSources(1, &source);
  }
  // Buffers go after the sources, because OpenAL refuses to delete a buffer that is still attached
  // to a source.
  for (auto& [clip, entry] : buffers_) alDeleteBuffers(1, &entry.second);
  // The context must not be current when it is destroyed, and the device can be closed only once
  // it has no context left.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

unsigned OpenALAudioBackend::SourceOf(VoiceId voice) const {
  auto it = sources_.find(voice);
  return it == sources_.end() ? 0u : it->second;
}

VoiceId OpenALAudioBackend::CreateVoice() {
  // Clears an error left by an earlier call, which the check below would otherwise take for a
  // failure of alGenSources.
  alGetError();
  ALuint source = 0;
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR || source == 0) {
    Log::Warning("Audio: OpenAL has no free source; a sound will stay silent");
    // Ids start at 1, so 0 is never in the map; later calls with it find no source and do nothing.
    return 0;
  }
  VoiceId id = nextId_++;
  sources_[id] = source;
  return id;
}

void OpenALAudioBackend::DestroyVoice(VoiceId voice) {
  auto it = sources_.find(voice);
  if (it == sources_.end()) return;
  alSourceStop(it->second);
  alDeleteSources(1, &it->second);
  sources_.erase(it);
}

unsigned OpenALAudioBackend::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
  if (auto it = buffers_.find(clip.get()); it != buffers_.end()) return it->second.second;
  if (clip->channels() > 2 || clip->samples().empty()) {
    Log::Warning(
        "Audio: clip '{}' has {} channels and {} samples; only non-empty mono or stereo clips play",
        clip->path(), clip->channels(), clip->samples().size());
    return 0;
  }
  alGetError();
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  ALenum format = clip->channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
  // The size is in bytes: 1000 samples of 16 bits are passed as 2000.
  alBufferData(buffer, format, clip->samples().data(),
               static_cast<ALsizei>(clip->samples().size() * sizeof(std::int16_t)),
               clip->frequency());
  if (alGetError() != AL_NO_ERROR) {
    Log::Warning("Audio: OpenAL refused the data of clip '{}'", clip->path());
    alDeleteBuffers(1, &buffer);
    return 0;
  }
  // The map is keyed by address, so the entry also holds the shared_ptr: the clip cannot be freed
  // and its address taken by another clip while it is listed.
  buffers_[clip.get()] = {clip, buffer};
  return buffer;
}

void OpenALAudioBackend::SetClip(VoiceId voice, std::shared_ptr<const AudioClip> clip) {
  ALuint source = SourceOf(voice);
  if (!source) return;
  // OpenAL rejects a change of AL_BUFFER on a playing or paused source, so it is stopped first.
  alSourceStop(source);
  // A null or refused clip gives buffer 0, which detaches the old one; Play then finds no buffer
  // and returns.
  ALuint buffer = clip ? BufferFor(clip) : 0;
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
}

void OpenALAudioBackend::SetGain(VoiceId voice, float gain) {
  if (ALuint source = SourceOf(voice)) alSourcef(source, AL_GAIN, gain);
}

void OpenALAudioBackend::SetPitch(VoiceId voice, float pitch) {
  if (ALuint source = SourceOf(voice)) alSourcef(source, AL_PITCH, pitch);
}

void OpenALAudioBackend::SetLoop(VoiceId voice, bool loop) {
  if (ALuint source = SourceOf(voice)) alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenALAudioBackend::Play(VoiceId voice) {
  ALuint source = SourceOf(voice);
  if (!source) return;
  ALint buffer = 0;
  alGetSourcei(source, AL_BUFFER, &buffer);
  if (buffer == 0) return;
  // alSourcePlay alone would continue a paused source where it stood; rewinding first makes Play
  // start from the beginning.
  alSourceRewind(source);
  alSourcePlay(source);
}

void OpenALAudioBackend::Pause(VoiceId voice) {
  if (State(voice) == VoiceState::Playing) alSourcePause(SourceOf(voice));
}

void OpenALAudioBackend::Resume(VoiceId voice) {
  // On a stopped source alSourcePlay would start from the beginning, hence the check for the
  // paused state.
  if (State(voice) == VoiceState::Paused) alSourcePlay(SourceOf(voice));
}

void OpenALAudioBackend::Stop(VoiceId voice) {
  if (ALuint source = SourceOf(voice)) alSourceStop(source);
}

VoiceState OpenALAudioBackend::State(VoiceId voice) const {
  ALuint source = SourceOf(voice);
  if (!source) return VoiceState::Stopped;
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  if (state == AL_PLAYING) return VoiceState::Playing;
  if (state == AL_PAUSED) return VoiceState::Paused;
  // This also covers AL_INITIAL, the state of a source that has not played yet.
  return VoiceState::Stopped;
}

double OpenALAudioBackend::Time(VoiceId voice) const {
  ALuint source = SourceOf(voice);
  if (!source) return 0.0;
  ALfloat seconds = 0.f;
  alGetSourcef(source, AL_SEC_OFFSET, &seconds);
  return seconds;
}

void OpenALAudioBackend::SetTime(VoiceId voice, double seconds) {
  if (ALuint source = SourceOf(voice))
    alSourcef(source, AL_SEC_OFFSET, static_cast<ALfloat>(seconds < 0.0 ? 0.0 : seconds));
}

// The listener's gain scales the output of all sources, so no voice has to be updated.
void OpenALAudioBackend::SetMasterGain(float gain) { alListenerf(AL_GAIN, gain); }

}  // namespace engine
