#pragma once

#include "register/Auftrag.h"
#include "register/ZentralModul.h"
#include <QDateTime>
#include <QString>
#include <functional>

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

    // The date and time the footer prints; replaceable so the line can be checked.
    std::function<QDateTime()> uhr = &QDateTime::currentDateTime;

private:
    void KopfSchrift();
    void Schrift();
    // A voucher line; in double spacing an empty line follows it.
    QString MitAbstand(const QString& text) const;
    void DruckKopf();
    void DruckFuss();

    ZentralModul& daten_;
    const Auftrag& auftrag_;
    PrinterSurface& drucker_;
};
