#include "printing/Bondruck.h"

// Placeholder until the voucher layout lands.
Bondruck::Bondruck(ZentralModul& daten, const Auftrag& auftrag, PrinterSurface& drucker)
    : daten_(daten), auftrag_(auftrag), drucker_(drucker) {}

void Bondruck::DruckKopfFuss(const QString&) {}
void Bondruck::DruckZeichenZeile(const QString&) {}
void Bondruck::DruckSumme() {}
void Bondruck::DruckBonKunde() {}
void Bondruck::DruckBonArtikel(int16_t) {}
