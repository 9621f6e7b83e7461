/*
 * Declares the call that registers the handlers for pushed dialogs.
 */
#pragma once

class Features;

void installPushedDialogs(Features& features);
