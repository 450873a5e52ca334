#include "app/windowsystem.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <future>
#include <memory>
#include <thread>
#include <vector>

namespace tarvo {

namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) {
            parts.push_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return parts;
}

// What the arguments ask of the window system; Qt reads two leading dashes as one, and the
// last of an option repeated.
struct Asked {
    std::optional<std::string> platforms;
    std::string pluginPath = Env("QT_QPA_PLATFORM_PLUGIN_PATH");
    std::optional<std::string> display;
};

Asked ReadArguments(std::span<const std::string_view> args) {
    Asked asked;
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        std::string_view arg = args[i];
        if (arg.starts_with("--")) {
            arg.remove_prefix(1);
        }
        if (arg == "-platform") {
            asked.platforms = std::string(args[++i]);
        } else if (arg == "-platformpluginpath") {
            asked.pluginPath = std::string(args[++i]);
        } else if (arg == "-display") {
            asked.display = std::string(args[++i]);
        }
    }
    return asked;
}

// The platforms Qt may try when none is asked for: Wayland in a Wayland session, X11 where a
// display is named, and the one Qt was built to prefer, if any. Qt's own order among them has
// changed between versions; any of them will do.
std::vector<std::string> DefaultPlatforms(const Asked& asked) {
    std::vector<std::string> platforms;
    if (!Env("WAYLAND_DISPLAY").empty() || Env("XDG_SESSION_TYPE") == "wayland") {
        platforms.emplace_back("wayland");
    }
    if (std::getenv("DISPLAY") != nullptr || asked.display || Env("XDG_SESSION_TYPE") == "x11") {
        platforms.emplace_back("xcb");
    }
    // Without an application object, the name of the build's own platform.
    if (const QString built = QGuiApplication::platformName(); !built.isEmpty()) {
        platforms.push_back(built.toStdString());
    }
    return platforms;
}

// The folders Qt loads platform plugins from.
QStringList PluginFolders(const std::string& pluginPath) {
    QStringList folders;
    if (!pluginPath.empty()) {
        folders << QFile::decodeName(pluginPath.c_str());
    }
    for (const std::string& folder : Split(Env("QT_PLUGIN_PATH"), ':')) {
        folders << QFile::decodeName(folder.c_str()) + QStringLiteral("/platforms");
    }
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    return folders;
}

// The names the plugins in folders answer to, from their metadata, without loading them.
QStringList PlatformKeys(const QStringList& folders) {
    QStringList keys;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& file : dir.entryList(QDir::Files)) {
            const QJsonObject meta = QPluginLoader(dir.filePath(file))
                                         .metaData()
                                         .value(QStringLiteral("MetaData"))
                                         .toObject();
            for (const auto& key : meta.value(QStringLiteral("Keys")).toArray()) {
                keys << key.toString().toLower();
            }
        }
    }
    keys.removeDuplicates();
    keys.sort();
    return keys;
}

// The check's own connection, kept until Qt has one: an X server with no other client (Xvfb,
// a bare server) resets when its last client leaves, and refuses connections while it does.
xcb_connection_t* held = nullptr;

void LetGo() {
    if (held != nullptr) {
        xcb_disconnect(held);
        held = nullptr;
    }
}

// A display that accepts the connection and never answers would hold xcb_connect for ever.
constexpr auto kDisplayAnswerLimit = std::chrono::seconds(2);

// Connects to display, with a few short tries: another client's leaving may have just set the
// server resetting. A null pointer when none connected.
xcb_connection_t* ConnectWithRetries(const std::string& display) {
    for (const int waitMs : {20, 40, 80, 160, 0}) {
        xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
        if (xcb_connection_has_error(connection) == 0) {
            return connection;
        }
        xcb_disconnect(connection);
        if (waitMs > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(waitMs));
        }
    }
    return nullptr;
}

// Why an X server cannot be reached under name (the environment's when none), or nothing.
std::optional<std::string> WhyNoX11(const std::optional<std::string>& name,
                                    const CommandLineWords& words) {
    const char* display = name ? name->c_str() : std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        return CommandLineText(
            words,
            QT_TRANSLATE_NOOP("tarvo::CommandLine", "no X display is named (DISPLAY is not set)"));
    }
    LetGo();
    // The tries run on a thread of their own so that a silent display costs a bounded wait; a
    // thread still stuck then is left behind, as the program ends at once with the reason.
    std::promise<xcb_connection_t*> tried;
    std::future<xcb_connection_t*> connected = tried.get_future();
    std::thread([name = std::string(display), tried = std::move(tried)]() mutable {
        tried.set_value(ConnectWithRetries(name));
    }).detach();
    if (connected.wait_for(kDisplayAnswerLimit) != std::future_status::ready) {
        return CommandLineText(
            words, QT_TRANSLATE_NOOP("tarvo::CommandLine", "the X display \"%1\" does not answer"),
            {display});
    }
    held = connected.get();
    if (held == nullptr) {
        return CommandLineText(
            words,
            QT_TRANSLATE_NOOP("tarvo::CommandLine", "cannot connect to the X display \"%1\""),
            {display});
    }
    return std::nullopt;
}

