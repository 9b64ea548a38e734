#include "settings/Uebernahme.h"

#include "register/Text.h"
#include "register/Zahlen.h"
#include "settings/Passwortschutz.h"
#include "settings/TabArtikel.h"
#include "settings/TabBedienungen.h"
#include "settings/TabBondrucker.h"
#include "settings/TabKategorien.h"
#include "settings/TabKopfFuss.h"
#include "settings/TabPasswort.h"
#include "settings/TabSteuer.h"
#include "ui/Dialogs.h"
#include "ui/widgets/Farbe.h"
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <limits>
#include <optional>

namespace {
const QString TitelProdukte = QStringLiteral("Produkte übernehmen");
const QString VerboteneZeichen = QStringLiteral(" ;,[]:=");

// A price box text as cents: it must read as a number, hold no comma and fit the price range.
std::optional<int32_t> Preis(const QString& text) {
    if (text.contains(QLatin1Char(',')))
        return std::nullopt;
    const auto zahl = AlsZahl(text);
    if (!zahl)
        return std::nullopt;
    const int64_t cents = GanzeZahl(*zahl);
    if (cents < std::numeric_limits<int32_t>::min() || cents > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(cents);
}

bool HatVerboteneZeichen(const QString& name) {
    for (QChar zeichen : VerboteneZeichen)
        if (name.contains(zeichen))
            return true;
    return false;
}

// Whether a box of `boxen` from index `erster` on, other than `eigener`, holds the text of
// box `eigener` ignoring case.
template <typename Boxen> bool Doppelt(const Boxen& boxen, int erster, int eigener) {
    const QString name = boxen[eigener]->text().toLower();
    for (int k = erster; k < int(boxen.size()); ++k)
        if (k != eigener && boxen[k]->text().toLower() == name)
            return true;
    return false;
}
} // namespace

Uebernahme::Uebernahme(const Reiter& reiter, ZentralModul& daten, const Hauptfenster& hauptfenster,
                       Dialogs& dialogs, Passwortschutz& passwortschutz)
    : reiter_(reiter), daten_(daten), hauptfenster_(hauptfenster), dialogs_(dialogs),
      passwortschutz_(passwortschutz) {}

bool Uebernahme::Ausfuehren() {
    if (!reiter_.artikel.PreiseAngezeigt())
        reiter_.artikel.PreiseOderAnzahl();
    if (!PreisePruefen() || !ArtikelUebernehmen() || !BedienungenUebernehmen())
        return false;
    reiter_.bondrucker.Uebernehmen(daten_);
    reiter_.kopfFuss.Uebernehmen(daten_);
    reiter_.steuer.Uebernehmen(daten_);
    PasswortSpeichern();
    return true;
}

bool Uebernahme::PreisePruefen() {
    for (int k = 0; k < ZentralModul::ArtikelAnzahl; ++k) {
        QLineEdit* preis = reiter_.artikel.txtPreis[k];
        if (preis->text().isEmpty())
            preis->setText(QStringLiteral("0"));
        if (Preis(preis->text()))
            continue;
        dialogs_.message(QStringLiteral("Für Preise müssen ganze Zahlen in Cent eingegeben werden. "
                                        "Keine Sonderzeichen oder Buchstaben beim Preis! ") +
                             QStringLiteral("Fehler bei: ") +
                             reiter_.artikel.txtProdukt[k]->text() +
                             QStringLiteral(" / ungültiger Preis: ") + QStringLiteral("'") +
                             preis->text() + QStringLiteral("'"),
                         MsgIcon::Exclamation, QStringLiteral("Preis ungültig"));
        return false;
    }
    return true;
}

bool Uebernahme::ArtikelUebernehmen() {
    const auto& namen = reiter_.artikel.txtProdukt;
    for (int j = 0; j < ZentralModul::ArtikelAnzahl; ++j) {
        const QString name = OhneRandblanks(namen[j]->text());
        namen[j]->setText(name);
        if (HatVerboteneZeichen(name)) {
            dialogs_.message(
                QStringLiteral("Die folgenden Sonderzeichen sind im Produktnamen nicht erlaubt: ") +
                    QStringLiteral("\r\n") + QStringLiteral("Leerzeichen \" \", , ; [ ] : =") +
                    QStringLiteral("\r\n") + QStringLiteral("Fehler bei: '") + name +
                    QStringLiteral("'"),
                MsgIcon::Exclamation, TitelProdukte);
            return false;
        }
        if (!name.isEmpty() && Doppelt(namen, 0, j)) {
            dialogs_.message(
                QStringLiteral(
                    "Produktnamen müssen eindeutig sein. Ein Name wurde doppelt vergeben: ") +
                    name,
                MsgIcon::Exclamation, TitelProdukte);
            return false;
        }
        const int32_t farbe = ButtonFarbe(reiter_.kategorien.cmdArtikelFarbe[j]);
        if (QPushButton* knopf = hauptfenster_.cmdArtikel[j]) {
            knopf->setText(ArtikelTaste(j) + QStringLiteral(": ") + name);
            SetzeButtonFarbe(knopf, farbe);
        }
        daten_.Produkte[j] = name;
        daten_.Preise[j] = *Preis(reiter_.artikel.txtPreis[j]->text());
        daten_.Farbe[j] = QString::number(farbe);
    }
    return true;
}

bool Uebernahme::BedienungenUebernehmen() {
    const auto& namen = reiter_.bedienungen.txtBedienungen;
    for (int i = 1; i <= ZentralModul::BedienungenAnzahl; ++i) {
        const QString name = namen[i]->text();
        if (!name.isEmpty() && Doppelt(namen, 1, i)) {
            dialogs_.message(QStringLiteral("Die Namen der Kassierer müssen eindeutig sein. Ein "
                                            "Name wurde doppelt vergeben: ") +
                                 name,
                             MsgIcon::Exclamation, TitelProdukte);
            return false;
        }
        daten_.Bedienungen[i] = name;
        if (QPushButton* knopf = hauptfenster_.cmdBedienung[i])
            knopf->setText(QStringLiteral("F%1: ").arg(i + 1) + name);
    }
    return true;
}

// Empty boxes keep the stored password, so applying other settings never clears it; two equal
// texts replace it. The switch follows the check box either way.
void Uebernahme::PasswortSpeichern() {
    const TabPasswort& tab = reiter_.passwort;
    if (tab.txtPasswortWiederholung->text() != tab.txtPasswort->text()) {
        dialogs_.message(QStringLiteral("Please enter the same password twice."),
                         MsgIcon::Exclamation, QStringLiteral("Passwortschutz"));
        return;
    }
    passwortschutz_.Speichern(tab.txtPasswort->text(), tab.chkPasswort->isChecked());
}
