#pragma once

#include <string>
#include <string_view>

// A text's bytes as the C libraries of cryptography take them.

inline const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

inline unsigned char* bufferOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}
