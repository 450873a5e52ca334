// Reading and writing whole numbers of a fixed width in either byte order, for the file formats
// the game and its generator handle: bitmaps and WAV files are little-endian, MIDI big-endian.
// Plain C++, so the audio layer can use it without Qt.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tarvo {

// The size bytes (at most 4) at offset, most significant first. The caller has checked that
// they are there.
template <typename Byte>
std::uint32_t ReadBigEndian(std::span<const Byte> bytes, std::size_t offset, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
        value = (value << 8) | static_cast<std::uint8_t>(bytes[offset + i]);
    }
    return value;
}

// The size bytes (at most 4) at offset, least significant first.
template <typename Byte>
std::uint32_t ReadLittleEndian(std::span<const Byte> bytes, std::size_t offset, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = size; i-- > 0;) {
        value = (value << 8) | static_cast<std::uint8_t>(bytes[offset + i]);
    }
    return value;
}

// Writes the low size bytes (at most 4) of value at offset, least significant first. The caller
// has checked that they fit.
template <typename Byte>
void WriteLittleEndian(std::span<Byte> bytes, std::size_t offset, std::uint32_t value,
                       std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        bytes[offset + i] = static_cast<Byte>(value >> (8 * i));
    }
}

// Appends the low size bytes (at most 4) of value, most significant first.
inline void AppendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value, std::size_t size) {
    for (std::size_t i = size; i-- > 0;) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

// Appends the low size bytes (at most 4) of value, least significant first.
inline void AppendLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value,
                               std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

}  // namespace tarvo
