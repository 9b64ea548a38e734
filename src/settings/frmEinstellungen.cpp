#include "settings/frmEinstellungen.h"

// Placeholder until the settings window lands.
frmEinstellungen::frmEinstellungen(ZentralModul&, Services&, const Hauptfenster&, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Settings"));
}
