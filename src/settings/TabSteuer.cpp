#include "settings/TabSteuer.h"

#include "register/Zahlen.h"
#include "settings/Bauteile.h"
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
const QString SteuerNein = QStringLiteral("No");
const QString SteuerEnthalten = QStringLiteral("VAT");
const QString SteuerZusaetzlich = QStringLiteral("SALES");

// The rate as the operator would type it: regional decimal separator, no grouping.
QString Satztext(double prozent) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(prozent, 'g', QLocale::FloatingPointShortest);
}
} // namespace

TabSteuer::TabSteuer(QWidget* parent) : QWidget(parent) {
    auto* art = new QGroupBox(QStringLiteral("Add sales tax / Display Value-added tax"), this);
    optTaxNo = Option(QStringLiteral("optTaxNo"), QStringLiteral("Do not display tax."), art);
    optTaxVAT = Option(QStringLiteral("optTaxVAT"),
                       QStringLiteral("VAT is already included in item price."), art);
    optTaxSales =
        Option(QStringLiteral("optTaxSales"),
               QStringLiteral("Tax not included in item price. Add it to sub total."), art);
    auto* spalte = new QVBoxLayout(art);
    spalte->addWidget(optTaxNo);
    spalte->addWidget(optTaxVAT);
    spalte->addWidget(optTaxSales);

    txtMehrwertsteuer = Textfeld(QStringLiteral("txtMehrwertsteuer"), 6, this);
    txtMehrwertsteuer->setMaximumWidth(80);
    auto* satz = new QHBoxLayout;
    satz->addWidget(Beschriftung(QStringLiteral("Tax in %:"), this));
    satz->addWidget(txtMehrwertsteuer);
    satz->addStretch();

    auto* seite = new QVBoxLayout(this);
    seite->addWidget(art);
    seite->addLayout(satz);
    seite->addStretch();
}

void TabSteuer::Laden(const ZentralModul& daten) {
    // A fresh window has no option selected; an unknown mode leaves it so.
    if (daten.Mehrberechnung == SteuerNein)
        optTaxNo->setChecked(true);
    else if (daten.Mehrberechnung == SteuerEnthalten)
        optTaxVAT->setChecked(true);
    else if (daten.Mehrberechnung == SteuerZusaetzlich)
        optTaxSales->setChecked(true);
    txtMehrwertsteuer->setText(Satztext(daten.MehrProzent));
}

void TabSteuer::Uebernehmen(ZentralModul& daten) {
    if (optTaxNo->isChecked())
        daten.Mehrberechnung = SteuerNein;
    else if (optTaxVAT->isChecked())
        daten.Mehrberechnung = SteuerEnthalten;
    else if (optTaxSales->isChecked())
        daten.Mehrberechnung = SteuerZusaetzlich;
    if (const auto prozent = AlsZahl(txtMehrwertsteuer->text()))
        daten.MehrProzent = *prozent;
}
