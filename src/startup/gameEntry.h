#pragma once

/// Installs every area and shows the root scene. The update screen calls it once the server parameters are
/// known and no package is left to apply. Throws, and shows nothing, when an area fails to install.
void gameEntry();
