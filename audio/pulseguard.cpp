// SDL 2.26's pulse driver copies the server's default sink and source names as they come, and a
// server with no sink (or whose last sink just went) names none: a null that SDL's copy crashes
// on, on whatever thread asked. The game's own copy of the call stands in front of libpulse's for
// the whole process and hands SDL an empty name instead, which SDL then finds no device by, so
// the opening fails and the game plays silently until a sink comes.
#include <dlfcn.h>
#include <pulse/introspect.h>
#include <pulse/operation.h>

namespace {

struct Forward {
    pa_server_info_cb_t callback;
    void* data;
};

void NameTheMissing(pa_context* context, const pa_server_info* info, void* data) {
    const auto& forward = *static_cast<Forward*>(data);
    if (info == nullptr ||
        (info->default_sink_name != nullptr && info->default_source_name != nullptr)) {
        forward.callback(context, info, forward.data);
        return;
    }
    pa_server_info named = *info;
    if (named.default_sink_name == nullptr) {
        named.default_sink_name = "";
    }
    if (named.default_source_name == nullptr) {
        named.default_source_name = "";
    }
    forward.callback(context, &named, forward.data);
}

// Done or cancelled, the answer will not come again.
void Ended(pa_operation* operation, void* data) {
    if (pa_operation_get_state(operation) != PA_OPERATION_RUNNING) {
        delete static_cast<Forward*>(data);
    }
}

}  // namespace

extern "C" pa_operation* pa_context_get_server_info(pa_context* context,
                                                    pa_server_info_cb_t callback, void* data) {
    using Call = pa_operation* (*)(pa_context*, pa_server_info_cb_t, void*);
    static const auto libpulse =
        reinterpret_cast<Call>(dlsym(RTLD_NEXT, "pa_context_get_server_info"));
    if (callback == nullptr) {
        return libpulse(context, callback, data);
    }
    auto* forward = new Forward{callback, data};
    pa_operation* operation = libpulse(context, NameTheMissing, forward);
    if (operation == nullptr) {
        delete forward;
        return nullptr;
    }
    // Set before the answer can come: the caller holds its main loop until the call returns.
    pa_operation_set_state_callback(operation, Ended, forward);
    return operation;
}
