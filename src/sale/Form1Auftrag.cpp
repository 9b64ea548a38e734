#include "sale/Form1.h"

#include "register/Zahlen.h"
#include "sale/Auftragszeile.h"
#include "sale/Summen.h"
#include "ui/Dialogs.h"
#include "ui/SystemServices.h"
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <memory>

namespace {
const QString nichtMoeglich = QStringLiteral("Kassiervorgang nicht möglich");
}

bool Form1::KeineArtikel() const {
    return std::all_of(daten_.Produkte.begin(), daten_.Produkte.end(),
                       [](const QString& name) { return name.isEmpty(); });
}

bool Form1::BonSofort() const {
    return daten_.Druckerunterstuetzung && daten_.BonProArtikel && daten_.BonSofort;
}

bool Form1::SummeImBereich(const std::array<int16_t, ZentralModul::ArtikelAnzahl>& anzahl) {
    if (SummenBerechnen(daten_, anzahl, auftrag_.Steuer).imBereich())
        return true;
    services_.dialogs.message(
        QStringLiteral("Die Summe dieses Kunden würde den größten möglichen Betrag "
                       "überschreiten. Die Eingabe wurde nicht übernommen."),
        MsgIcon::Exclamation, nichtMoeglich);
    return false;
}

void Form1::cmdArtikel_Click(int k) {
    Dialogs& dialogs = services_.dialogs;
    if (KeineArtikel()) {
        dialogs.message(QStringLiteral("No items defined."), MsgIcon::Exclamation);
        return;
    }
    const auto unbeschriftet = std::count_if(cmdArtikel.begin(), cmdArtikel.end(),
                                             [](QPushButton* b) { return b->text().isEmpty(); });
    if (unbeschriftet >= 35) {
        dialogs.message(QStringLiteral("Bitte Einstellungen aufrufen und mit \"Übernehmen\" "
                                       "verlassen, damit die Buttons beschriftet werden."),
                        MsgIcon::Exclamation);
        return;
    }
    const QString& name = daten_.Produkte[k];
    if (name.isEmpty()) {
        services_.system.beep();
        dialogs.message(
            QStringLiteral("Unter Einstellungen wurde für diese Taste kein Artikel eingegeben."),
            MsgIcon::Exclamation, QStringLiteral("Kein Artikel eingegeben"));
        return;
    }
    if (auftrag_.Anzahl[k] >= 999) {
        dialogs.message(
            QStringLiteral("Öfter als 999x lässt sich ein Produkt pro Kunde nicht verkaufen."),
            MsgIcon::Exclamation, nichtMoeglich);
        return;
    }
    auto anzahl = auftrag_.Anzahl;
    ++anzahl[k];
    if (!SummeImBereich(anzahl))
        return;

    txtBedienung->setText(daten_.Bedienungen[auftrag_.AktuelleBedienung]);
    ModusVerkauf();
    const int neu = ++auftrag_.Anzahl[k];
    if (neu > 1) {
        for (int zeile = 0; zeile < lstEingabe->count(); ++zeile) {
            if (ArtikelnameDerZeile(lstEingabe->item(zeile)->text()) == name) {
                delete lstEingabe->takeItem(zeile);
                break;
            }
        }
    }
    lstEingabe->insertItem(0, Listenzeile(neu, name, daten_.Preise[k]));
    SummeAnzeigen();
    auftrag_.VerkaufBedienung = auftrag_.AktuelleBedienung;
    txtArtikel->setText(Artikelzeile(neu, name, daten_.Preise[k]));
    if (BonSofort())
        BonsDrucken([this, k] { DruckBonArtikel(static_cast<int16_t>(k)); });
}

void Form1::lstEingabe_DblClick() {
    const auto auswahl = lstEingabe->selectedItems();
    if (!auswahl.isEmpty())
        AnzahlAendern(lstEingabe->row(auswahl.first()));
}

void Form1::cmdMal_Click() {
    if (!cmdMal->isEnabled())
        return;
    if (KeineArtikel()) {
        services_.dialogs.message(QStringLiteral("Unter Einstellungen wurden noch keine Artikel "
                                                 "eingegeben oder alle Preise sind 0."),
                                  MsgIcon::Exclamation, nichtMoeglich);
        return;
    }
    if (lstEingabe->count() == 0)
        return;
    lstEingabe->setCurrentRow(0);
    AnzahlAendern(0);
}

void Form1::AnzahlAendern(int zeile) {
    const QString name = ArtikelnameDerZeile(lstEingabe->item(zeile)->text());
    const auto gefunden = std::find(daten_.Produkte.begin(), daten_.Produkte.end(), name);
    const int n = gefunden == daten_.Produkte.end() ? 0 : int(gefunden - daten_.Produkte.begin());
    std::unique_ptr<QListWidgetItem> alteZeile(lstEingabe->takeItem(zeile));

    const int16_t neu = AnzahlErfragen(n);
    auto anzahl = auftrag_.Anzahl;
    anzahl[n] = neu;
    if (!SummeImBereich(anzahl)) {
        lstEingabe->insertItem(zeile, alteZeile.release());
        return;
    }
    const int16_t alt = auftrag_.Anzahl[n];
    auftrag_.Anzahl[n] = neu;
    const QString& produkt = daten_.Produkte[n];
    if (neu == 0) {
        services_.dialogs.message(QLatin1Char('"') + produkt +
                                      QStringLiteral("\" wurde storniert."),
                                  MsgIcon::Information, QStringLiteral("Artikel stornieren"));
    } else {
        lstEingabe->insertItem(0, Listenzeile(neu, produkt, daten_.Preise[n]));
        txtArtikel->setText(Artikelzeile(neu, produkt, daten_.Preise[n]));
    }
    SummeAnzeigen();
    if (BonSofort() && neu > alt)
        BonsDrucken([this, n, mehr = neu - alt] {
            for (int i = 0; i < mehr; ++i)
                DruckBonArtikel(static_cast<int16_t>(n));
        });
}

int16_t Form1::AnzahlErfragen(int slot) {
    // The question cannot be left without a valid answer; 0 removes the item.
    for (;;) {
        const QString antwort = services_.dialogs.inputBox(
            QStringLiteral("Anzahl für ") + daten_.Produkte[slot] + QStringLiteral(" eingeben:"),
            QStringLiteral("Anzahl ändern"), QString::number(auftrag_.Anzahl[slot]), false);
        const auto zahl = AlsZahl(antwort);
        if (!zahl || antwort.size() > 3)
            continue;
        if (*zahl < 0) {
            services_.dialogs.message(QStringLiteral("Negative Anzahl unzulässig."),
                                      MsgIcon::Exclamation,
                                      QStringLiteral("Anzahl ändern / Artikel stornieren"));
            continue;
        }
        // Three characters can still name a larger number ("1e5"); that is no quantity.
        const int64_t anzahl = GanzeZahl(*zahl);
        if (anzahl <= 999)
            return static_cast<int16_t>(anzahl);
    }
}
