#include "sale/Form1.h"

#include "register/Betrag.h"
#include "register/Zahlen.h"
#include "sale/Summen.h"
#include "ui/Dialogs.h"
#include "ui/PlatformError.h"
#include "ui/SystemServices.h"
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <cmath>
#include <limits>

namespace {
const QString rueckgeldTitel = QStringLiteral("Rückgeld berechnen");
const QString neuerKunde = QStringLiteral("NeuerKunde");
} // namespace

void Form1::SummeAnzeigen() {
    // Every change of the order was checked to keep both amounts in range.
    const Summen summen = SummenBerechnen(daten_, auftrag_.Anzahl, auftrag_.Steuer);
    auftrag_.Summe = Begrenzt<int32_t>(summen.Summe);
    if (summen.SteuerBerechnet) {
        lbltax1->setVisible(true);
        lblTax->setVisible(true);
        auftrag_.Steuer = Begrenzt<int32_t>(summen.Steuer);
        lblTax->setText(Waehrungstext(auftrag_.Steuer));
    }
    txtSumme->setText(Waehrungstext(auftrag_.Summe));
}

void Form1::cmdRueckgeld_Click() {
    txtBedienung->setFocus();
    if (auftrag_.Summe == 0)
        return;
    const QString antwort =
        services_.dialogs.inputBox(QStringLiteral("GEGEBEN (Betrag vom Kunden in Cent):"),
                                   rueckgeldTitel, QString::number(auftrag_.Summe), false);
    const auto gegeben = AlsZahl(antwort);
    if (antwort.isEmpty() || antwort.size() >= 7 || !gegeben)
        return;
    if (auftrag_.Summe > std::floor(*gegeben)) {
        services_.system.beep();
        services_.dialogs.message(QStringLiteral("Eingegebener Betrag kleiner als Summe!"),
                                  MsgIcon::Exclamation, rueckgeldTitel);
        return;
    }
    const double rueckgeld = *gegeben - auftrag_.Summe;
    if (!StatistikImBereich())
        return;

    if (daten_.Druckerunterstuetzung) {
        if (daten_.BonProKunde) {
            BonsDrucken([this] { DruckBonKunde(); });
        } else if (daten_.BonProArtikel && !daten_.BonSofort) {
            BonsDrucken([this] {
                for (int16_t slot = 0; slot < ZentralModul::ArtikelAnzahl; ++slot)
                    for (int i = 0; i < auftrag_.Anzahl[slot]; ++i)
                        DruckBonArtikel(slot);
            });
        }
    }
    VerkaufAbschliessen();
    lblSumme->setText(QStringLiteral("Rückgeld:"));
    txtSumme->setText(Waehrungstext(rueckgeld));
    lblTax->setText(Waehrungstext(0));
}

bool Form1::StatistikImBereich() {
    constexpr int64_t max = std::numeric_limits<int32_t>::max();
    constexpr int64_t min = std::numeric_limits<int32_t>::min();
    const int64_t umsatz =
        int64_t(daten_.BedienungenUmsatz[auftrag_.VerkaufBedienung]) + auftrag_.Summe;
    bool imBereich = umsatz >= min && umsatz <= max;
    for (int k = 0; k < ZentralModul::ArtikelAnzahl; ++k)
        imBereich = imBereich && int64_t(daten_.ProdukteVerkauft[k]) + auftrag_.Anzahl[k] <= max;
    if (!imBereich)
        services_.dialogs.message(
            QStringLiteral("Der Verkauf kann nicht gebucht werden: die Statistik würde ihren "
                           "größten möglichen Wert überschreiten.\r\nBitte die Berichte drucken "
                           "oder exportieren und die Statistik unter Einstellungen "
                           "zurücksetzen. Der Kunde bleibt offen."),
            MsgIcon::Exclamation, rueckgeldTitel);
    return imBereich;
}

void Form1::VerkaufAbschliessen() {
    if (auftrag_.leer())
        return;
    ModusLeerlauf();
    daten_.BedienungenUmsatz[auftrag_.VerkaufBedienung] += auftrag_.Summe;
    for (int k = 0; k < ZentralModul::ArtikelAnzahl; ++k)
        daten_.ProdukteVerkauft[k] += auftrag_.Anzahl[k];
    AuftragLeeren();
    auftrag_.Steuer = 0;
    DatenSpeichern();
}

void Form1::cmdVerkaufAbbrechen_Click() {
    if (!services_.dialogs.askYesNo(
            QStringLiteral("Wollen Sie wirklich alle Artikel des aktuellen Kunden stornieren?"),
            MsgIcon::Exclamation, QStringLiteral("Verkauf abbrechen")))
        return;
    AuftragLeeren();
    ModusLeerlauf();
    txtBedienung->setFocus();
}

void Form1::AuftragLeeren() {
    auftrag_.Anzahl.fill(0);
    lstEingabe->clear();
    txtArtikel->clear();
    auftrag_.Summe = 0;
    txtSumme->setText(neuerKunde);
}

void Form1::BonsDrucken(const std::function<void()>& drucken) {
    // A failing printer stops the vouchers of this event but never the sale itself.
    try {
        drucken();
    } catch (const PlatformError& fehler) {
        services_.dialogs.message(
            QStringLiteral("Der Bon konnte nicht gedruckt werden; der Verkauf bleibt gültig."
                           "\r\nFehler %1: %2")
                .arg(QString::number(fehler.number), fehler.description),
            MsgIcon::Critical);
    }
}

void Form1::DruckBonKunde() {
    bondruck_.DruckBonKunde();
}

void Form1::DruckBonArtikel(int16_t slot) {
    bondruck_.DruckBonArtikel(slot);
}
