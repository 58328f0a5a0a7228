// A named pipe with no writer, for the tests that the program refuses it at once: should an
// open wait for a writer, the rescue becomes one after ten seconds, so that the test fails
// (rescued() is true) instead of hanging.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <utility>

namespace plenova::testing {

class PipeRescue {
  public:
    // Makes the pipe at `path`; made() says whether that worked.
    explicit PipeRescue(std::string path)
        : path_(std::move(path)), made_(::mkfifo(path_.c_str(), 0600) == 0) {
        rescue_ = std::thread([this] {
            for (int tenths = 0; tenths < 100 && !done_; ++tenths) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            if (!done_) {
                rescued_ = true;
                const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    ::close(fd);
                }
            }
        });
    }
    ~PipeRescue() { finish(); }
    PipeRescue(const PipeRescue&) = delete;
    PipeRescue& operator=(const PipeRescue&) = delete;

    bool made() const { return made_; }

    // Ends the rescue; true when an open had to be freed by it.
    bool finish() {
        done_ = true;
        if (rescue_.joinable()) {
            rescue_.join();
        }
        return rescued_;
    }

  private:
    std::string path_;
    bool made_;
    std::atomic<bool> done_ = false;
    std::atomic<bool> rescued_ = false;
    std::thread rescue_;
};

}  // namespace plenova::testing
