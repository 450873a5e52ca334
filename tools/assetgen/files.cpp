/*
 * Encodes images, sound samples and MIDI events as complete files in memory, and writes such a
 * buffer to disk as a separate last step. BMP and WAV fields are appended in little-endian order
 * and MIDI fields in big-endian order, while PNG output is left to libpng and collected through a
 * callback. MIDI events may be added in any order, because sorting and delta times wait until the
 * track is encoded.
 */
#include "files.h"

#include <png.h>

#include <algorithm>
#include <fstream>

#include "bytes/byteorder.h"

namespace assetgen {
namespace {

using tarvo::AppendBigEndian;
using tarvo::AppendLittleEndian;

// Seven bits go into each byte, and all but the last written carry 0x80. The groups are collected
// lowest first and emitted in reverse: 480 is stored as 60, 83 and comes out as 83 60 in hex. Zero
// still yields one byte, and five bytes are enough for 32 bits.
void PutVarLen(Bytes& out, std::uint32_t v) {
    std::uint8_t buf[5];
    int n = 0;
    buf[n++] = v & 0x7F;
    while ((v >>= 7) != 0) {
        buf[n++] = 0x80 | (v & 0x7F);
    }
    while (n > 0) {
        out.push_back(buf[--n]);
    }
}

void PutTag(Bytes& out, const char* tag) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(tag[i]));
    }
}

// libpng calls this repeatedly with pieces of the stream; the io pointer is the Bytes object
// handed to png_set_write_fn.
void AppendToBytes(png_structp png, png_bytep data, std::size_t length) {
    auto& out = *static_cast<Bytes*>(png_get_io_ptr(png));
    out.insert(out.end(), data, data + length);
}

// Needed even though it is empty: given a null flush function, libpng falls back to its own, which
// expects the io pointer to be a FILE.
void NoFlush(png_structp) {}

}  // namespace

