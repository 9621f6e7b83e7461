#pragma once

#include <string>
#include <vector>

#include "base/Json.h"

/// A reply with one thing wrong.
struct Damage {
    /// "list.0.count: null"
    std::string what;
    std::string text;
};

/// The text as an empty and a malformed one and, if it is JSON, with each field in turn missing, null, of
/// another type, empty, 0, -1 and 1000. JSON inside a text field is damaged likewise. Of a list, only the
/// first element is.
std::vector<Damage> damagesOf(const std::string& text);
