#pragma once

#include <string>

class WebView;

/// Shows a page over the whole game, until its own button closes it. Loading starts in the next step.
WebView& showWebPage(std::string url);
/// For the way back to the login view: a page may be that of the account which has just left.
void closeWebPages();
