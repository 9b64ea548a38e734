#pragma once

#include "ui/Dialogs.h"
#include <optional>

class QWidget;

// The system's printer dialog; the chosen printer and copies, or nothing when cancelled.
std::optional<PrinterChoice> ZeigeDruckerDialog(const PrinterRequest& anfrage, QWidget* parent);
