/*
 * Runs two kinds of local server for network tests. The first makes a key and certificate in its
 * own temporary folder, starts openssl there as a child process and waits until the port accepts
 * connections; Serve then drops files into that folder. The second only listens, so a client gets
 * connected and then waits for an answer.
 */
#pragma once
// A local https server for tests: `openssl s_server -WWW` on 127.0.0.1 with a
// fresh self-signed certificate, serving the files of its own folder. The
// test trusts it by passing CertificateFile() as the trusted certificates.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

#include "support/TempDir.h"

extern char** environ;

namespace testing_support {

// A port on 127.0.0.1 that was free a moment ago.
inline int FreeLocalPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address leaves the port at 0, which asks the kernel to choose a free one;
    // getsockname then reads back its choice.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(fd);
    return ntohs(a.sin_port);
}

// Opens a connection and closes it at once, sending nothing. A refused connection gives false,
// which lets the constructor poll with it.
inline bool CanConnect(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(std::uint16_t(port));
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(fd);
    return ok;
}

class HttpsTestServer {
public:
    HttpsTestServer() : port_(FreeLocalPort()) {
        const std::string cert = CertificateFile(), key = (dir_ / "key.pem").string();
        // -nodes leaves the key unencrypted, so the server can start without asking for a
        // passphrase. The address is also given as subjectAltName because clients match an IP host
        // against that entry.
        const std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
                                 "-addext subjectAltName=IP:127.0.0.1 -keyout '" + key + "' -out '" + cert +
                                 "' >/dev/null 2>&1";
        if (std::system(make.c_str()) != 0) throw std::runtime_error("openssl could not make a certificate");
        const std::string accept = "127.0.0.1:" + std::to_string(port_);
        // The array holds bare pointers into accept, cert and key, so those strings must live
        // until the spawn call returns. The null ends the list.
        const char* argv[] = {"openssl", "s_server", "-quiet", "-WWW", "-accept", accept.c_str(),
                              "-cert", cert.c_str(), "-key", key.c_str(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // -WWW looks files up relative to the working directory, so the child has to start inside
        // the temporary folder.
        posix_spawn_file_actions_addchdir_np(&actions, dir_.Path().c_str());
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        // posix_spawnp returns the error number itself and does not set errno, hence the test of
        // its result against 0.
        const int error = posix_spawnp(&pid_, "openssl", &actions, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0) throw std::runtime_error("cannot start openssl s_server");
        // The child needs a moment before it listens, so this polls up to 200 times, 25 ms apart,
        // or about 5 seconds.
        for (int i = 0; i < 200 && !CanConnect(port_); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    // The kill is followed by a wait so that no zombie process remains. Members are destroyed
    // after this body, so the server is gone before its folder is deleted.
    ~HttpsTestServer() {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    // A copy would kill the same process a second time.
    HttpsTestServer(const HttpsTestServer&) = delete;
    HttpsTestServer& operator=(const HttpsTestServer&) = delete;

    // Serves `body` at https://127.0.0.1:PORT/name.
    std::string Serve(const std::string& name, const std::string& body) {
        // The file may be added while the server runs, and a name used before is overwritten.
        WriteFile(dir_ / name, body);
        return "https://127.0.0.1:" + std::to_string(port_) + "/" + name;
    }
    [[nodiscard]] std::string CertificateFile() const { return (dir_ / "cert.pem").string(); }

private:
    TempDir dir_;
    int port_;
    pid_t pid_ = -1;
};

// A server that takes connections and never says a word.
class SilentServer {
public:
    // Nothing ever calls accept: the kernel completes the TCP handshake for the listening socket,
    // and the client's TLS greeting then goes unanswered.
    SilentServer() : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 4);
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
    }
    ~SilentServer() { ::close(fd_); }
    [[nodiscard]] std::string Url() const { return "https://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    int fd_;
    int port_ = 0;
};

}  // namespace testing_support
