/*
 * Keeps the volumes, the current music and the latest effects, and passes sounds on to a device
 * once one is set. Names are resolved to paths only when there is a device to play them.
 */
#include "engine/services/Audio.h"

#include <algorithm>

#include "base/Runtime.h"
#include "engine/services/FileUtils.h"

namespace {

constexpr size_t kEffectsRemembered = 32;

}  // namespace

Audio& Audio::getInstance() {
    return appInstance<Audio>();
}

void Audio::setDevice(Ref<AudioDevice> device) {
    device_ = std::move(device);
    // Gives a new device the music volume chosen before it came; effects carry theirs with each
    // call.
    setMusicVolume(musicVolume_);
}

void Audio::playEffect(std::string_view name) {
    recentEffects_.emplace_back(name);
    if (recentEffects_.size() > kEffectsRemembered) recentEffects_.pop_front();
    if (!device_ || effectsVolume_ == 0) return;
    if (const auto path = FileUtils::getInstance().resolve(name)) device_->playEffect(*path, effectsVolume_);
}

void Audio::playMusic(std::string_view name, bool loop) {
    if (loop && looping_ && name == music_) return;
    if (device_) device_->stopMusic();
    music_ = name;
    looping_ = loop;
    if (!device_) return;
    if (const auto path = FileUtils::getInstance().resolve(music_)) device_->playMusic(*path, loop);
}

void Audio::stopMusic() {
    // With the name kept, playMusic() would take the same looping piece as still playing and
    // return early.
    music_.clear();
    if (device_) device_->stopMusic();
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (device_) device_->setMusicVolume(musicVolume_);
}
