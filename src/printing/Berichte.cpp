#include "printing/Berichte.h"

#include "register/Betrag.h"
#include "register/Zahlen.h"
#include "ui/DialogComponent.h"
#include "ui/PlatformError.h"
#include "ui/PrinterSurface.h"
#include <QLocale>

namespace {
constexpr double seitenMitte = 105;
constexpr double rechterRand = 210 - 20;
constexpr double trennlinieBreite = 180;
const QString programm = QStringLiteral("Merovant 3.00");

int16_t Millimeter(double wert) {
    return Begrenzt<int16_t>(GanzeZahl(wert));
}
} // namespace

Berichte::Berichte(const ZentralModul& daten, PrinterSurface& drucker, DialogComponent& dialog,
                   Dialogs& dialogs)
    : daten_(daten), drucker_(drucker), dialog_(dialog), dialogs_(dialogs) {}

void Berichte::DruckePosition(const QString& text, int16_t x, int16_t y) {
    drucker_.setScaleMode(PrinterSurface::EinheitMillimeter);
    drucker_.setCurrentX(x);
    drucker_.setCurrentY(y);
    drucker_.print(text);
}

void Berichte::DruckeRechts(const QString& text) {
    drucker_.setScaleMode(PrinterSurface::EinheitMillimeter);
    drucker_.setCurrentX(rechterRand - drucker_.textWidth(text));
    drucker_.print(text);
}

void Berichte::DruckeZentriert(const QString& text) {
    drucker_.setScaleMode(PrinterSurface::EinheitMillimeter);
    drucker_.setCurrentX(seitenMitte - drucker_.textWidth(text) / 2);
    drucker_.print(text);
}

QString Berichte::DruckeTrennlinie(int32_t prozent, int16_t, int16_t) {
    drucker_.setScaleMode(PrinterSurface::EinheitMillimeter);
    QString linie;
    // A font that gives "-" no width would never reach the length.
    if (prozent <= 0 || drucker_.textWidth(QStringLiteral("-")) <= 0)
        return linie;
    const double breite = prozent * trennlinieBreite;
    while (breite > drucker_.textWidth(linie))
        linie += QLatin1Char('-');
    return linie;
}

int16_t Berichte::ZeileY() const {
    return Millimeter(drucker_.currentY());
}

void Berichte::Behandelt(const std::function<void()>& bericht) {
    try {
        bericht();
    } catch (const PlatformError& fehler) {
        if (fehler.number != FehlerNummer::UngueltigerWert)
            dialogs_.showError(fehler.number, fehler.description);
    }
}

void Berichte::DruckeZeile(const QStringList& texte, const QList<int16_t>& spaltenX) {
    const int16_t y = ZeileY();
    for (qsizetype i = 0; i < texte.size(); ++i)
        DruckePosition(texte[i], spaltenX[i], y);
}

void Berichte::DruckeSeite(const Seite& seite) {
    dialog_.showPrinter(drucker_);
    drucker_.setCopies(dialog_.copies);
    drucker_.setScaleMode(PrinterSurface::EinheitMillimeter);
    drucker_.setFontName(daten_.BerichtSchriftart);
    drucker_.setFontSize(daten_.BerichtSchriftgroesse);
    drucker_.setPaperSize(PrinterSurface::PapierA4);
    const int16_t h = Millimeter(drucker_.textHeight(QStringLiteral("-")));

    drucker_.setCurrentY(20);
    DruckeZentriert(QStringLiteral("T I L L O R A  ") + programm);
    DruckeZentriert(seite.titel);
    DruckeZentriert(seite.doppelLinie);
    drucker_.setCurrentY(drucker_.currentY() + 5);
    DruckeRechts(QLocale().toString(uhr().date(), QLocale::ShortFormat));
    const int16_t r = Millimeter(drucker_.currentY() + 10);
    DruckePosition(seite.ueberschrift, 10, r);
    DruckePosition(QString(30, QLatin1Char('-')), 10, Begrenzt<int16_t>(int64_t(r) + h));

    DruckeZeile(seite.spaltenTitel, seite.spaltenX);
    const QString trennlinie = DruckeTrennlinie(1, 0, 0);
    DruckePosition(trennlinie, 10, ZeileY());
    for (const QStringList& zeile : seite.zeilen)
        DruckeZeile(zeile, seite.spaltenX);
    DruckePosition(trennlinie, 10, ZeileY());
    DruckePosition(Betragstext(daten_.UmsatzGesamt()), seite.summenX, ZeileY());
    DruckePosition(QString(19, QLatin1Char('=')), seite.summenX, ZeileY());
    drucker_.print(QString());
    drucker_.print(QString());
    DruckePosition(QStringLiteral("Abrechnung erstellt mit Tillora ") + programm + QLatin1Char('.'),
                   10, ZeileY());
    drucker_.endDoc();
}

