/*
 * Registers the guide view, and creates the model on entering the game, so that it listens for
 * tips.
 */
#include "app/views/guide/install.h"

#include "app/Features.h"
#include "app/views/guide/GuideView.h"
#include "app/views/guide/Model_Guide.h"

void installGuide(Features& features) {
    features.addView<GuideView>("View_Guide");
    features.addHook(Features::Moment::EnterGame, [] { Model_Guide::getInstance(); });
}
