#include "printing/Bondruck.h"

#include "register/Betrag.h"
#include "ui/PrinterSurface.h"
#include <QLocale>
#include <limits>

namespace {
const QString crlf = QStringLiteral("\r\n");
}

Bondruck::Bondruck(ZentralModul& daten, const Auftrag& auftrag, PrinterSurface& drucker)
    : daten_(daten), auftrag_(auftrag), drucker_(drucker) {}

void Bondruck::KopfSchrift() {
    drucker_.setFontName(daten_.SchriftartKopf);
    drucker_.setFontSize(daten_.SchriftgroesseKopf);
}

void Bondruck::Schrift() {
    drucker_.setFontName(daten_.Schriftart);
    drucker_.setFontSize(daten_.Schriftgroesse);
}

QString Bondruck::MitAbstand(const QString& text) const {
    return daten_.Einzeilenabstand ? text : text + crlf;
}

void Bondruck::DruckKopfFuss(const QString& block) {
    if (block == QLatin1String("kopf"))
        DruckKopf();
    else if (block == QLatin1String("fuss"))
        DruckFuss();
}

void Bondruck::DruckKopf() {
    if (daten_.Kopf[0].isEmpty())
        return;
    drucker_.setCurrentY(drucker_.currentY() + 5);
    for (const QString& zeile : daten_.Kopf) {
        if (zeile.isEmpty())
            continue;
        KopfSchrift();
        drucker_.print(MitAbstand(zeile));
    }
}

void Bondruck::DruckFuss() {
    if (!daten_.Fuss[0].isEmpty()) {
        for (const QString& zeile : daten_.Fuss) {
            if (zeile.isEmpty())
                continue;
            KopfSchrift();
            drucker_.print(MitAbstand(zeile));
        }
    }
    // The date line sets no font: after a footer line it is in the header font, else the body font.
    if (daten_.DatumDrucken)
        drucker_.print(QLocale().toString(uhr(), QLocale::ShortFormat));
    if (daten_.BedienungDrucken) {
        const int slot = auftrag_.AktuelleBedienung;
        const bool gueltig = slot >= 1 && slot <= ZentralModul::BedienungenAnzahl;
        KopfSchrift();
        drucker_.print(MitAbstand(QStringLiteral("Kassierer: ") +
                                  (gueltig ? daten_.Bedienungen[slot] : QString())));
    }
    KopfSchrift();
    drucker_.print(QStringLiteral("Bon:   #") + Zahltext(int64_t(daten_.BonNr)));
    drucker_.endDoc();
    // The counter is 16 bits wide in the data file; after 32767 it starts again at 0.
    daten_.BonNr = daten_.BonNr == std::numeric_limits<int16_t>::max()
                       ? int16_t(0)
                       : static_cast<int16_t>(daten_.BonNr + 1);
}

void Bondruck::DruckZeichenZeile(const QString& zeichen) {
    if (daten_.ZeichenZeile == 0)
        return;
    Schrift();
    drucker_.print(zeichen.repeated(std::max<int>(daten_.ZeichenZeile, 0)));
}

void Bondruck::DruckSumme() {
    Schrift();
    DruckZeichenZeile(QStringLiteral("-"));
    if (daten_.MwStDrucken)
        drucker_.print(QStringLiteral("Tax (") + Zahltext(daten_.MehrProzent) +
                       QStringLiteral("%): ") + Betragstext(auftrag_.Steuer) + crlf);
    drucker_.print(QStringLiteral("Summe: ") + Betragstext(auftrag_.Summe) + crlf);
    drucker_.setCurrentY(drucker_.currentY() + 6);
}

void Bondruck::DruckBonKunde() {
    if (!daten_.Druckerunterstuetzung || daten_.BonProArtikel)
        return;
    DruckKopfFuss(QStringLiteral("kopf"));
    DruckZeichenZeile(QStringLiteral("-"));
    Schrift();
    for (int k = 0; k < ZentralModul::ArtikelAnzahl; ++k) {
        const int16_t anzahl = auftrag_.Anzahl[k];
        if (anzahl <= 0)
            continue;
        // The line total is computed wide, so a line above 32767 cents prints its true amount.
        const int64_t zeilensumme = int64_t(anzahl) * daten_.Preise[k];
        const QString zeile = Zahltext(int64_t(anzahl)) + QStringLiteral("x ") +
                              daten_.Produkte[k] + QLatin1Char(' ') + Betragstext(zeilensumme);
        drucker_.print(MitAbstand(zeile));
    }
    DruckSumme();
    DruckZeichenZeile(QStringLiteral("-"));
    DruckKopfFuss(QStringLiteral("fuss"));
}

void Bondruck::DruckBonArtikel(int16_t slot) {
    if (slot < 0 || slot >= ZentralModul::ArtikelAnzahl)
        return;
    const QString zeile =
        daten_.Produkte[slot] + QLatin1Char(' ') + Betragstext(daten_.Preise[slot]);
    const bool einzeilig = daten_.Einzeilenabstand;
    DruckKopfFuss(QStringLiteral("kopf"));
    Schrift();
    if (!einzeilig)
        drucker_.print(crlf);
    DruckZeichenZeile(QStringLiteral("="));
    if (!einzeilig)
        drucker_.print(crlf);
    drucker_.print(MitAbstand(zeile));
    DruckZeichenZeile(QStringLiteral("="));
    if (!einzeilig)
        drucker_.print(crlf);
    DruckKopfFuss(QStringLiteral("fuss"));
}
