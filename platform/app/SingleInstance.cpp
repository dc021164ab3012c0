#include "platform/app/SingleInstance.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>

#include <algorithm>
#include <cstdio>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr char request[] = "front\n";
constexpr char answer[] = "ok\n";
// Between two tries to reach a holder that has taken the lock but is not listening yet, or
// that is ending.
constexpr std::chrono::milliseconds retryPause{50};

int millisecondsUntil(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::max<decltype(left)>(left, 0));
}

} // namespace

SingleInstance::SingleInstance(std::string program, std::string_view key,
                               std::function<void()> toFront)
    : program_(std::move(program)), toFront_(std::move(toFront)) {
    const QByteArray hash = QCryptographicHash::hash(
        QByteArray(key.data(), static_cast<qsizetype>(key.size())), QCryptographicHash::Sha256);
    // 128 bits name a key well enough, and keep the socket's path short.
    name_ = hash.toHex().left(32).toStdString();
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::socketPath() const {
    return QString::fromLocal8Bit((folder_ / (name_ + ".socket")).string());
}

SingleInstance::Claim SingleInstance::claim() {
    folder_ = ProcessLock::privateFolder(program_);
    const Clock::time_point deadline = Clock::now() + answerTime;
    for (;;) {
        if (lock_.tryLock(folder_ / (name_ + ".lock"))) {
            serve();
            return Claim::First;
        }
        if (askHolder(deadline)) {
            return Claim::Forwarded;
        }
        if (Clock::now() >= deadline) {
            return Claim::Unreachable;
        }
        std::this_thread::sleep_for(retryPause);
    }
}

void SingleInstance::serve() {
    const QString path = socketPath();
    QLocalServer::removeServer(path); // what a holder before left when it crashed
    server_ = std::make_unique<QLocalServer>();
    if (!server_->listen(path)) {
        std::fprintf(stderr, "%s: a second start cannot reach this one: %s\n", program_.c_str(),
                     qPrintable(server_->errorString()));
        return;
    }
    QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(),
                     [this] { answerRequests(); });
}

void SingleInstance::answerRequests() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
            if (!socket->canReadLine()) {
                return;
            }
            if (socket->readLine() == request) {
                toFront_();
                socket->write(answer);
                socket->flush();
            }
            socket->disconnectFromServer();
        });
    }
}

bool SingleInstance::askHolder(Clock::time_point deadline) const {
    QLocalSocket socket;
    socket.connectToServer(socketPath());
    if (!socket.waitForConnected(millisecondsUntil(deadline))) {
        return false;
    }
    socket.write(request);
    if (!socket.waitForBytesWritten(millisecondsUntil(deadline))) {
        return false;
    }
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(millisecondsUntil(deadline))) {
            return false;
        }
    }
    return socket.readLine() == answer;
}
