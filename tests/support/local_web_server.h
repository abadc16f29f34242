// A web server on 127.0.0.1 for tests of remote content: serves the files of a temporary folder the
// test fills, and misbehaving answers under /hostile/<case>/ (see local_web_server.py). Started by the
// test, stopped with it; nothing ever leaves the loopback address.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

class LocalWebServer {
public:
    LocalWebServer();
    ~LocalWebServer();
    LocalWebServer(const LocalWebServer&) = delete;
    LocalWebServer& operator=(const LocalWebServer&) = delete;

    bool running() const { return port_ > 0; }
    // "http://127.0.0.1:<port>/" followed by `path`.
    std::string Address(std::string_view path = {}) const;
    // Writes a file the server serves at /<relative>.
    void Put(const std::filesystem::path& relative, std::string_view content) const;
    // Writes a width x height PNG of one opaque colour the server serves at /<relative>.
    void PutPicture(const std::filesystem::path& relative, int width, int height, std::uint8_t r, std::uint8_t g,
                    std::uint8_t b) const;
    // The paths asked for so far, each with its arrival "time" (seconds, monotonic).
    nlohmann::json Requests() const;
    const std::filesystem::path& root() const { return root_; }

private:
    pid_t pid_ = -1;
    int port_ = 0;
    std::filesystem::path root_;
};

// An address on 127.0.0.1 where nothing listens: connecting is refused at once.
std::string RefusedAddress();