Bytes EncodePngRgb(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    // libpng reports errors by jumping back here with a nonzero setjmp result, so a failure in the
    // calls below frees both structures and returns an empty buffer. rgb and out are created
    // before this point so that they are still destroyed normally on that path.
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
        return {};
    }
    png_set_write_fn(png, &out, AppendToBytes, NoFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(rgb.width()),
                 static_cast<png_uint_32>(rgb.height()), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Unfiltered rows: undoing the "up" filter on reading cost more than inflating the larger
    // stream does (the dense pictures a start decodes at 3x: 89 million instructions against
    // 63, for 30 % more bytes).
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    for (int y = 0; y < rgb.height(); ++y) {
        // RGB888 rows already have the byte order PNG wants. libpng reads only width * 3 bytes, so
        // the padding at the end of a QImage row stays out.
        png_write_row(png, rgb.constScanLine(y));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

Bytes EncodeBmp24(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const std::uint32_t w = rgb.width();
    const std::uint32_t h = rgb.height();
    // BMP rows are padded to a multiple of four bytes: a width of 5 needs 15 and takes 16. With
    // two rows that makes 32 pixel bytes and a file of 86.
    const std::uint32_t stride = (w * 3 + 3) & ~3u;
    const std::uint32_t pixelBytes = stride * h;
    const std::uint32_t headerBytes = 14 + 40;

    Bytes out;
    out.reserve(headerBytes + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    AppendLittleEndian(out, headerBytes + pixelBytes, 4);
    AppendLittleEndian(out, 0, 4);
    AppendLittleEndian(out, headerBytes, 4);
    AppendLittleEndian(out, 40, 4);
    AppendLittleEndian(out, w, 4);
    AppendLittleEndian(out, h, 4);  // positive height: rows stored bottom-up
    AppendLittleEndian(out, 1, 2);
    AppendLittleEndian(out, 24, 2);
    AppendLittleEndian(out, 0, 4);  // BI_RGB
    AppendLittleEndian(out, pixelBytes, 4);
    AppendLittleEndian(out, 3780, 4);  // 96 dpi
    AppendLittleEndian(out, 3780, 4);
    AppendLittleEndian(out, 0, 4);
    AppendLittleEndian(out, 0, 4);
    // The decrement inside the test lets an unsigned counter run from h - 1 down to 0, and skips
    // the loop when h is 0.
    for (std::uint32_t y = h; y-- > 0;) {
        const uchar* row = rgb.constScanLine(y);
        for (std::uint32_t x = 0; x < w; ++x) {
            // BMP stores blue first, RGB888 red first.
            out.push_back(row[3 * x + 2]);
            out.push_back(row[3 * x + 1]);
            out.push_back(row[3 * x]);
        }
        for (std::uint32_t pad = w * 3; pad < stride; ++pad) {
            out.push_back(0);
        }
    }
    return out;
}

Bytes EncodeWav16(const std::vector<std::int16_t>& samples, int sampleRate) {
    const std::uint32_t dataBytes = samples.size() * 2;
    Bytes out;
    PutTag(out, "RIFF");
    // The RIFF size leaves out the first eight bytes of the file: 4 for WAVE, 24 for the format
    // chunk and 8 for the data header make 36.
    AppendLittleEndian(out, 36 + dataBytes, 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    AppendLittleEndian(out, 16, 4);
    AppendLittleEndian(out, 1, 2);  // PCM
    AppendLittleEndian(out, 1, 2);  // mono
    AppendLittleEndian(out, sampleRate, 4);
    // Bytes per second, at two bytes per mono sample: 44100 gives 88200.
    AppendLittleEndian(out, sampleRate * 2, 4);
    AppendLittleEndian(out, 2, 2);
    AppendLittleEndian(out, 16, 2);
    PutTag(out, "data");
    AppendLittleEndian(out, dataBytes, 4);
    for (std::int16_t s : samples) {
        AppendLittleEndian(out, static_cast<std::uint16_t>(s), 2);
    }
    return out;
}

// The middle field ranks events that share a tick: note-offs 0, everything else 1, note-ons 2. A
// key repeated without a gap is thus released before it is struck again, and a program change
// takes effect before the note it is meant for. The message must not be empty.
void MidiTrack::Add(std::uint32_t tick, std::vector<std::uint8_t> message) {
    const bool noteOff = (message[0] & 0xF0) == 0x80;
    const bool noteOn = (message[0] & 0xF0) == 0x90;
    events_.push_back({tick, noteOff ? 0 : noteOn ? 2 : 1, std::move(message)});
}

void MidiTrack::Meta(std::uint32_t tick, std::uint8_t type, const std::string& data) {
    std::vector<std::uint8_t> m{0xFF, type};
    Bytes len;
    PutVarLen(len, data.size());
    m.insert(m.end(), len.begin(), len.end());
    m.insert(m.end(), data.begin(), data.end());
    // Stored directly with the middle rank, so meta events also come before note-ons of the same
    // tick.
    events_.push_back({tick, 1, std::move(m)});
}

void MidiTrack::NoteOn(std::uint32_t tick, int channel, int key, int velocity) {
    // The channel is merged into the status byte, so it must be 0 to 15; key and velocity are not
    // masked and must stay within 0 to 127.
    Add(tick, {static_cast<std::uint8_t>(0x90 | channel), static_cast<std::uint8_t>(key),
               static_cast<std::uint8_t>(velocity)});
}

void MidiTrack::NoteOff(std::uint32_t tick, int channel, int key) {
    Add(tick, {static_cast<std::uint8_t>(0x80 | channel), static_cast<std::uint8_t>(key), 64});
}

// Note(960, 480, 0, 60, 100) adds 90 3C 64 at tick 960 and 80 3C 40 at tick 1440, in hex.
void MidiTrack::Note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity) {
    NoteOn(tick, channel, key, velocity);
    NoteOff(tick + length, channel, key);
}

void MidiTrack::Program(std::uint32_t tick, int channel, int program) {
    Add(tick, {static_cast<std::uint8_t>(0xC0 | channel), static_cast<std::uint8_t>(program)});
}

void MidiTrack::Control(std::uint32_t tick, int channel, int controller, int value) {
    Add(tick, {static_cast<std::uint8_t>(0xB0 | channel), static_cast<std::uint8_t>(controller),
               static_cast<std::uint8_t>(value)});
}

Bytes MidiTrack::Encode(std::uint32_t endTick) const {
    std::vector<Event> sorted = events_;
    // A stable sort keeps events of equal tick and rank in the order they were added. It works on
    // a copy, so the track can be extended and encoded again.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    Bytes body;
    std::uint32_t now = 0;
    for (const Event& e : sorted) {
        // Sorting guarantees that this unsigned difference cannot wrap.
        PutVarLen(body, e.tick - now);
        now = e.tick;
        body.insert(body.end(), e.bytes.begin(), e.bytes.end());
    }
    // The end marker is placed at endTick, or straight after the last event if that comes later.
    PutVarLen(body, endTick > now ? endTick - now : 0);
    body.insert(body.end(), {0xFF, 0x2F, 0x00});

    Bytes out;
    PutTag(out, "MTrk");
    AppendBigEndian(out, body.size(), 4);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

Bytes EncodeMidi(const std::vector<MidiTrack>& tracks, int division, std::uint32_t endTick) {
    Bytes out;
    PutTag(out, "MThd");
    // The header length covers the three two-byte fields that follow: format, track count and
    // division.
    AppendBigEndian(out, 6, 4);
    out.push_back(0);
    out.push_back(1);  // format 1
    AppendBigEndian(out, static_cast<std::uint32_t>(tracks.size()), 2);
    AppendBigEndian(out, static_cast<std::uint32_t>(division), 2);
    for (const MidiTrack& t : tracks) {
        const Bytes chunk = t.Encode(endTick);
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    return out;
}

// Replaces an existing file but does not create folders. If opening fails, the stream stays in its
// failed state, the write does nothing and the result is false.
bool WriteFile(const std::string& path, const Bytes& bytes) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return static_cast<bool>(f);
}

}  // namespace assetgen
