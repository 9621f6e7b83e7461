#pragma once

#include <string>
#include <string_view>

#include "base/Ref.h"

/// Sounds and music by their paths ("sound/104.mp3"), under the player's two switches.
class AudioManager : public Object {
public:
    static AudioManager& getInstance();

    void playSoundEffect(std::string_view path);
    /// Loops. While music is switched off the piece is remembered, and starts when it is switched on.
    void playBackgroundMusic(std::string_view path);
    void stopBackgroundMusic();

    /// For `LocalSettingMgr`, when a switch has changed.
    void applySettings();

private:
    std::string music_;
};
