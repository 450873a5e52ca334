// Watches a named pipe while code under test may open it. Code that opens the pipe without
// blocking is done with it at once; code that blocks in open() waits for a writer for ever.
// After a grace period the guard plays that writer, which lets the blocked code go on (it then
// reads an empty file), and records that it had to: the test fails instead of hanging.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace tarvo {

class FifoGuard {
public:
    explicit FifoGuard(std::string path) : path_(std::move(path)), thread_([this] { Watch(); }) {}
    ~FifoGuard() {
        stop_ = true;
        thread_.join();
        EXPECT_FALSE(rescued_) << path_ << ": opening the pipe blocked";
    }
    FifoGuard(const FifoGuard&) = delete;
    FifoGuard& operator=(const FifoGuard&) = delete;

private:
    void Watch() {
        using namespace std::chrono_literals;
        constexpr auto Grace = 2s;
        const auto start = std::chrono::steady_clock::now();
        while (!stop_) {
            std::this_thread::sleep_for(20ms);
            if (std::chrono::steady_clock::now() - start < Grace) {
                continue;
            }
            struct stat info {};
            if (::stat(path_.c_str(), &info) != 0 || !S_ISFIFO(info.st_mode)) {
                continue;  // no pipe there: nothing can block on it
            }
            // Succeeds only while someone holds the pipe open for reading.
            const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                rescued_ = true;
                ::close(fd);
            }
        }
    }

    std::string path_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> rescued_{false};
    std::thread thread_;
};

}  // namespace tarvo