void Berichte::UmsatzKassiererA4() {
    Behandelt([this] {
        dialog_.title = QStringLiteral("Drucker");
        dialog_.printerDefault = true;
        Seite seite{QStringLiteral("U M S A T Z  P R O  K A S S I E R E R"),
                    QString(37, QLatin1Char('=')),
                    QStringLiteral("Umsatz / Kassierer:"),
                    {10, 110},
                    {QStringLiteral("Kassierer"), QStringLiteral("Umsatz")},
                    {},
                    110};
        for (int k = 1; k <= ZentralModul::BedienungenAnzahl; ++k)
            seite.zeilen.append({daten_.Bedienungen[k], Betragstext(daten_.BedienungenUmsatz[k])});
        DruckeSeite(seite);
    });
}

void Berichte::AnzahlVerkauftA4() {
    Behandelt([this] {
        dialog_.printerDefault = true;
        dialog_.minPage = 1;
        dialog_.maxPage = 10;
        dialog_.fromPage = 5;
        dialog_.toPage = 10;
        dialog_.flags = 2;
        Seite seite{QStringLiteral("A N Z A H L   D E R   V E R K A U F T E N   A R T I K E L"),
                    QString(57, QLatin1Char('=')),
                    QStringLiteral("Anzahl der verkauften Artikel:"),
                    {10, 30, 140, 160},
                    {QStringLiteral("Anzahl"), QStringLiteral("Bezeichnung"),
                     QStringLiteral("Einzelpreis"), QStringLiteral("Summe")},
                    {},
                    160};
        for (int k = 0; k < ZentralModul::ArtikelAnzahl; ++k) {
            const int32_t verkauft = daten_.ProdukteVerkauft[k];
            seite.zeilen.append({QString::number(verkauft), daten_.Produkte[k],
                                 Betragstext(daten_.Preise[k]),
                                 Betragstext(int64_t(verkauft) * daten_.Preise[k])});
        }
        DruckeSeite(seite);
    });
}

void Berichte::DruckeBon(const QString& titel, const std::function<void(int k)>& zeile, int von,
                         int bis) {
    dialog_.title = QStringLiteral("Drucker");
    dialog_.printerDefault = true;
    dialog_.showPrinter(drucker_);
    drucker_.setFontName(daten_.Schriftart);
    drucker_.setFontSize(daten_.Schriftgroesse);
    drucker_.print(titel);
    drucker_.print(QString());
    for (int k = von; k <= bis; ++k)
        zeile(k);
    drucker_.print(QStringLiteral("Summe: ") + Betragstext(daten_.UmsatzGesamt()));
    drucker_.setCurrentY(drucker_.currentY() + 8);
    drucker_.endDoc();
}

void Berichte::UmsatzKassiererBon() {
    Behandelt([this] {
        DruckeBon(
            QStringLiteral("Umsatz pro Kassierer"),
            [this](int k) {
                drucker_.print(daten_.Bedienungen[k] + QLatin1Char(' ') +
                               Betragstext(daten_.BedienungenUmsatz[k]));
            },
            1, ZentralModul::BedienungenAnzahl);
    });
}

void Berichte::AnzahlVerkauftBon() {
    Behandelt([this] {
        DruckeBon(
            QStringLiteral("Anzahl verkaufter Artikel"),
            [this](int k) {
                const int32_t verkauft = daten_.ProdukteVerkauft[k];
                drucker_.print(QString::number(verkauft) + QStringLiteral("x "),
                               daten_.Produkte[k] + QLatin1Char(' ') +
                                   Betragstext(int64_t(verkauft) * daten_.Preise[k]));
            },
            0, ZentralModul::ArtikelAnzahl - 1);
    });
}
