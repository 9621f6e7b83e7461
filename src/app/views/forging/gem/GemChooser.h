#pragma once

/// Offers the bag's gems that fit a slot, each with a button that mounts it. With none, a hint (in replace
/// mode) or the routes to gem 501. `quiet` opens no list.
void showGemChooser(int pos, bool replace, bool quiet = false);
