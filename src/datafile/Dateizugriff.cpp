#include "datafile/Dateizugriff.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace {
Ersetzstoerung::Funktion& AktiveStoerung() {
    static Ersetzstoerung::Funktion funktion;
    return funktion;
}

std::optional<QString> Gestoert(Ersetzschritt schritt) {
    if (const auto& stoerung = AktiveStoerung())
        return stoerung(schritt);
    return std::nullopt;
}

QString Systemfehler(int nummer = errno) {
    return QString::fromStdString(std::generic_category().message(nummer));
}

// The temporary file until it has been renamed: closed and removed when the replace stops.
class Temporaer {
public:
    explicit Temporaer(const QByteArray& ziel)
        : name_(ziel + ".XXXXXX"), fd_(::mkstemp(name_.data())), angelegt_(fd_ >= 0) {}
    ~Temporaer() {
        schliessen();
        if (angelegt_ && !umbenannt_)
            ::unlink(name_.constData());
    }
    int fd() const { return fd_; }
    // False with errno set when the last buffered data could not be written.
    bool schliessen() {
        const int fd = std::exchange(fd_, -1);
        return fd < 0 || ::close(fd) == 0;
    }
    bool umbenennen(const QByteArray& ziel) {
        umbenannt_ = ::rename(name_.constData(), ziel.constData()) == 0;
        return umbenannt_;
    }

private:
    QByteArray name_;
    int fd_;
    bool angelegt_;
    bool umbenannt_ = false;
};

bool AllesSchreiben(int fd, const QByteArray& bytes) {
    const char* rest = bytes.constData();
    qsizetype offen = bytes.size();
    while (offen > 0) {
        const ssize_t n = ::write(fd, rest, static_cast<size_t>(offen));
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            errno = EIO;
        if (n <= 0)
            return false;
        rest += n;
        offen -= n;
    }
    return true;
}

// The rename itself is only safe on disk once the folder is.
bool OrdnerSichern(const QByteArray& ziel) {
    const QByteArray ordner = QFile::encodeName(QFileInfo(QFile::decodeName(ziel)).absolutePath());
    const int fd = ::open(ordner.constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    // Some file systems cannot sync a folder at all; the rename is then as safe as it gets.
    const bool gesichert = ::fsync(fd) == 0 || errno == EINVAL;
    const int fehler = errno;
    ::close(fd);
    errno = fehler;
    return gesichert;
}
} // namespace

Ersetzstoerung::Ersetzstoerung(Funktion funktion) {
    AktiveStoerung() = std::move(funktion);
}
Ersetzstoerung::~Ersetzstoerung() {
    AktiveStoerung() = nullptr;
}

Dateiinhalt DateiLesen(const QString& pfad) {
    const QFileInfo info(pfad);
    if (!info.exists())
        return {};
    // Reading anything but an ordinary file could block or mean nothing.
    if (!info.isFile())
        return {{}, Systemfehler(info.isDir() ? EISDIR : EINVAL)};
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return {{}, datei.errorString()};
    QByteArray bytes = datei.readAll();
    if (datei.error() != QFileDevice::NoError)
        return {{}, datei.errorString()};
    return {std::move(bytes), {}};
}

std::optional<QString> DateiErsetzen(const QString& pfad, const QByteArray& bytes) {
    const QByteArray ziel = QFile::encodeName(pfad);
    struct stat alt {};
    const bool vorhanden = ::stat(ziel.constData(), &alt) == 0;
    // A write-protected file stays as it is, although the rename could replace it.
    if (vorhanden && ((alt.st_mode & 0222) == 0 || ::access(ziel.constData(), W_OK) != 0))
        return Systemfehler(EACCES);
    if (auto grund = Gestoert(Ersetzschritt::Anlegen))
        return grund;
    Temporaer temp(ziel);
    if (temp.fd() < 0)
        return Systemfehler();
    // The new file keeps the access rights of the one it replaces.
    ::fchmod(temp.fd(), vorhanden ? alt.st_mode & 07777 : 0644);
    if (auto grund = Gestoert(Ersetzschritt::Schreiben))
        return grund;
    if (!AllesSchreiben(temp.fd(), bytes))
        return Systemfehler();
    if (auto grund = Gestoert(Ersetzschritt::Sichern))
        return grund;
    if (::fsync(temp.fd()) != 0 || !temp.schliessen())
        return Systemfehler();
    if (auto grund = Gestoert(Ersetzschritt::Umbenennen))
        return grund;
    if (!temp.umbenennen(ziel) || !OrdnerSichern(ziel))
        return Systemfehler();
    return std::nullopt;
}
