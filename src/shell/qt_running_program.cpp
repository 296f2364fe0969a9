/*
 * Lets a second start of the program bring the running one to the front over a local socket named
 * after the data directory. The running side listens and answers one-line messages; the starting
 * side sends "raise" and counts only the reply "raised" as success. Other lines go to the handler,
 * if one is set.
 */
#include "shell/qt_running_program.hpp"

#include <QCryptographicHash>
#include <QLocalSocket>
#include <QWidget>

#include "shell/program_start.hpp"

namespace hw {

namespace {

const QByteArray kKnock = QByteArrayLiteral("raise\n");
const QByteArray kRaised = QByteArrayLiteral("raised\n");

}  // namespace

// Both sides must reach the same name from the same folder, so the canonical path is hashed. The
// first 32 hex digits are kept, which is 128 bits of the hash.
QString running_program_name(const DataDir& dir) {
    // A hash keeps the socket's path short whatever the folder's path is.
    const QByteArray path = QByteArray::fromStdString(canonical_data_dir(dir).string());
    return QStringLiteral("holtwinder-") +
           QString::fromLatin1(QCryptographicHash::hash(path, QCryptographicHash::Sha256).toHex().left(32));
}

RunningProgramDoor::RunningProgramDoor(const DataDir& dir, QWidget* window, QObject* parent)
    : QObject(parent), window_(window) {
    const QString name = running_program_name(dir);
    // Only the holder of the data directory opens this door, so a socket left by a program that
    // was killed is stale and may go.
    QLocalServer::removeServer(name);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    server_.listen(name);
    connect(&server_, &QLocalServer::newConnection, this, &RunningProgramDoor::answer);
}

void RunningProgramDoor::answer() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // A message may arrive in pieces: an unfinished line stays in the socket's buffer
            // until the next readyRead.
            if (!socket->canReadLine()) {
                return;
            }
            const QByteArray line = socket->readLine();
            if (line != kKnock) {
                const QByteArray request = line.endsWith('\n') ? line.chopped(1) : line;
                if (handler_) {
                    // The view points into `request`, which lives only for this block, so a
                    // handler must copy what it keeps. When it returns nothing, no reply is sent.
                    if (const auto answer = handler_(std::string_view(request.constData(), request.size()))) {
                        socket->write(QByteArray::fromStdString(*answer + "\n"));
                        socket->flush();
                    }
                }
                return;
            }
            if (window_ != nullptr) {
                if (window_->isMinimized()) {
                    window_->showNormal();
                }
                window_->raise();
                window_->activateWindow();
            }
            socket->write(kRaised);
            socket->flush();
            emit raised();
        });
    }
}

// Blocks the caller, with the timeout applying to each wait and not to the whole: 500 ms can mean
// 500 to connect, 500 to write and 500 for each wait on the reply.
bool raise_running_program(const DataDir& dir, int timeout_ms) {
    QLocalSocket socket;
    socket.connectToServer(running_program_name(dir));
    if (!socket.waitForConnected(timeout_ms)) {
        return false;
    }
    socket.write(kKnock);
    if (!socket.waitForBytesWritten(timeout_ms)) {
        return false;
    }
    // The reply can come in parts too, so reading waits for a whole line before comparing it.
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(timeout_ms)) {
            return false;
        }
    }
    return socket.readLine() == kRaised;
}

}  // namespace hw
