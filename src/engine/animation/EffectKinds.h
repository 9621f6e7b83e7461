#pragma once

#include <string_view>

#include "engine/animation/Brush.h"

/// One moment of an effect, which is drawn about the brush's origin.
struct EffectFrame {
    Vec2 half;  // of its size
    Color tint;
    float phase;  // from 0 to 1 over the clip
};

/// Draws a kind of effect. Those that suit a loop end as they begin; the others begin and end with nothing.
using EffectPainter = void (*)(Brush& brush, const EffectFrame& frame);

/// Null for an unknown kind.
EffectPainter findEffectKind(std::string_view kind);

/// Sparks and soft edges of most kinds reach this far past an effect's size.
constexpr float kSoftEdges = 16;

/// How far past its size what `paint` draws shows: its soft edges and sparks.
float overhangOf(EffectPainter paint);
