#include "datafile/Datendatei.h"

#include "datafile/Dateizugriff.h"
#include "datafile/Datenschluessel.h"
#include "datafile/IniAendern.h"
#include "datafile/IniDatei.h"
#include "register/Zahlen.h"
#include "ui/Dialogs.h"
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <cstdint>

namespace {
using namespace Datenschluessel;

const QString Standardschrift = QStringLiteral("FontA12");
const QStringList Steuerarten = {QStringLiteral("No"), QStringLiteral("VAT"),
                                 QStringLiteral("SALES")};
constexpr int SteuerartPlatz = 255;

QString Flagtext(bool flag) {
    return flag ? QStringLiteral("1") : QStringLiteral("0");
}

// The rate as the operator sees it in the settings window, in the regional number format.
QString Satztext(double prozent) {
    if (!(prozent > 0))
        return QStringLiteral("0");
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(prozent, 'f', QLocale::FloatingPointShortest);
}

void Eintragen(const ZentralModul& d, IniDatei& ini) {
    for (int k = 1; k <= ZentralModul::BedienungenAnzahl; ++k) {
        ini.schreiben(Bedienungen, Slot(k), d.Bedienungen[k]);
        ini.schreiben(BedienungenUmsatz, Slot(k), QString::number(d.BedienungenUmsatz[k]));
    }
    for (int k = 0; k < ZentralModul::ArtikelAnzahl; ++k) {
        ini.schreiben(Produkte, Slot(k), d.Produkte[k]);
        ini.schreiben(ProdukteVerkauft, Slot(k), QString::number(d.ProdukteVerkauft[k]));
    }
    for (int k = 0; k < ZentralModul::ArtikelAnzahl; ++k)
        ini.schreiben(Preise, Slot(k), QString::number(d.Preise[k]));
    for (int k = 0; k < ZentralModul::ArtikelAnzahl; ++k)
        ini.schreiben(Farbe, Slot(k), d.Farbe[k]);

    const auto drucker = [&ini](const char* key, const QString& wert) {
        ini.schreiben(Drucker, QString::fromLatin1(key), wert);
    };
    drucker("unterstuetzung:", Flagtext(d.Druckerunterstuetzung));
    drucker("ezeilenabstand:", Flagtext(d.Einzeilenabstand));
    drucker("bonnr:", QString::number(d.BonNr));
    drucker("ZeichenZeile:", QString::number(d.ZeichenZeile));
    // Unset fonts leave whatever the file holds.
    if (!d.Schriftart.isEmpty())
        drucker("schriftart:", d.Schriftart);
    if (d.Schriftgroesse != 0)
        drucker("schriftgroesse:", QString::number(d.Schriftgroesse));
    if (!d.SchriftartKopf.isEmpty())
        drucker("schriftartkopf:", d.SchriftartKopf);
    if (d.SchriftgroesseKopf != 0)
        drucker("schriftgroessekopf:", QString::number(d.SchriftgroesseKopf));
    for (int k = 0; k < int(d.Kopf.size()); ++k)
        ini.schreiben(Drucker, QStringLiteral("kopf%1:").arg(k), d.Kopf[k]);
    for (int k = 0; k < int(d.Fuss.size()); ++k)
        ini.schreiben(Drucker, QStringLiteral("fuss%1:").arg(k), d.Fuss[k]);
    if (d.BonProKunde)
        drucker("Bon:", QStringLiteral("kunde"));
    else if (d.BonProArtikel)
        drucker("Bon:", QStringLiteral("artikel"));
    drucker("BonSofort:", d.BonSofort ? QStringLiteral("sofort") : QStringLiteral("ende"));
    if (Steuerarten.contains(d.Mehrberechnung))
        drucker("Mehrberechnung:", d.Mehrberechnung);
    drucker("Mehrwertsteuer:", Flagtext(d.MwStDrucken));
    drucker("MehrProzent:", Satztext(d.MehrProzent));
    drucker("Datum:", Flagtext(d.DatumDrucken));
    drucker("Bedienung:", Flagtext(d.BedienungDrucken));
}

// The reading rules for the kinds of values the file holds.
class Leser {
public:
    explicit Leser(const IniDatei& ini) : ini_(ini) {}

