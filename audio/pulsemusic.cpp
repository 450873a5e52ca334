/*
 * Plays 16-bit audio on a PulseAudio server through a threaded main loop. Open builds the object
 * and Start connects the context, then the stream, sleeping on the loop until a callback signals a
 * change. From then on OnWrite passes each request to Write, which has the renderer fill the
 * server's buffer. The loop's lock guards the handles: Start, Flush and the destructor take it,
 * while the callbacks already run under it on the loop's own thread.
 */
#include "audio/pulsemusic.h"

#include <pulse/context.h>
#include <pulse/proplist.h>
#include <pulse/rtclock.h>
#include <pulse/sample.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>
#include <pulse/timeval.h>

#include <algorithm>
#include <cstdint>

namespace tarvo {

namespace {

// A healthy server answers within milliseconds; one that does not within this is left to SDL.
constexpr pa_usec_t ConnectWait = 3 * PA_USEC_PER_SEC;

}  // namespace

PulseMusic::PulseMusic(Renderer render, void* data) : render_(render), data_(data) {}

std::unique_ptr<PulseMusic> PulseMusic::Open(Renderer render, void* data, int sampleRate,
                                             int channels) {
    std::unique_ptr<PulseMusic> music(new PulseMusic(render, data));
    // A failed Start leaves its handles as they are: deleting the object on return runs the
    // destructor, which frees whatever part was built.
    if (!music->Start(sampleRate, channels)) {
        return nullptr;
    }
    return music;
}

bool PulseMusic::Start(int sampleRate, int channels) {
    pa_sample_spec samples{};
    samples.format = PA_SAMPLE_S16NE;
    samples.rate = static_cast<std::uint32_t>(sampleRate);
    samples.channels = static_cast<std::uint8_t>(channels);
    frameBytes_ = pa_frame_size(&samples);
    loop_ = pa_threaded_mainloop_new();
    if (loop_ == nullptr) {
        return false;
    }
    pa_proplist* names = pa_proplist_new();
    pa_proplist_sets(names, PA_PROP_APPLICATION_NAME, "Tarvo!");
    pa_proplist_sets(names, PA_PROP_MEDIA_ROLE, "game");
    context_ = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop_), "Tarvo!", names);
    if (context_ == nullptr) {
        pa_proplist_free(names);
        return false;
    }
    pa_context_set_state_callback(context_, OnContext, this);
    // Held from before the loop's thread starts, so no callback runs until a wait below releases
    // it.
    pa_threaded_mainloop_lock(loop_);
    bool ready = pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0 &&
                 pa_threaded_mainloop_start(loop_) >= 0;
    // One wait for the connection and the stream together: a server that stops answering
    // between them holds the opening no longer.
    pa_time_event* deadline = nullptr;
    if (ready) {
        deadline = pa_context_rttime_new(
            context_, pa_rtclock_now() + ConnectWait,
            [](pa_mainloop_api*, pa_time_event*, const timeval*, void* self) {
                auto& music = *static_cast<PulseMusic*>(self);
                music.gaveUp_ = true;
                pa_threaded_mainloop_signal(music.loop_, 0);
            },
            this);
    }
    // A signal says only that something changed, so the state is read again after each one. A
    // failed or ended context clears ready; the deadline ends the wait through gaveUp_.
    while (ready && !gaveUp_ && pa_context_get_state(context_) != PA_CONTEXT_READY) {
        ready = PA_CONTEXT_IS_GOOD(pa_context_get_state(context_));
        if (ready) {
            pa_threaded_mainloop_wait(loop_);
        }
    }
    if (ready && !gaveUp_) {
        stream_ = pa_stream_new_with_proplist(context_, "Music", &samples, nullptr, names);
        ready = stream_ != nullptr;
    }
    if (ready && !gaveUp_) {
        pa_stream_set_state_callback(stream_, OnStream, this);
        pa_stream_set_write_callback(stream_, OnWrite, this);
        pa_buffer_attr attr{};
        attr.maxlength = static_cast<std::uint32_t>(-1);
        // The target length in bytes: at 44100 Hz in stereo, two seconds of 4-byte frames make
        // 352800. The fields set to -1 leave the choice to the server.
        attr.tlength = static_cast<std::uint32_t>(
            pa_usec_to_bytes(std::chrono::microseconds(Latency).count(), &samples));
        attr.prebuf = static_cast<std::uint32_t>(-1);
        attr.minreq = static_cast<std::uint32_t>(-1);
        attr.fragsize = static_cast<std::uint32_t>(-1);
        ready = pa_stream_connect_playback(stream_, nullptr, &attr, PA_STREAM_ADJUST_LATENCY,
                                           nullptr, nullptr) >= 0;
    }
    // Waiting releases the lock, so render may already be called before Open returns.
    while (ready && !gaveUp_ && pa_stream_get_state(stream_) != PA_STREAM_READY) {
        ready = PA_STREAM_IS_GOOD(pa_stream_get_state(stream_));
        if (ready) {
            pa_threaded_mainloop_wait(loop_);
        }
    }
    // The timer holds this object's address, so it is freed while the lock still keeps it from
    // firing.
    if (deadline != nullptr) {
        pa_threaded_mainloop_get_api(loop_)->time_free(deadline);
    }
    pa_proplist_free(names);
    ready = ready && !gaveUp_;
    pa_threaded_mainloop_unlock(loop_);
    return ready;
}

