#pragma once

#include <optional>
#include <string>
#include <vector>

class Label;
class Node;

/// The texts of `view`, plain or rich, whose letters stand out too little from what is drawn under them:
/// light letters on a background nearly as bright, or of their own hue and brightness, as red names on a red
/// panel. Each run of one colour is taken apart, over the frame drawn without the view's texts, under its
/// letters.
std::vector<std::string> faintTexts(const Node& view);

/// How far the text's letters stand out by brightness from what is drawn under them: the least ratio of its
/// runs of one colour that show, or nothing when none does.
std::optional<double> brightnessContrast(Label& label);
