#include "datafile/IniDatei.h"

#include "datafile/Windows1252.h"

#include <QList>
#include <algorithm>

namespace {
bool IstLeer(QChar c) {
    return c == u' ' || c == u'\t';
}

QStringView OhneRand(QStringView text) {
    while (!text.isEmpty() && IstLeer(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && IstLeer(text.back()))
        text.chop(1);
    return text;
}

// Only A-Z fold: names with other letters match in their exact case alone.
QString Gefaltet(QStringView name) {
    QString text = name.toString();
    for (QChar& c : text)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    return text;
}

QString OhneZeilenumbruch(const QString& text) {
    QString ohne = text;
    ohne.remove(u'\r');
    ohne.remove(u'\n');
    return ohne;
}

QStringView Abschnittsname(QStringView zeile) {
    const QStringView innen = OhneRand(zeile).sliced(1);
    const qsizetype ende = innen.indexOf(u']');
    return OhneRand(ende < 0 ? innen : innen.first(ende));
}

bool IstAbschnitt(QStringView zeile) {
    const QStringView text = OhneRand(zeile);
    return !text.isEmpty() && text.front() == u'[';
}

QStringView Wert(QStringView zeile) {
    QStringView wert = OhneRand(zeile.sliced(zeile.indexOf(u'=') + 1));
    if (wert.size() >= 2 && (wert.front() == u'"' || wert.front() == u'\'') &&
        wert.back() == wert.front())
        wert = wert.sliced(1, wert.size() - 2);
    return wert;
}

} // namespace

IniDatei::IniDatei(const QByteArray& inhalt) {
    static const QByteArray Bom("\xEF\xBB\xBF");
    const QString text = inhalt.startsWith(Bom) ? QString::fromUtf8(inhalt.sliced(Bom.size()))
                                                : AusWindows1252(inhalt);
    if (text.isEmpty())
        return;
    QStringView rest(text);
    if (rest.endsWith(u'\n'))
        rest.chop(1);
    for (QStringView zeile : rest.split(u'\n')) {
        if (zeile.endsWith(u'\r'))
            zeile.chop(1);
        if (IstAbschnitt(zeile)) {
            abschnitte_.push_back({Gefaltet(Abschnittsname(zeile)), {{zeile.toString(), {}}}});
            continue;
        }
        const qsizetype gleich = zeile.indexOf(u'=');
        std::optional<QString> schluessel;
        if (gleich >= 0)
            schluessel = Gefaltet(OhneRand(zeile.first(gleich)));
        abschnitte_.back().zeilen.push_back({zeile.toString(), std::move(schluessel)});
    }
}

template <typename Self>
auto IniDatei::finden(Self& self, const QString& abschnitt, const QString& schluessel)
    -> decltype(&self.abschnitte_.front().zeilen.front()) {
    const QString name = Gefaltet(OhneRand(abschnitt));
    const QString gesucht = Gefaltet(OhneRand(schluessel));
    for (auto& a : self.abschnitte_) {
        if (a.name != name)
            continue;
        for (auto& z : a.zeilen)
            if (z.schluessel == gesucht)
                return &z;
    }
    return nullptr;
}

QString IniDatei::lesen(const QString& abschnitt, const QString& schluessel, int platz) const {
    const Zeile* zeile = finden(*this, abschnitt, schluessel);
    if (!zeile)
        return {};
    const QStringView wert = Wert(zeile->text);
    return wert.first(std::clamp<qsizetype>(platz - 1, 0, wert.size())).toString();
}

void IniDatei::schreiben(const QString& abschnitt, const QString& schluessel, const QString& wert) {
    const QString name = OhneRand(OhneZeilenumbruch(abschnitt)).toString();
    const QString key = OhneRand(OhneZeilenumbruch(schluessel)).toString();
    const QString neu = u'=' + OhneRand(OhneZeilenumbruch(wert)).toString();
    if (Zeile* vorhanden = finden(*this, name, key)) {
        // The key keeps the spelling the file has for it.
        const QStringView alt(vorhanden->text);
        vorhanden->text = OhneRand(alt.first(alt.indexOf(u'='))).toString() + neu;
        return;
    }
    const QString gefaltet = Gefaltet(name);
    for (Abschnitt& a : abschnitte_) {
        if (a.name != gefaltet)
            continue;
        // After the last non-blank line, so blank lines before the next section stay there.
        auto nach = a.zeilen.end();
        while (nach - 1 != a.zeilen.begin() && OhneRand((nach - 1)->text).isEmpty())
            --nach;
        a.zeilen.insert(nach, {key + neu, Gefaltet(key)});
        return;
    }
    abschnitte_.push_back({gefaltet, {{u'[' + name + u']', {}}, {key + neu, Gefaltet(key)}}});
}

QByteArray IniDatei::inhalt() const {
    QByteArray bytes;
    for (const Abschnitt& a : abschnitte_)
        for (const Zeile& z : a.zeilen) {
            bytes += AlsWindows1252(z.text);
            bytes += "\r\n";
        }
    return bytes;
}