PulseMusic::~PulseMusic() {
    if (loop_ == nullptr) {
        return;
    }
    pa_threaded_mainloop_lock(loop_);
    if (stream_ != nullptr) {
        // Callbacks go first, so the state change that disconnecting causes does not reach an
        // object being destroyed.
        pa_stream_set_write_callback(stream_, nullptr, nullptr);
        pa_stream_set_state_callback(stream_, nullptr, nullptr);
        // Disconnecting drops what the server holds at once; nothing here waits for an answer.
        pa_stream_disconnect(stream_);
        pa_stream_unref(stream_);
    }
    if (context_ != nullptr) {
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
    }
    pa_threaded_mainloop_unlock(loop_);
    // Stopping joins the loop's thread, which needs the lock to finish, so the lock must be given
    // back before this.
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
}

void PulseMusic::Flush() {
    pa_threaded_mainloop_lock(loop_);
    if (pa_operation* flushing = pa_stream_flush(stream_, nullptr, nullptr)) {
        pa_operation_unref(flushing);
    }
    pa_threaded_mainloop_unlock(loop_);
}

// Runs on the loop's thread with its lock held, so it takes none. The server may lend less than
// was asked for, hence the loop.
void PulseMusic::Write(std::size_t bytes) {
    while (bytes >= frameBytes_) {
        void* buffer = nullptr;
        std::size_t size = bytes;
        if (pa_stream_begin_write(stream_, &buffer, &size) < 0 || buffer == nullptr) {
            return;
        }
        size = std::min(size, bytes);
        // Whole frames only: with 4-byte frames, a request for 10 bytes writes 8, and the 2 left
        // over end the loop.
        size -= size % frameBytes_;
        if (size == 0) {
            // A buffer that was begun must be written or cancelled before the next one.
            pa_stream_cancel_write(stream_);
            return;
        }
        render_(data_, static_cast<unsigned char*>(buffer), static_cast<int>(size));
        if (pa_stream_write(stream_, buffer, size, nullptr, 0, PA_SEEK_RELATIVE) < 0) {
            return;
        }
        bytes -= size;
    }
}

void PulseMusic::OnContext(pa_context* context, void* self) {
    auto& music = *static_cast<PulseMusic*>(self);
    if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(context))) {
        music.lost_ = true;
    }
    pa_threaded_mainloop_signal(music.loop_, 0);
}

void PulseMusic::OnStream(pa_stream* stream, void* self) {
    auto& music = *static_cast<PulseMusic*>(self);
    if (!PA_STREAM_IS_GOOD(pa_stream_get_state(stream))) {
        music.lost_ = true;
    }
    pa_threaded_mainloop_signal(music.loop_, 0);
}

void PulseMusic::OnWrite(pa_stream*, std::size_t bytes, void* self) {
    static_cast<PulseMusic*>(self)->Write(bytes);
}

}  // namespace tarvo
