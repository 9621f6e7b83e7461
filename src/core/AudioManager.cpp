/*
 * Plays sounds and music as far as the settings allow. Music requests only record a path in music_
 * and then call applySettings, which sets the audio service from that path and the current
 * switches.
 */
#include "core/AudioManager.h"

#include "base/Runtime.h"
#include "core/LocalSettingMgr.h"
#include "engine/services/Audio.h"

AudioManager& AudioManager::getInstance() {
    return appInstance<AudioManager>();
}

void AudioManager::playSoundEffect(std::string_view path) {
    if (LocalSettingMgr::getInstance().getIsOpenSoundEffect()) Audio::getInstance().playEffect(path);
}

void AudioManager::playBackgroundMusic(std::string_view path) {
    // Stored first, because applySettings reads music_ and takes no path.
    music_ = path;
    applySettings();
}

void AudioManager::stopBackgroundMusic() {
    playBackgroundMusic("");
}

void AudioManager::applySettings() {
    const LocalSettingMgr& settings = LocalSettingMgr::getInstance();
    Audio& audio = Audio::getInstance();
    // Widgets play their clicks without passing here.
    audio.setEffectsVolume(settings.getIsOpenSoundEffect() ? 1 : 0);
    if (settings.getIsOpenMusic() && !music_.empty()) {
        audio.playMusic(music_);
    } else {
        audio.stopMusic();
    }
}
