#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "base/Ref.h"

/// Makes the sounds heard. Paths are full, and volumes run from 0 to 1.
class AudioDevice : public Object {
public:
    virtual void playEffect(const std::string& path, float volume) = 0;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;
};

/// Sounds and music by their resource names. A missing file is silent, and so is everything until a device is
/// set; what was asked for is remembered either way.
class Audio : public Object {
public:
    static Audio& getInstance();

    void setDevice(Ref<AudioDevice> device);

    void playEffect(std::string_view name);
    /// Replaces the music. A piece that is already looping plays on.
    void playMusic(std::string_view name, bool loop = true);
    void stopMusic();
    /// From 0 to 1.
    void setEffectsVolume(float volume);
    void setMusicVolume(float volume);

    float effectsVolume() const { return effectsVolume_; }
    float musicVolume() const { return musicVolume_; }
    /// Empty when there is none.
    const std::string& music() const { return music_; }
    /// The last few effects, the newest at the back.
    const std::deque<std::string>& recentEffects() const { return recentEffects_; }
    void forgetEffects() { recentEffects_.clear(); }

private:
    Ref<AudioDevice> device_;
    float effectsVolume_ = 1;
    float musicVolume_ = 1;
    std::string music_;
    bool looping_ = false;
    std::deque<std::string> recentEffects_;
};
