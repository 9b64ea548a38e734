#include "settings/TabArtikel.h"

#include "register/Zahlen.h"
#include "settings/Bauteile.h"
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <limits>

namespace {
constexpr int ZeilenProGruppe = 12;

// A price box text as the digits of its whole number, or unchanged when it is no whole
// number within the price range, so that Apply can still refuse it.
QString PreisGemerkt(const QString& text) {
    const auto zahl = AlsZahl(text);
    if (!zahl)
        return text;
    const int64_t ganz = GanzeZahl(*zahl);
    if (ganz < std::numeric_limits<int32_t>::min() || ganz > std::numeric_limits<int32_t>::max())
        return text;
    return QString::number(ganz);
}
} // namespace

QString ArtikelTaste(int slot) {
    return slot < 26 ? QString(QChar(u'A' + slot)) : QString::number(slot - 26);
}

TabArtikel::TabArtikel(const ZentralModul& daten, QWidget* parent)
    : QWidget(parent), daten_(daten) {
    auto* raster = new QGridLayout(this);
    raster->setVerticalSpacing(1);
    raster->setHorizontalSpacing(4);
    for (int gruppe = 0; gruppe < 3; ++gruppe) {
        const int spalte = gruppe * 4;
        raster->addWidget(Beschriftung(QStringLiteral("Name"), this), 0, spalte + 1);
        preisKoepfe_[gruppe] = Beschriftung(KopfPreis, this);
        raster->addWidget(preisKoepfe_[gruppe], 0, spalte + 2);
        if (gruppe < 2)
            raster->setColumnMinimumWidth(spalte + 3, 12);
    }
    lblPreis = preisKoepfe_[0];
    lblPreis->setObjectName(QStringLiteral("lblPreis"));

    for (int k = 0; k < ZentralModul::ArtikelAnzahl; ++k) {
        const int zeile = 1 + k % ZeilenProGruppe;
        const int spalte = (k / ZeilenProGruppe) * 4;
        raster->addWidget(Beschriftung(ArtikelTaste(k), this), zeile, spalte);
        txtProdukt[k] = Textfeld(Elementname(QStringLiteral("txtProdukt"), k), 17, this);
        txtPreis[k] = Textfeld(Elementname(QStringLiteral("txtPreis"), k), 5, this);
        txtPreis[k]->setAlignment(Qt::AlignRight);
        txtPreis[k]->setMaximumWidth(60);
        raster->addWidget(txtProdukt[k], zeile, spalte + 1);
        raster->addWidget(txtPreis[k], zeile, spalte + 2);
    }

    lblEingabe1 = Beschriftung(HinweisPreise, this);
    lblEingabe1->setObjectName(QStringLiteral("lblEingabe1"));
    lblEingabe1->setWordWrap(true);
    cmdAnzahlVerkauft = Schaltflaeche(
        QStringLiteral("cmdAnzahlVerkauft"), QStringLiteral("Price / Qty sold"), this,
        QStringLiteral(
            "Zeigt anstelle des Preises die Anzahl der verkauften Artikel an und umgekehrt."));
    const int unten = ZeilenProGruppe + 1;
    raster->addWidget(lblEingabe1, unten, 0, 1, 8);
    raster->addWidget(cmdAnzahlVerkauft, unten, 8, 1, 3);

    connect(cmdAnzahlVerkauft, &QPushButton::clicked, this, &TabArtikel::PreiseOderAnzahl);
}

void TabArtikel::Laden() {
    preiseAngezeigt_ = true;
    for (int k = 0; k < ZentralModul::ArtikelAnzahl; ++k) {
        txtProdukt[k]->setText(daten_.Produkte[k]);
        txtPreis[k]->setText(QString::number(daten_.Preise[k]));
    }
}

void TabArtikel::PreiseOderAnzahl() {
    if (preiseAngezeigt_)
        AnzahlZeigen();
    else
        PreiseZeigen();
}

void TabArtikel::AnzahlZeigen() {
    for (int k = 0; k < ZentralModul::ArtikelAnzahl; ++k) {
        produkteGemerkt_[k] = txtProdukt[k]->text();
        preiseGemerkt_[k] = PreisGemerkt(txtPreis[k]->text());
        txtProdukt[k]->setText(daten_.Produkte[k]);
        txtPreis[k]->setText(QString::number(daten_.ProdukteVerkauft[k]));
        txtProdukt[k]->setEnabled(false);
        txtPreis[k]->setEnabled(false);
    }
    lblEingabe1->setText(QStringLiteral("Qty sold is shown."));
    for (QLabel* kopf : preisKoepfe_)
        kopf->setText(QStringLiteral("Qty sold"));
    preiseAngezeigt_ = false;
}

void TabArtikel::PreiseZeigen() {
    for (int k = 0; k < ZentralModul::ArtikelAnzahl; ++k) {
        txtProdukt[k]->setText(produkteGemerkt_[k]);
        txtPreis[k]->setText(preiseGemerkt_[k]);
        txtProdukt[k]->setEnabled(true);
        txtPreis[k]->setEnabled(true);
    }
    preiseAngezeigt_ = true;
    lblEingabe1->setText(HinweisPreise);
    for (QLabel* kopf : preisKoepfe_)
        kopf->setText(KopfPreis);
}
