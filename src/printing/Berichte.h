#pragma once

#include "register/ZentralModul.h"

class Dialogs;
class DialogComponent;
class PrinterSurface;

// The statistics reports of the settings window: on A4 pages and on the voucher printer.
// They read the register data and change nothing.
class Berichte {
public:
    Berichte(const ZentralModul& daten, PrinterSurface& drucker, DialogComponent& dialog,
             Dialogs& dialogs);

    void UmsatzKassiererA4();  // "Sales by Employee (Letter)"
    void AnzahlVerkauftA4();   // "Qty sold (Letter)"
    void UmsatzKassiererBon(); // "Sales by Employee (Voucher)"
    void AnzahlVerkauftBon();  // "Qty sold (Voucher)"

private:
    const ZentralModul& daten_;
    PrinterSurface& drucker_;
    DialogComponent& dialog_;
    Dialogs& dialogs_;
};
