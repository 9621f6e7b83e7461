/*
 * Declares the call that registers the bag's panels, views and actions.
 */
#pragma once

class Features;

void installRoleBag(Features& features);
