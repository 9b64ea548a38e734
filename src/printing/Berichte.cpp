#include "printing/Berichte.h"

// Placeholder until the reports land.
Berichte::Berichte(const ZentralModul& daten, PrinterSurface& drucker, DialogComponent& dialog,
                   Dialogs& dialogs)
    : daten_(daten), drucker_(drucker), dialog_(dialog), dialogs_(dialogs) {}

void Berichte::UmsatzKassiererA4() {}
void Berichte::AnzahlVerkauftA4() {}
void Berichte::UmsatzKassiererBon() {}
void Berichte::AnzahlVerkauftBon() {}
