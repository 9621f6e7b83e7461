/*
 * Plays sound through SDL_mixer, opening the device on the first request to play. Effects are
 * loaded once for each path and kept until the end, while only one piece of music is held at a
 * time. If the device cannot be opened, playing does nothing, though the music volume is still
 * remembered.
 */
#include "engine/services/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <optional>

#include "base/Log.h"

namespace {

constexpr int kBufferSamples = 1024;
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;

struct Free {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

// Maps 0 to 1 onto SDL's range, rounding down: 0.5 gives 64 of 128.
int toMixerVolume(float volume) {
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

class MixerDevice final : public AudioDevice {
public:
    ~MixerDevice() override {
        // Chunks and music must be freed while the mixer is still open.
        effects_.clear();
        music_.reset();
        if (opened_ == true) Mix_CloseAudio();
    }

    void playEffect(const std::string& path, float volume) override {
        if (!open()) return;
        const auto [entry, isNew] = effects_.try_emplace(path);
        // A failed load stays in the map as null, so a bad file is tried only once.
        if (isNew) entry->second.reset(Mix_LoadWAV(path.c_str()));
        if (!entry->second) return;
        Mix_VolumeChunk(entry->second.get(), toMixerVolume(volume));
        Mix_PlayChannel(kAnyChannel, entry->second.get(), 0);
    }

    void playMusic(const std::string& path, bool loop) override {
        if (!open()) return;
        music_.reset(Mix_LoadMUS(path.c_str()));
        // Applies the remembered volume, which may have been set before any music was loaded.
        setMusicVolume(musicVolume_);
        if (music_) Mix_PlayMusic(music_.get(), loop ? kForever : 1);
    }

    // Freeing music that is playing also stops it.
    void stopMusic() override { music_.reset(); }

    void setMusicVolume(float volume) override {
        musicVolume_ = volume;
        if (music_) Mix_VolumeMusic(toMixerVolume(volume));
    }

private:
    bool open() {
        if (opened_) return *opened_;
        opened_ = Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS,
                                kBufferSamples) == 0;
        if (!*opened_) Log::warning("no sound: {}", Mix_GetError());
        return *opened_;
    }

    // Empty until the first attempt; then its result, so a failure is logged once and not retried.
    std::optional<bool> opened_;
    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> effects_;
    std::unique_ptr<Mix_Music, Free> music_;
    float musicVolume_ = 1;
};

}  // namespace

Ref<AudioDevice> makeMixerDevice() {
    return make<MixerDevice>();
}
