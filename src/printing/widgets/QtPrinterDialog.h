#pragma once

#include "ui/Dialogs.h"
#include <optional>

class QPrintDialog;
class QPrinter;
class QWidget;

// The system's printer dialog; the chosen printer and copies, or nothing when cancelled.
// Without an installed printer it offers the PDF output, which comes back as an empty
// printer name.
std::optional<PrinterChoice> ZeigeDruckerDialog(const PrinterRequest& anfrage, QWidget* parent);

// The two halves of ZeigeDruckerDialog around showing the dialog.
void RichteDruckerDialogEin(QPrintDialog& dialog, const PrinterRequest& anfrage);
PrinterChoice DruckerAuswahl(const QPrinter& drucker);
