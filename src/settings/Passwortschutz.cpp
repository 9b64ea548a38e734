#include "settings/Passwortschutz.h"

#include "register/Zahlen.h"
#include "ui/UserSettings.h"
#include <sodium.h>
#include <stdexcept>

namespace {
void SodiumBereit() {
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium cannot be initialised");
}

// Interactive limits: the question on opening the window must not keep the operator waiting.
QString Hash(const QString& passwort) {
    SodiumBereit();
    const QByteArray klartext = passwort.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, klartext.constData(), klartext.size(),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("out of memory while hashing the settings password");
    return QString::fromLatin1(hash);
}
} // namespace

Passwortschutz::Passwortschutz(UserSettings& einstellungen) : einstellungen_(einstellungen) {}

bool Passwortschutz::Aktiv() const {
    return AlsZahl(einstellungen_.read(Anwendung, Abschnitt, SchluesselSchutz)) == 1.0;
}

QString Passwortschutz::Gespeichert() const {
    return einstellungen_.read(Anwendung, Abschnitt, SchluesselPasswort);
}

bool Passwortschutz::Stimmt(const QString& antwort, const QString& gespeichert) {
    if (gespeichert.isEmpty())
        return antwort.isEmpty();
    SodiumBereit();
    const QByteArray hash = gespeichert.toLatin1();
    const QByteArray klartext = antwort.toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), klartext.constData(), klartext.size()) == 0;
}

void Passwortschutz::Speichern(const QString& neuesPasswort, bool schutz) {
    if (!neuesPasswort.isEmpty())
        einstellungen_.write(Anwendung, Abschnitt, SchluesselPasswort, Hash(neuesPasswort));
    einstellungen_.write(Anwendung, Abschnitt, SchluesselSchutz,
                         schutz ? QStringLiteral("1") : QStringLiteral("0"));
}
