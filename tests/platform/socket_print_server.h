#pragma once
// A print server on a local socket of its own, named by CUPS_SERVER while
// it lives, that answers its first connection as a test says.
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <functional>
#include <thread>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// A print server on a local socket of its own, named by CUPS_SERVER while
// it lives, that answers the first connection with `answer` and closes it.
class SocketServer {
public:
    explicit SocketServer(std::function<void(int)> answer) : kept_(qgetenv("CUPS_SERVER")) {
        const QByteArray path = QFile::encodeName(dir_.filePath("cups.sock"));
        listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
        listening_ = ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                     ::listen(listener_, 1) == 0;
        thread_ = std::thread([this, answer] {
            const int connection = ::accept(listener_, nullptr, nullptr);
            if (connection < 0) return;
            answer(connection);
            ::close(connection);
        });
        qputenv("CUPS_SERVER", path);
    }
    ~SocketServer() {
        if (kept_.isNull()) qunsetenv("CUPS_SERVER");
        else qputenv("CUPS_SERVER", kept_);
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        thread_.join();
    }
    bool Listening() const { return listening_; }

private:
    QTemporaryDir dir_;
    QByteArray kept_;
    int listener_ = -1;
    bool listening_ = false;
    std::thread thread_;
};
