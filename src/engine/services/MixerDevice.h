#pragma once

#include "engine/services/Audio.h"

/// The system's sound output. It is opened by the first sound, and stays silent on a machine that has none.
Ref<AudioDevice> makeMixerDevice();
