/*
 * Declares the call that registers the character window and the panels of its tabs.
 */
#pragma once

class Features;

void installRoleInfo(Features& features);
