#include "settings/TabBondrucker.h"

#include "register/Zahlen.h"
#include "settings/Bauteile.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <limits>
#include <optional>

namespace {
const QString StandardSchrift = QStringLiteral("FontA12");
constexpr int16_t StandardGroesse = 10;
constexpr int16_t StandardZeichenZeile = 65;

QComboBox* Auswahl(const QString& name, const QStringList& eintraege, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    // Enter applies the window; it does not add the typed text to the list.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(eintraege);
    return box;
}

QString GroesseOderStandard(int16_t groesse) {
    return QString::number(groesse > 0 ? groesse : StandardGroesse);
}

// A 16-bit field typed by the operator: the whole number of the text, or nothing when the
// text does not read as a number or lies outside the field's range.
std::optional<int16_t> Kurzzahl(const QString& text) {
    const auto zahl = AlsZahl(text);
    if (!zahl)
        return std::nullopt;
    const int64_t ganz = GanzeZahl(*zahl);
    if (ganz < std::numeric_limits<int16_t>::min() || ganz > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return static_cast<int16_t>(ganz);
}

QString SchriftOderStandard(const QString& text) {
    return text.isEmpty() ? StandardSchrift : text;
}
} // namespace

TabBondrucker::TabBondrucker(QWidget* parent) : QWidget(parent) {
    Druckerunterstuetzung =
        Kontrollkaestchen(QStringLiteral("Druckerunterstützung"),
                          QStringLiteral("Enable Voucher Printer. Please setup your voucher "
                                         "printer as Windows default printer."),
                          this);
    chkZeilenabstand = Kontrollkaestchen(QStringLiteral("chkZeilenabstand"),
                                         QStringLiteral("Single spacing (Voucher)"), this);
    txtZeichenZeile = Textfeld(QStringLiteral("txtZeichenZeile"), 3, this);
    txtZeichenZeile->setMaximumWidth(50);

    auto* bonPro = new QGroupBox(QStringLiteral("print a voucher per"), this);
    optBonKunde = Option(QStringLiteral("optBonKunde"), QStringLiteral("customer"), bonPro);
    optBonArtikel = Option(QStringLiteral("optBonArtikel"), QStringLiteral("item"), bonPro);
    auto* bonProSpalte = new QVBoxLayout(bonPro);
    bonProSpalte->addWidget(optBonKunde);
    bonProSpalte->addWidget(optBonArtikel);

    frmBonProArtikel = new QGroupBox(QStringLiteral("print a voucher per item"), this);
    frmBonProArtikel->setObjectName(QStringLiteral("frmBonProArtikel"));
    optBonEnde = Option(QStringLiteral("optBonEnde"), QStringLiteral("at the end of sale"),
                        frmBonProArtikel);
    optBonSofort =
        Option(QStringLiteral("optBonSofort"), QStringLiteral("immediately"), frmBonProArtikel);
    auto* proArtikelSpalte = new QVBoxLayout(frmBonProArtikel);
    proArtikelSpalte->addWidget(optBonEnde);
    proArtikelSpalte->addWidget(optBonSofort);

    auto* artikel = new QGroupBox(QStringLiteral("Items Formatting"), this);
    cmbSchriftart = Auswahl(QStringLiteral("cmbSchriftart"), {StandardSchrift}, artikel);
    cmbSchriftgroesse = Auswahl(QStringLiteral("cmbSchriftgröße"),
                                {QStringLiteral("6"), QStringLiteral("8"), QStringLiteral("9"),
                                 QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12"),
                                 QStringLiteral("14"), QStringLiteral("16"), QStringLiteral("18")},
                                artikel);
    auto* artikelForm = new QFormLayout(artikel);
    artikelForm->addRow(QStringLiteral("Font"), cmbSchriftart);
    artikelForm->addRow(QStringLiteral("Size"), cmbSchriftgroesse);

    auto* kopf = new QGroupBox(QStringLiteral("Header / Footer Formatting"), this);
    cmbSchriftartKopf = Auswahl(QStringLiteral("cmbSchriftartKopf"), {}, kopf);
    cmbSchriftgroesseKopf = Auswahl(QStringLiteral("cmbSchriftgrößeKopf"), {}, kopf);
    auto* kopfForm = new QFormLayout(kopf);
    kopfForm->addRow(QStringLiteral("Font:"), cmbSchriftartKopf);
    kopfForm->addRow(QStringLiteral("Size:"), cmbSchriftgroesseKopf);

    auto* zeile = new QHBoxLayout;
    zeile->addWidget(Beschriftung(QStringLiteral("line length"), this));
    zeile->addWidget(txtZeichenZeile);
    zeile->addStretch();

    auto* raster = new QGridLayout(this);
    raster->addWidget(Druckerunterstuetzung, 0, 0, 1, 2);
    raster->addWidget(chkZeilenabstand, 1, 0);
    raster->addLayout(zeile, 1, 1);
    raster->addWidget(bonPro, 2, 0);
    raster->addWidget(frmBonProArtikel, 2, 1);
    raster->addWidget(artikel, 3, 0);
    raster->addWidget(kopf, 3, 1);
    raster->setRowStretch(4, 1);
}

void TabBondrucker::Laden(const ZentralModul& daten) {
    Druckerunterstuetzung->setChecked(daten.Druckerunterstuetzung);
    chkZeilenabstand->setChecked(daten.Einzeilenabstand);
    cmbSchriftart->setEditText(SchriftOderStandard(daten.Schriftart));
    cmbSchriftgroesse->setEditText(GroesseOderStandard(daten.Schriftgroesse));
    cmbSchriftartKopf->setEditText(SchriftOderStandard(daten.SchriftartKopf));
    cmbSchriftgroesseKopf->setEditText(GroesseOderStandard(daten.SchriftgroesseKopf));
    txtZeichenZeile->setText(QString::number(daten.ZeichenZeile));
    (daten.BonProArtikel ? optBonArtikel : optBonKunde)->setChecked(true);
    (daten.BonSofort ? optBonSofort : optBonEnde)->setChecked(true);
}

void TabBondrucker::Uebernehmen(ZentralModul& daten) {
    daten.Druckerunterstuetzung = Druckerunterstuetzung->isChecked();
    daten.Einzeilenabstand = chkZeilenabstand->isChecked();
    daten.Schriftart = SchriftOderStandard(cmbSchriftart->currentText());
    daten.Schriftgroesse = Kurzzahl(cmbSchriftgroesse->currentText()).value_or(StandardGroesse);
    daten.SchriftartKopf = SchriftOderStandard(cmbSchriftartKopf->currentText());
    daten.SchriftgroesseKopf =
        Kurzzahl(cmbSchriftgroesseKopf->currentText()).value_or(StandardGroesse);
    if (optBonKunde->isChecked()) {
        daten.BonProKunde = true;
        daten.BonProArtikel = false;
    } else if (optBonArtikel->isChecked()) {
        daten.BonProArtikel = true;
        daten.BonProKunde = false;
    }
    if (optBonSofort->isChecked())
        daten.BonSofort = true;
    else if (optBonEnde->isChecked())
        daten.BonSofort = false;
    if (const auto laenge = Kurzzahl(txtZeichenZeile->text())) {
        daten.ZeichenZeile = *laenge;
    } else {
        daten.ZeichenZeile = StandardZeichenZeile;
        txtZeichenZeile->setText(QString::number(StandardZeichenZeile));
    }
}
