#include "files.h"

#include <algorithm>
#include <fstream>

namespace assetgen {
namespace {

void Put16(Bytes& out, std::uint32_t v) {
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
}

void Put32(Bytes& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

void Put32Be(Bytes& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back((v >> shift) & 0xFF);
    }
}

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

}  // namespace

Bytes EncodeBmp24(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const std::uint32_t w = rgb.width();
    const std::uint32_t h = rgb.height();
    const std::uint32_t stride = (w * 3 + 3) & ~3u;
    const std::uint32_t pixelBytes = stride * h;
    const std::uint32_t headerBytes = 14 + 40;

    Bytes out;
    out.reserve(headerBytes + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    Put32(out, headerBytes + pixelBytes);
    Put32(out, 0);
    Put32(out, headerBytes);
    Put32(out, 40);
    Put32(out, w);
    Put32(out, h);  // positive height: rows stored bottom-up
    Put16(out, 1);
    Put16(out, 24);
    Put32(out, 0);  // BI_RGB
    Put32(out, pixelBytes);
    Put32(out, 3780);  // 96 dpi
    Put32(out, 3780);
    Put32(out, 0);
    Put32(out, 0);
    for (std::uint32_t y = h; y-- > 0;) {
        const uchar* row = rgb.constScanLine(y);
        for (std::uint32_t x = 0; x < w; ++x) {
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
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, sampleRate);
    Put32(out, sampleRate * 2);
    Put16(out, 2);
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (std::int16_t s : samples) {
        Put16(out, static_cast<std::uint16_t>(s));
    }
    return out;
}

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
    events_.push_back({tick, 1, std::move(m)});
}

void MidiTrack::NoteOn(std::uint32_t tick, int channel, int key, int velocity) {
    Add(tick, {static_cast<std::uint8_t>(0x90 | channel), static_cast<std::uint8_t>(key),
               static_cast<std::uint8_t>(velocity)});
}

void MidiTrack::NoteOff(std::uint32_t tick, int channel, int key) {
    Add(tick, {static_cast<std::uint8_t>(0x80 | channel), static_cast<std::uint8_t>(key), 64});
}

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
    std::stable_sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    Bytes body;
    std::uint32_t now = 0;
    for (const Event& e : sorted) {
        PutVarLen(body, e.tick - now);
        now = e.tick;
        body.insert(body.end(), e.bytes.begin(), e.bytes.end());
    }
    PutVarLen(body, endTick > now ? endTick - now : 0);
    body.insert(body.end(), {0xFF, 0x2F, 0x00});

    Bytes out;
    PutTag(out, "MTrk");
    Put32Be(out, body.size());
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

Bytes EncodeMidi(const std::vector<MidiTrack>& tracks, int division, std::uint32_t endTick) {
    Bytes out;
    PutTag(out, "MThd");
    Put32Be(out, 6);
    out.push_back(0);
    out.push_back(1);  // format 1
    out.push_back(tracks.size() >> 8);
    out.push_back(tracks.size() & 0xFF);
    out.push_back(division >> 8);
    out.push_back(division & 0xFF);
    for (const MidiTrack& t : tracks) {
        const Bytes chunk = t.Encode(endTick);
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    return out;
}

bool WriteFile(const std::string& path, const Bytes& bytes) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return static_cast<bool>(f);
}

}  // namespace assetgen
