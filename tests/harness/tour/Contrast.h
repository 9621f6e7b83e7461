#pragma once

#include <string>
#include <vector>

class Node;

/// The plain texts of `view` whose letters stand out too little from what is drawn under them: light letters
/// on a background nearly as bright, or of their own hue and brightness, as red names on a red panel. The
/// background is the frame drawn without the view's texts, taken under each text's lines.
std::vector<std::string> faintTexts(const Node& view);
