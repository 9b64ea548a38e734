#include "settings/TabBedienungen.h"

#include "settings/Bauteile.h"
#include <QGridLayout>
#include <QLineEdit>

namespace {
constexpr int ProZeile = 5;
}

TabBedienungen::TabBedienungen(QWidget* parent) : QWidget(parent) {
    auto* raster = new QGridLayout(this);
    for (int i = 0; i <= ZentralModul::BedienungenAnzahl; ++i) {
        txtBedienungen[i] = Textfeld(Elementname(QStringLiteral("txtBedienungen"), i), 10, this);
        raster->addWidget(txtBedienungen[i], i / ProZeile, i % ProZeile);
    }
    txtBedienungen[0]->setText(QStringLiteral("F1: Help"));
    txtBedienungen[0]->setToolTip(QStringLiteral("F1 für die Hilfe reserviert"));
    txtBedienungen[0]->setEnabled(false);
    raster->setRowStretch(raster->rowCount(), 1);
}

void TabBedienungen::Laden(const ZentralModul& daten) {
    for (int i = 1; i <= ZentralModul::BedienungenAnzahl; ++i)
        txtBedienungen[i]->setText(daten.Bedienungen[i]);
}
