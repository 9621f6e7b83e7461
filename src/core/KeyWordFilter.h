#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"

/// Hides forbidden words in what players write.
class KeyWordFilter : public Object {
public:
    static KeyWordFilter& getInstance();

    /// Takes the words from a resource that has one to a line. Without the file nothing is hidden.
    void loadKeyWordInfo(std::string_view path);
    /// Puts a "*" for each character of a forbidden word. Latin letters match in either case.
    std::string filter(std::string_view text) const;

private:
    std::vector<std::u32string> words_;
};
