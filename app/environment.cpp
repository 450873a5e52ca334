/*
 * Corrects environment variables that Qt reads, so its functions have to run before the
 * application object is created. KeepScalesAtOrAboveOne reads two scale variables, has
 * RaiseScalesBelowOne rewrite their text, and writes back a value that changed. FillInHome works
 * apart from them, on HOME.
 */
#include "app/environment.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace tarvo {

void FillInHome() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') {
        return;
    }
    if (const passwd* entry = ::getpwuid(::getuid());
        entry != nullptr && entry->pw_dir != nullptr && *entry->pw_dir != '\0') {
        ::setenv("HOME", entry->pw_dir, 1);
    }
}

std::string RaiseScalesBelowOne(std::string_view factors) {
    std::string result;
    std::size_t start = 0;
    while (start <= factors.size()) {
        std::size_t end = factors.find(';', start);
        if (end == std::string_view::npos) {
            end = factors.size();
        }
        const std::string_view entry = factors.substr(start, end - start);
        const std::size_t equals = entry.find('=');
        // For "RIGHT=0.5" this is 6, so "RIGHT=" is kept and "1" follows it; for a bare "0.5" it
        // is 0.
        const std::size_t valueAt = equals == std::string_view::npos ? 0 : equals + 1;
        const std::string value(entry.substr(valueAt));
        char* parsed = nullptr;
        const double factor = std::strtod(value.c_str(), &parsed);
        // Text after the number, as in "0.5x", leaves the entry unchanged, as does a zero or
        // negative factor.
        const bool whole = !value.empty() && parsed == value.c_str() + value.size();
        if (whole && factor > 0 && factor < 1) {
            result += entry.substr(0, valueAt);
            result += '1';
        } else {
            result += entry;
        }
        if (end < factors.size()) {
            result += ';';
        }
        start = end + 1;
    }
    return result;
}

std::string KeepScalesAtOrAboveOne() {
    std::string note;
    for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"}) {
        const char* value = std::getenv(name);
        if (value == nullptr) {
            continue;
        }
        const std::string raised = RaiseScalesBelowOne(value);
        if (raised != value) {
            // The note is built before setenv, because value points into the environment that
            // setenv changes.
            note += (note.empty() ? "" : "; ") + std::string(name) + "=" + value +
                    " is below 1, which would show only a corner of the game: using " + raised;
            ::setenv(name, raised.c_str(), 1);
        }
    }
    return note;
}

}  // namespace tarvo
