// Reading committed asset files as raw bytes, for tests that check their headers by hand.
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace assettest {

// Joins a file name to the asset folder, reads a whole file into a byte vector and picks numbers
// and tags out of it by offset; a file that cannot be opened reads as an empty vector.
inline std::string AssetPath(const std::string& name) {
    return std::string(TARVO_ASSETS_DIR) + "/" + name;
}

inline std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

inline std::uint32_t Le16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b.at(at) | (b.at(at + 1) << 8);
}
// Made of two 16-bit reads, low half first: 10 02 00 00 gives 0x0210. The bytes go through at(),
// so an offset past the end throws std::out_of_range.
inline std::uint32_t Le32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return Le16(b, at) | (Le16(b, at + 2) << 16);
}
inline std::uint32_t Be16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return (b.at(at) << 8) | b.at(at + 1);
}
inline std::uint32_t Be32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return (Be16(b, at) << 16) | Be16(b, at + 2);
}
inline std::string Tag(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::string(b.begin() + at, b.begin() + at + 4);
}

}  // namespace assettest
