#pragma once

#include "register/ZentralModul.h"
#include "sale/Hauptfenster.h"

class Dialogs;
class Passwortschutz;
class TabArtikel;
class TabBedienungen;
class TabBondrucker;
class TabKategorien;
class TabKopfFuss;
class TabPasswort;
class TabSteuer;

// The tabs of the settings window whose entries are applied.
struct Reiter {
    TabArtikel& artikel;
    TabBedienungen& bedienungen;
    TabPasswort& passwort;
    TabBondrucker& bondrucker;
    TabKopfFuss& kopfFuss;
    TabKategorien& kategorien;
    TabSteuer& steuer;
};

// "&Apply and Close" without the closing: checks the catalogue and the cashiers, writes every
// entry into the register data, labels and colours the main window's buttons and stores the
// password. A failed check shows its warning and stops at once, leaving what earlier steps did
// in place.
class Uebernahme {
public:
    Uebernahme(const Reiter& reiter, ZentralModul& daten, const Hauptfenster& hauptfenster,
               Dialogs& dialogs, Passwortschutz& passwortschutz);

    // False when a check failed.
    bool Ausfuehren();

private:
    bool PreisePruefen();
    bool ArtikelUebernehmen();
    bool BedienungenUebernehmen();
    void PasswortSpeichern();

    const Reiter& reiter_;
    ZentralModul& daten_;
    const Hauptfenster& hauptfenster_;
    Dialogs& dialogs_;
    Passwortschutz& passwortschutz_;
};
