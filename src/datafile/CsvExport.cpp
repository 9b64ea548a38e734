#include "datafile/CsvExport.h"

#include "datafile/Dateizugriff.h"
#include "datafile/Windows1252.h"
#include "register/Text.h"
#include "ui/DialogComponent.h"
#include "ui/Dialogs.h"
#include "ui/PlatformError.h"
#include <QStringList>

namespace {
// The file could not be created or written.
constexpr int DateiFehler = 75;

// Asks for the path, then writes an empty line, one line per record and CR LF after each.
void Exportieren(DialogComponent& dialog, Dialogs& dialogs, const QStringList& datensaetze) {
    try {
        dialog.title = QStringLiteral("CSV-Datei \"Anzahl verkaufter Artikel\" speichern");
        dialog.cancelError = true;
        dialog.filter = QStringLiteral("CSV-Dateien (*.csv)|*.csv|Textdateien (*.txt)|*.txt|"
                                       "Alle Dateien (*.*)|*.*|");
        dialog.filterIndex = 1;
        dialog.showSave();
        const QString pfad = dialog.fileName;
        QString text = QStringLiteral("\r\n");
        for (const QString& datensatz : datensaetze)
            text += datensatz + QStringLiteral("\r\n");
        // Written in one step, so a failed export leaves no file behind.
        if (const auto grund = DateiErsetzen(pfad, AlsWindows1252(text)))
            throw PlatformError(DateiFehler, QStringLiteral("%1: %2").arg(pfad, *grund));
    } catch (const PlatformError& fehler) {
        if (fehler.number != FehlerNummer::NichtAnzeigen)
            dialogs.showError(fehler.number, fehler.description);
    }
}
} // namespace

void CSVAnzahlVerkauft(const ZentralModul& daten, DialogComponent& dialog, Dialogs& dialogs) {
    QStringList datensaetze;
    for (int k = 0; k < ZentralModul::ArtikelAnzahl; ++k)
        datensaetze << QStringLiteral("%1;%2;%3")
                           .arg(OhneRandblanks(daten.Produkte[k]), QString::number(daten.Preise[k]),
                                QString::number(daten.ProdukteVerkauft[k]));
    Exportieren(dialog, dialogs, datensaetze);
}

void CSVUmsatzKassierer(const ZentralModul& daten, DialogComponent& dialog, Dialogs& dialogs) {
    QStringList datensaetze;
    for (int k = 1; k <= ZentralModul::BedienungenAnzahl; ++k)
        datensaetze << QStringLiteral("%1;%2").arg(OhneRandblanks(daten.Bedienungen[k]),
                                                   QString::number(daten.BedienungenUmsatz[k]));
    Exportieren(dialog, dialogs, datensaetze);
}