    QString text(const QString& abschnitt, const QString& key, int platz = IniDatei::Platz) const {
        return ini_.lesen(abschnitt, key, platz);
    }
    // Counts and prices: 0 for a value that is absent or not a number (a price the file lacks
    // thus costs nothing), clamped to the field's range.
    int32_t ganzeZahl(const QString& abschnitt, const QString& key) const {
        const auto zahl = AlsZahl(text(abschnitt, key));
        return zahl ? Begrenzt<int32_t>(GanzeZahl(*zahl)) : 0;
    }
    bool flag(const QString& key) const { return AlsZahl(text(Drucker, key)) == 1.0; }
    // A 16-bit setting keeps its value unless the file holds a number.
    void kurzeZahl(const QString& key, int16_t& feld, int16_t kleinste = INT16_MIN) const {
        if (const auto zahl = AlsZahl(text(Drucker, key)))
            feld = std::max(kleinste, Begrenzt<int16_t>(GanzeZahl(*zahl)));
    }

private:
    const IniDatei& ini_;
};

void Auslesen(const Leser& l, ZentralModul& d) {
    for (int k = 1; k <= ZentralModul::BedienungenAnzahl; ++k) {
        d.Bedienungen[k] = l.text(Bedienungen, Slot(k));
        d.BedienungenUmsatz[k] = l.ganzeZahl(BedienungenUmsatz, Slot(k));
    }
    for (int k = 0; k < ZentralModul::ArtikelAnzahl; ++k) {
        d.Produkte[k] = l.text(Produkte, Slot(k));
        d.ProdukteVerkauft[k] = l.ganzeZahl(ProdukteVerkauft, Slot(k));
    }
    for (int k = 0; k < ZentralModul::ArtikelAnzahl; ++k)
        d.Preise[k] = l.ganzeZahl(Preise, Slot(k));
    for (int k = 0; k < ZentralModul::ArtikelAnzahl; ++k)
        d.Farbe[k] = l.text(Farbe, Slot(k));

    d.Druckerunterstuetzung = l.flag(QStringLiteral("unterstuetzung:"));
    d.Einzeilenabstand = l.flag(QStringLiteral("ezeilenabstand:"));
    for (int k = 0; k < int(d.Kopf.size()); ++k)
        d.Kopf[k] = l.text(Drucker, QStringLiteral("kopf%1:").arg(k));
    for (int k = 0; k < int(d.Fuss.size()); ++k)
        d.Fuss[k] = l.text(Drucker, QStringLiteral("fuss%1:").arg(k));

    const QString steuerart = l.text(Drucker, QStringLiteral("Mehrberechnung:"), SteuerartPlatz);
    for (const QString& art : Steuerarten)
        if (steuerart.compare(art, Qt::CaseInsensitive) == 0) {
            d.Mehrberechnung = art;
            break;
        }
    d.MwStDrucken = l.flag(QStringLiteral("mehrwertsteuer:"));
    d.MehrProzent = AlsZahl(l.text(Drucker, QStringLiteral("mehrprozent:"))).value_or(0);
    d.DatumDrucken = l.flag(QStringLiteral("datum:"));
    d.BedienungDrucken = l.flag(QStringLiteral("bedienung:"));

    const QString bon = l.text(Drucker, QStringLiteral("Bon:"));
    d.BonProKunde = bon == u"kunde";
    d.BonProArtikel = bon == u"artikel";
    d.BonSofort = l.text(Drucker, QStringLiteral("BonSofort:")) == u"sofort";

    // A receipt number is never negative.
    l.kurzeZahl(QStringLiteral("bonnr:"), d.BonNr, 0);
    l.kurzeZahl(QStringLiteral("ZeichenZeile:"), d.ZeichenZeile);
    d.Schriftart = l.text(Drucker, QStringLiteral("schriftart:"));
    if (d.Schriftart.isEmpty())
        d.Schriftart = Standardschrift;
    l.kurzeZahl(QStringLiteral("schriftgroesse:"), d.Schriftgroesse);
    d.SchriftartKopf = l.text(Drucker, QStringLiteral("schriftartkopf:"));
    if (d.SchriftartKopf.isEmpty())
        d.SchriftartKopf = Standardschrift;
    l.kurzeZahl(QStringLiteral("schriftgroessekopf:"), d.SchriftgroesseKopf);
}
} // namespace

bool DatenSpeichern(const ZentralModul& daten, Dialogs& dialogs, const QString& pfad) {
    const bool ohneArtikel = std::all_of(daten.Produkte.begin(), daten.Produkte.end(),
                                         [](const QString& name) { return name.isEmpty(); });
    if (ohneArtikel) {
        dialogs.message(QStringLiteral("No items entered."), MsgIcon::Exclamation,
                        QStringLiteral("Speichern nicht möglich"));
        return false;
    }
    const auto fehler = IniAendern(pfad, [&daten](IniDatei& ini) { Eintragen(daten, ini); });
    if (fehler) {
        dialogs.message(Schreibfehlertext(pfad, *fehler), MsgIcon::Critical,
                        QStringLiteral("Speichern nicht möglich"));
        return false;
    }
    return true;
}

bool DatenLaden(ZentralModul& daten, Dialogs& dialogs, const QString& pfad) {
    const QString titel = QStringLiteral("Öffnen nicht möglich");
    if (!QFileInfo(pfad).isFile()) {
        dialogs.message(QStringLiteral("Keine Daten vorhanden.\r\n"
                                       "Bitte unter \"Einstellungen\" Daten eingeben und "
                                       "speichern."),
                        MsgIcon::Information, titel);
        return false;
    }
    const Dateiinhalt inhalt = DateiLesen(pfad);
    if (!inhalt.gelesen()) {
        dialogs.message(QStringLiteral("Die Datei \"%1\" konnte nicht gelesen werden.\r\n"
                                       "Grund: %2")
                            .arg(pfad, inhalt.fehler),
                        MsgIcon::Critical, titel);
        return false;
    }
    const IniDatei ini(inhalt.bytes);
    Auslesen(Leser(ini), daten);
    return true;
}
