/*
 * Runs a Python web server as a child process over a temporary folder and reads back what it was
 * asked for. The constructor makes the folder, forks the server and waits for the port it prints;
 * Put and PutPicture then write straight into the folder, and Requests fetches the server's log
 * over a plain socket. A port of 0 means no port was read. The destructor kills the child before
 * it removes the folder.
 */
#include "support/local_web_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <fstream>

namespace {
std::filesystem::path MakeTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "styleduel-web-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so pattern holds the real folder name afterwards.
    return mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
}

const char* kScript = STYLEDUEL_ASSETS_DIR "/../tests/support/local_web_server.py";

// A tiny GET over a loopback socket, for reading the server's request log.
std::string Fetch(int port, std::string_view path) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return {};
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string reply;
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        const std::string request = "GET " + std::string(path) + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
        if (write(fd, request.data(), request.size()) == static_cast<ssize_t>(request.size())) {
            char buffer[4096];
            // The request asks for the connection to be closed, so the end of the reply shows as a
            // read of 0.
            for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) reply.append(buffer, static_cast<std::size_t>(n));
        }
    }
    close(fd);
    const auto body = reply.find("\r\n\r\n");
    // Skips the four bytes of the blank line that ends the headers; a failed connection leaves no
    // such line and gives an empty string.
    return body == std::string::npos ? std::string() : reply.substr(body + 4);
}
}  // namespace

LocalWebServer::LocalWebServer() : root_(MakeTempFolder()) {
    int out[2];
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
        // The script's standard output becomes the pipe, which is how its port reaches the parent.
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execlp("python3", "python3", kScript, "--root", root_.c_str(), static_cast<char*>(nullptr));
        // Reached only if python3 could not be started; _exit skips the exit handlers and stdio
        // buffers copied from the test process.
        _exit(127);
    }
    // With the parent's write end still open, a child that died without printing would leave
    // fscanf waiting instead of seeing end of file.
    close(out[1]);
    FILE* reader = fdopen(out[0], "r");
    if (reader && fscanf(reader, "%d", &port_) != 1) port_ = 0;
    if (reader) fclose(reader);
}

LocalWebServer::~LocalWebServer() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

std::string LocalWebServer::Address(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/" + std::string(path);
}

void LocalWebServer::Put(const std::filesystem::path& relative, std::string_view content) const {
    const auto file = root_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

void LocalWebServer::PutPicture(const std::filesystem::path& relative, int width, int height, std::uint8_t r,
                                std::uint8_t g, std::uint8_t b) const {
    // Creates the parent folders, which IMG_SavePNG does not do; the picture then replaces the
    // empty file.
    Put(relative, "");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return;
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
    IMG_SavePNG(s, (root_ / relative).c_str());
    SDL_FreeSurface(s);
}

nlohmann::json LocalWebServer::Requests() const {
    // With exceptions off, a bad or empty reply parses to a discarded value, which is no array, so
    // the result is an empty list.
    const auto parsed = nlohmann::json::parse(Fetch(port_, "/_requests"), nullptr, false);
    nlohmann::json paths = nlohmann::json::array();
    if (parsed.is_array())
        for (const auto& r : parsed)
            if (r.value("path", "") != "/_requests") paths.push_back(r);
    return paths;
}

std::string RefusedAddress() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port was left 0, so the system picks a free one and getsockname tells which.
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);  // the port is now free and nothing listens on it
    return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
}
