// The music's stream straight on a PulseAudio server (or PipeWire's pulse server), where the game
// sets the buffer itself: SDL asks the server for a latency of one buffer, which wakes the server
// several times a second for a tune, while a second of it lets the server rest. A pause or a new
// tune drops what the server holds, so the long buffer is not heard as lag.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

namespace tarvo {

class PulseMusic {
public:
    using Renderer = void (*)(void* data, unsigned char* stream, int bytes);

    // What the server holds of the tune, and so how seldom it asks for more.
    static constexpr std::chrono::milliseconds Latency{2000};

    // Connects and starts the stream, calling render on a thread of its own for each request.
    // Null when no server is there, or it does not answer within the wait.
    static std::unique_ptr<PulseMusic> Open(Renderer render, void* data, int sampleRate,
                                            int channels);
    // Render is never called after. Waits for no server, answering or not.
    ~PulseMusic();
    PulseMusic(const PulseMusic&) = delete;
    PulseMusic& operator=(const PulseMusic&) = delete;

    // Drops what the server holds, so what render gives next is heard at once.
    void Flush();
    // The server went away, or ended the stream.
    bool Lost() const { return lost_.load(); }

private:
    PulseMusic(Renderer render, void* data);
    bool Start(int sampleRate, int channels);
    void Write(std::size_t bytes);

    static void OnContext(pa_context* context, void* self);
    static void OnStream(pa_stream* stream, void* self);
    static void OnWrite(pa_stream* stream, std::size_t bytes, void* self);

    Renderer render_;
    void* data_;
    std::size_t frameBytes_ = 0;
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    bool gaveUp_ = false;
    std::atomic<bool> lost_{false};
};

}  // namespace tarvo
