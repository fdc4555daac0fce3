/*
 * Plays clips through an OpenAL Soft mixer that has no output of its own: SDL's audio callback
 * asks it for each block of frames. SDL is opened first, because the mixer is created at the rate
 * SDL grants, and playback is unpaused only once both exist. Starting a clip gives it a cached
 * buffer and a new source, whose number is the voice handle that update and stop take. The device
 * lists its live sources so that shutdown can delete those nobody stopped.
 */
#include "platform/audio/sound_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace platform {

namespace {
constexpr int kWantedRate = 44100;
constexpr int kCallbackFrames = 1024;
constexpr float kMaxDistance = 500;  // beyond this a 3D sound stops getting quieter
}  // namespace

struct SoundOutput::Device {
  SDL_AudioDeviceID sdl = 0;
  int rate = 0;
  ALCdevice* al = nullptr;
  ALCcontext* context = nullptr;
  std::vector<ALuint> voices;

  ~Device() {
    // The callback goes first, so that nothing renders while the mixer is taken down.
    if (sdl) SDL_CloseAudioDevice(sdl);
    if (context) {
      if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (al) alcCloseDevice(al);
    if (sdl) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  static void callback(void* self, Uint8* stream, int bytes) {
    auto* d = static_cast<Device*>(self);
    // SDL counts bytes and OpenAL counts frames; a frame is two floats, so 8192 bytes ask for 1024
    // frames.
    alcRenderSamplesSOFT(d->al, stream, bytes / static_cast<int>(2 * sizeof(float)));
  }

  // Opens an SDL device with SDL's own choice of driver, or with the dummy driver; paused.
  bool open_sdl(bool dummy) {
    // The override priority beats a driver chosen in the environment. The hint matters only while
    // the subsystem starts, so it is reset right after.
    if (dummy) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool ready = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (dummy) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!ready) return false;
    SDL_AudioSpec want{}, have{};
    want.freq = kWantedRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kCallbackFrames;
    want.callback = &Device::callback;
    want.userdata = this;
    // Only the rate may differ from what was asked; SDL converts format and channels itself. The
    // mixer must therefore use have.freq, not kWantedRate.
    sdl = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!sdl) {
      // The destructor quits the subsystem only when sdl is set, so a failed open has to give it
      // back here. SDL picks its driver at start-up, and the dummy attempt needs a new start.
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    rate = have.freq;
    return true;
  }

  // The mixer: OpenAL Soft renders on demand at the SDL device's rate.
  bool open_loopback() {
    al = alcLoopbackOpenDeviceSOFT(nullptr);
    // The early returns here leave al or context set; the destructor releases them when open drops
    // the device.
    if (!al || !alcIsRenderFormatSupportedSOFT(al, rate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) return false;
    const ALCint attrs[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, rate, 0};
    context = alcCreateContext(al, attrs);
    if (!context || !alcMakeContextCurrent(context)) return false;
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    return true;
  }
};

std::unique_ptr<SoundOutput> SoundOutput::open() {
  auto device = std::make_unique<Device>();
  if (!device->open_sdl(false) && !device->open_sdl(true)) return nullptr;
  if (!device->open_loopback()) return nullptr;
  SDL_PauseAudioDevice(device->sdl, 0);
  return std::unique_ptr<SoundOutput>(new SoundOutput(std::move(device)));
}

SoundOutput::SoundOutput(std::unique_ptr<Device> device) : device_(std::move(device)) {}

SoundOutput::~SoundOutput() {
  // Voices and buffers go while the context still exists; the device closes after them.
  SDL_PauseAudioDevice(device_->sdl, 1);
  // Sources go before buffers, since OpenAL refuses to delete a buffer that a source still uses.
  if (!device_->voices.empty()) alDeleteSources(static_cast<ALsizei>(device_->voices.size()), device_->voices.data());
  device_->voices.clear();
  for (auto& [clip, entry] : buffers_) alDeleteBuffers(1, &entry.second);
}

int SoundOutput::sample_rate() const { return device_->rate; }

unsigned SoundOutput::buffer_for(const AudioClipRef& clip) {
  auto it = buffers_.find(clip.get());
  if (it != buffers_.end()) return it->second.second;
  const std::vector<std::int16_t>& pcm = clip->pcm;
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)),
               clip->sample_rate);
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &buffer);
    return 0;
  }
  // The entry holds a reference to the clip, so its address, which is the key, cannot be reused by
  // another clip while the buffer is cached.
  buffers_[clip.get()] = {clip, buffer};
  return buffer;
}

unsigned SoundOutput::start(const AudioClipRef& clip, float offset, const VoiceMix& mix) {
  if (!clip || clip->samples.empty()) return 0;
  const ALuint buffer = buffer_for(clip);
  if (!buffer) return 0;
  ALuint source = 0;
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) return 0;  // out of voices: this sound stays silent
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  // Positions in VoiceMix are already relative to the listener, so the source must not be placed
  // in world space.
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSourcef(source, AL_REFERENCE_DISTANCE, 1);
  alSourcef(source, AL_MAX_DISTANCE, kMaxDistance);
  alSourcef(source, AL_SEC_OFFSET, offset);
  device_->voices.push_back(source);
  // The new source is neither playing nor paused yet, so this sets gain, position and looping
  // without touching playback; the play call follows.
  update(source, mix, false);
  alSourcePlay(source);
  return source;
}

void SoundOutput::update(unsigned voice, const VoiceMix& mix, bool paused) {
  alSourcef(voice, AL_GAIN, mix.gain);
  alSource3f(voice, AL_POSITION, mix.position.x, mix.position.y, mix.position.z);
  alSourcei(voice, AL_LOOPING, mix.loop ? AL_TRUE : AL_FALSE);
  ALint state = 0;
  alGetSourcei(voice, AL_SOURCE_STATE, &state);
  if (paused && state == AL_PLAYING) alSourcePause(voice);
  if (!paused && state == AL_PAUSED) alSourcePlay(voice);
}

void SoundOutput::stop(unsigned voice) {
  ALuint source = voice;
  alSourceStop(source);
  alDeleteSources(1, &source);
  std::erase(device_->voices, source);
}

void SoundOutput::render(float* stereo, int frames) {
  // The lock keeps the callback from running, so two threads never render from the mixer at once.
  SDL_LockAudioDevice(device_->sdl);
  alcRenderSamplesSOFT(device_->al, stereo, frames);
  SDL_UnlockAudioDevice(device_->sdl);
}

}  // namespace platform
