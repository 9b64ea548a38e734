#include "settings/TabUmsatz.h"

#include "settings/Bauteile.h"
#include "settings/KlickLabel.h"
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QLabel* Rahmenfeld(const QString& name, QWidget* parent) {
    auto* feld = new QLabel(parent);
    feld->setObjectName(name);
    feld->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return feld;
}
} // namespace

TabUmsatz::TabUmsatz(QWidget* parent) : QWidget(parent) {
    auto* links = new QGridLayout;
    links->setVerticalSpacing(1);
    links->addWidget(Beschriftung(QStringLiteral("Total sales, Employees:"), this), 0, 0, 1, 2);
    for (int i = 0; i <= ZentralModul::BedienungenAnzahl; ++i) {
        lblBedienung[i] = Rahmenfeld(Elementname(QStringLiteral("lblBedienung"), i), this);
        lblBedienungUmsatz[i] =
            Rahmenfeld(Elementname(QStringLiteral("lblBedienungUmsatz"), i), this);
        lblBedienungUmsatz[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        links->addWidget(lblBedienung[i], i + 1, 0);
        links->addWidget(lblBedienungUmsatz[i], i + 1, 1);
    }
    lblBedienung[0]->setText(QStringLiteral("F1: Hilfe"));
    lblBedienungUmsatz[0]->setText(QStringLiteral("-------------------"));

    lblUmsatzGesamt = new KlickLabel(this);
    lblUmsatzGesamt->setObjectName(QStringLiteral("lblUmsatzGesamt"));
    lblUmsatzGesamt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblUmsatzGesamt->setMinimumWidth(100);
    auto* gesamt = new QHBoxLayout;
    gesamt->addWidget(Beschriftung(QStringLiteral("Total sales:"), this));
    gesamt->addWidget(lblUmsatzGesamt);
    gesamt->addWidget(Beschriftung(QStringLiteral("<---- Click to view total sales."), this));
    gesamt->addStretch();

    cmdRuecksetzen =
        Schaltflaeche(QStringLiteral("cmdRücksetzen"), QStringLiteral("Reset Report"), this);
    cmdSchriftart = Schaltflaeche(QStringLiteral("cmdSchriftart"),
                                  QStringLiteral("Font and Size (Letter)"), this);

    auto* drucken = new QGroupBox(QStringLiteral("Print report"), this);
    cmdDruckenAnzahlVerkauftA4 = Schaltflaeche(QStringLiteral("cmdDruckenAnzahlVerkauftA4"),
                                               QStringLiteral("Qty sold (Letter)"), drucken);
    cmdDruckenUmsatzKassiererA4 =
        Schaltflaeche(QStringLiteral("cmdDruckenUmsatzKassiererA4"),
                      QStringLiteral("Sales by Employee (Letter)"), drucken);
    cmdDruckenAnzahlVerkauftBon = Schaltflaeche(QStringLiteral("cmdDruckenAnzahlVerkauftBon"),
                                                QStringLiteral("Qty sold (Voucher)"), drucken);
    cmdDruckenUmsatzKassiererBon =
        Schaltflaeche(QStringLiteral("cmdDruckenUmsatzKassiererBon"),
                      QStringLiteral("Sales by Employee (Voucher)"), drucken);
    auto* druckRaster = new QGridLayout(drucken);
    druckRaster->addWidget(cmdDruckenAnzahlVerkauftA4, 0, 0);
    druckRaster->addWidget(cmdDruckenUmsatzKassiererA4, 0, 1);
    druckRaster->addWidget(cmdDruckenAnzahlVerkauftBon, 1, 0);
    druckRaster->addWidget(cmdDruckenUmsatzKassiererBon, 1, 1);

    auto* export_ = new QGroupBox(QStringLiteral("CSV-File Export"), this);
    cmdCSVExportieren =
        Schaltflaeche(QStringLiteral("cmdCSVExportieren"), QStringLiteral("Qty sold"), export_);
    cmdUmsatzKassierer = Schaltflaeche(QStringLiteral("cmdUmsatzKassierer"),
                                       QStringLiteral("Sales by Employee"), export_);
    auto* exportZeile = new QHBoxLayout(export_);
    exportZeile->addWidget(cmdCSVExportieren);
    exportZeile->addWidget(cmdUmsatzKassierer);

    auto* rechts = new QVBoxLayout;
    rechts->addLayout(gesamt);
    rechts->addWidget(Beschriftung(QStringLiteral("Qty sold is shown in Items Tab."), this));
    rechts->addWidget(cmdRuecksetzen, 0, Qt::AlignLeft);
    rechts->addWidget(drucken);
    rechts->addWidget(export_);
    rechts->addWidget(cmdSchriftart, 0, Qt::AlignLeft);
    rechts->addStretch();

    auto* zeile = new QHBoxLayout(this);
    zeile->addLayout(links, 2);
    zeile->addLayout(rechts, 3);
}

void TabUmsatz::Laden(const ZentralModul& daten) {
    for (int i = 1; i <= ZentralModul::BedienungenAnzahl; ++i) {
        lblBedienung[i]->setText(daten.Bedienungen[i]);
        lblBedienungUmsatz[i]->setText(QString::number(daten.BedienungenUmsatz[i]));
    }
}