// Why no Wayland compositor answers where its clients look for it, or nothing.
std::optional<std::string> WhyNoWayland(const CommandLineWords& words) {
    if (!Env("WAYLAND_SOCKET").empty()) {
        return std::nullopt;  // a socket handed over already open
    }
    std::string socketPath = Env("WAYLAND_DISPLAY");
    if (socketPath.empty()) {
        socketPath = "wayland-0";
    }
    if (socketPath.front() != '/') {
        const std::string runtime = Env("XDG_RUNTIME_DIR");
        if (runtime.empty()) {
            return CommandLineText(
                words, QT_TRANSLATE_NOOP(
                           "tarvo::CommandLine",
                           "no Wayland compositor can be found (XDG_RUNTIME_DIR is not set)"));
        }
        socketPath = runtime + "/" + socketPath;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    bool connected = false;
    if (socketPath.size() < sizeof address.sun_path) {
        std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        connected = fd >= 0 &&
                    ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        if (fd >= 0) {
            ::close(fd);
        }
    }
    if (!connected) {
        return CommandLineText(
            words, QT_TRANSLATE_NOOP("tarvo::CommandLine", "no Wayland compositor answers at %1"),
            {socketPath});
    }
    return std::nullopt;
}

}  // namespace

void LetGoOfWindowSystemCheck() {
    LetGo();
}

std::optional<std::string> WhyNoWindowSystem(std::span<const std::string_view> args,
                                             const CommandLineWords& words) {
    const Asked asked = ReadArguments(args);
    std::vector<std::string> platforms;
    if (asked.platforms) {
        platforms = Split(*asked.platforms, ';');
    } else if (const std::string fromEnv = Env("QT_QPA_PLATFORM"); !fromEnv.empty()) {
        platforms = Split(fromEnv, ';');
    } else {
        platforms = DefaultPlatforms(asked);
        if (platforms.empty()) {
            return CommandLineText(
                words, QT_TRANSLATE_NOOP("tarvo::CommandLine",
                                         "no display to show the window on (neither DISPLAY nor "
                                         "WAYLAND_DISPLAY is set)"));
        }
    }
    std::erase_if(platforms, [&, seen = std::vector<std::string>()](const std::string& p) mutable {
        const bool again = std::find(seen.begin(), seen.end(), p) != seen.end();
        seen.push_back(p);
        return again;
    });
    const QStringList folders = PluginFolders(asked.pluginPath);
    std::optional<QStringList> keys;
    std::string reasons;
    for (const std::string& platform : platforms) {
        // "xcb:option=value": the plugin's name, then what it is given.
        const QString name =
            QString::fromStdString(platform.substr(0, platform.find(':'))).toLower();
        if (name.isEmpty()) {
            continue;
        }
        // Most plugins are named for their key; the rest need their metadata read.
        bool found = false;
        for (const QString& folder : folders) {
            found =
                found ||
                QFileInfo(folder + QStringLiteral("/libq") + name + QStringLiteral(".so")).isFile();
        }
        if (!found) {
            if (!keys) {
                keys = PlatformKeys(folders);
            }
            found = keys->contains(name);
        }
        std::optional<std::string> why;
        if (!found) {
            const std::string has =
                keys->isEmpty()
                    ? CommandLineText(words, QT_TRANSLATE_NOOP("tarvo::CommandLine", "none"))
                    : keys->join(QStringLiteral(", ")).toStdString();
            why = CommandLineText(words,
                                  QT_TRANSLATE_NOOP("tarvo::CommandLine",
                                                    "Qt has no platform plugin \"%1\" (it has %2)"),
                                  {name.toStdString(), has});
        } else if (name == QStringLiteral("xcb")) {
            why = WhyNoX11(asked.display, words);
        } else if (name.startsWith(QStringLiteral("wayland"))) {
            why = WhyNoWayland(words);
        }
        if (!why) {
            return std::nullopt;
        }
        reasons += (reasons.empty() ? "" : "; ") + *why;
    }
    return reasons.empty()
               ? CommandLineText(words, QT_TRANSLATE_NOOP("tarvo::CommandLine",
                                                          "no Qt platform plugin is named"))
               : reasons;
}

}  // namespace tarvo
