/*
 * Declares the call that registers the task views with a feature registry.
 */
#pragma once

class Features;

void installTasks(Features& features);
