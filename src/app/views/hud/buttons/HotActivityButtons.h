#pragma once

/// Registers the hero and secret-map reminders that the chat strip shows beside the server's.
void registerHotActivityButtons();
