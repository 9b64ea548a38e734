#include "printing/widgets/QtPrinterDialog.h"

// Placeholder until the printer dialog lands.
std::optional<PrinterChoice> ZeigeDruckerDialog(const PrinterRequest&, QWidget*) {
    return std::nullopt;
}
