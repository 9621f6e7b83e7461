#pragma once

#include <string>

/// Shows a page over the whole game, until its own button closes it.
void showWebPage(std::string url);
