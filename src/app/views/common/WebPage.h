#pragma once

#include <string>

class WebView;

/// Shows a page over the whole game, until its own button closes it. Loading starts in the next step.
WebView& showWebPage(std::string url);
