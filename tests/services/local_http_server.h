// A tiny HTTP server on 127.0.0.1 for tests: GET /<status> answers that status with a body of
// 100 "x"; GET /slow answers 200 after `slowSeconds`. One connection at a time.
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace sk::test {

// The constructor opens the socket and starts one thread, which answers requests in turn until the
// destructor stops it. Url() is usable as soon as construction ends.
class LocalHttpServer {
public:
    // Set this before requesting /slow: the server thread reads it when it handles that request.
    float slowSeconds = 2;

    LocalHttpServer() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, which getsockname reports after bind, so
        // servers in parallel test runs do not collide.
        a.sin_port = 0;
        bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        // Listening starts before the thread does, so a client that connects early waits in the
        // queue instead of being refused.
        listen(fd_, 8);
        thread_ = std::thread([this] { Serve(); });
    }
    ~LocalHttpServer() {
        // The flag comes first: it ends a /slow wait within about 10 ms, and shutdown then wakes a
        // blocked accept so that the thread can be joined.
        stop_ = true;
        shutdown(fd_, SHUT_RDWR);
        close(fd_);
        thread_.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    void Serve() {
        while (!stop_) {
            int c = accept(fd_, nullptr, nullptr);
            if (c < 0) return;
            char buf[2048];
            ssize_t n = read(c, buf, sizeof buf - 1);
            std::string req(buf, n > 0 ? static_cast<size_t>(n) : 0);
            // Skips the four characters of "GET " and stops at the next space: "GET /404 HTTP/1.1"
            // gives "/404", and the number after the slash becomes the status.
            std::string path = req.substr(4, req.find(' ', 4) - 4);
            int status = 200;
            if (path == "/slow") {
                auto until = std::chrono::steady_clock::now() + std::chrono::duration<float>(slowSeconds);
                while (!stop_ && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            } else {
                status = std::atoi(path.c_str() + 1);
            }
            std::string body(100, 'x');
            std::string resp = "HTTP/1.1 " + std::to_string(status) + " Test\r\nContent-Length: " + std::to_string(body.size()) +
                               "\r\nConnection: close\r\n\r\n" + body;
            (void)!write(c, resp.data(), resp.size());
            close(c);
        }
    }
    int fd_ = -1;
    int port_ = 0;
    // Atomic because the destructor sets it while the server thread polls it.
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace sk::test
