#include "datafile/StatistikReset.h"

#include "datafile/Datenschluessel.h"
#include "datafile/IniAendern.h"
#include "register/ZentralModul.h"
#include "ui/Dialogs.h"
#include "ui/SystemServices.h"

void StatistikZuruecksetzen(Dialogs& dialogs, SystemServices& system, const QString& pfad) {
    const QString titel = QStringLiteral("Statistik zurücksetzen");
    system.beep();
    const bool ja = dialogs.askYesNo(
        QStringLiteral("Wollen Sie die Statistik wirklich löschen?\r\n"
                       "Diese Änderung lässt sich nicht rückgängig machen! Die "
                       "Artikelbezeichnungen und Preise bleiben erhalten.\r\n"
                       "\r\n"
                       "Das Programm wird automatisch beendet, wenn Sie auf 'Ja' klicken, damit "
                       "es neu initialisiert werden kann. Bitte danach neu aufrufen!"),
        MsgIcon::Question, titel);
    if (!ja)
        return;
    const auto fehler = IniAendern(pfad, [](IniDatei& ini) {
        const QString null = QStringLiteral("0");
        for (int k = 1; k <= ZentralModul::BedienungenAnzahl; ++k)
            ini.schreiben(Datenschluessel::BedienungenUmsatz, Datenschluessel::Slot(k), null);
        for (int k = 0; k < ZentralModul::ArtikelAnzahl; ++k)
            ini.schreiben(Datenschluessel::ProdukteVerkauft, Datenschluessel::Slot(k), null);
    });
    // Ending the program is only right once the zeros are safely on disk; otherwise the
    // operator must learn that the statistics are still there.
    if (fehler) {
        dialogs.message(Schreibfehlertext(pfad, *fehler), MsgIcon::Critical, titel);
        return;
    }
    system.terminate();
}
