#include "settings/TabKopfFuss.h"

#include "settings/Bauteile.h"
#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>

namespace {
constexpr int Zeilenlaenge = 35;
}

TabKopfFuss::TabKopfFuss(QWidget* parent) : QWidget(parent) {
    auto* form = new QFormLayout(this);
    form->setVerticalSpacing(2);
    for (int i = 0; i < int(txtKopf.size()); ++i) {
        txtKopf[i] = Textfeld(Elementname(QStringLiteral("txtKopf"), i), Zeilenlaenge, this);
        form->addRow(QStringLiteral("Headline %1:").arg(i + 1), txtKopf[i]);
    }
    for (int i = 0; i < int(txtFuss.size()); ++i) {
        txtFuss[i] = Textfeld(Elementname(QStringLiteral("txtFuss"), i), Zeilenlaenge, this);
        form->addRow(QStringLiteral("Footer %1:").arg(i + 1), txtFuss[i]);
    }
    chkMehrwertsteuer = Kontrollkaestchen(QStringLiteral("chkMehrwertsteuer"),
                                          QStringLiteral("Print Sales Tax resp. VAT"), this);
    chkDatum = Kontrollkaestchen(QStringLiteral("chkDatum"),
                                 QStringLiteral("Print date and time in footer."), this);
    chkBedienung = Kontrollkaestchen(QStringLiteral("chkBedienung"),
                                     QStringLiteral("Print employee's name in footer."), this);
    form->addRow(chkMehrwertsteuer);
    form->addRow(chkDatum);
    form->addRow(chkBedienung);
}

void TabKopfFuss::Laden(const ZentralModul& daten) {
    for (int i = 0; i < int(txtKopf.size()); ++i)
        txtKopf[i]->setText(daten.Kopf[i]);
    for (int i = 0; i < int(txtFuss.size()); ++i)
        txtFuss[i]->setText(daten.Fuss[i]);
    // Only ever set here: a fresh window starts with the box clear.
    if (daten.MwStDrucken)
        chkMehrwertsteuer->setChecked(true);
    chkDatum->setChecked(daten.DatumDrucken);
    chkBedienung->setChecked(daten.BedienungDrucken);
}

void TabKopfFuss::Uebernehmen(ZentralModul& daten) {
    for (int i = 0; i < int(txtKopf.size()); ++i)
        daten.Kopf[i] = txtKopf[i]->text();
    for (int i = 0; i < int(txtFuss.size()); ++i)
        daten.Fuss[i] = txtFuss[i]->text();
    daten.MwStDrucken = chkMehrwertsteuer->isChecked();
    daten.DatumDrucken = chkDatum->isChecked();
    daten.BedienungDrucken = chkBedienung->isChecked();
}
