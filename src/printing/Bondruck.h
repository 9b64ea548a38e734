#pragma once

#include "register/Auftrag.h"
#include "register/ZentralModul.h"
#include <QString>

class PrinterSurface;

// The customer vouchers: the blocks they are built from and the two kinds of voucher.
// Printer failures pass to the caller as PlatformError.
class Bondruck {
public:
    Bondruck(ZentralModul& daten, const Auftrag& auftrag, PrinterSurface& drucker);

    void DruckKopfFuss(const QString& block); // "kopf" or "fuss"
    void DruckZeichenZeile(const QString& zeichen);
    void DruckSumme();

    void DruckBonKunde();
    void DruckBonArtikel(int16_t slot);

private:
    ZentralModul& daten_;
    const Auftrag& auftrag_;
    PrinterSurface& drucker_;
};
