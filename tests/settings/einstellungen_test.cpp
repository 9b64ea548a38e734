#include "Umgebung.h"
#include "settings/KlickLabel.h"
#include "ui/widgets/Farbe.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QTabWidget>

class EinstellungenTest : public QObject {
    Q_OBJECT

    static QString zeile(const QStringList& teile) { return teile.join(QString()); }

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void opensWithDefaultsRightAfterStartUp() {
        Umgebung u;
        frmEinstellungen& f = u.oeffnen();
        QCOMPARE(f.windowTitle(), QStringLiteral("Settings"));
        QCOMPARE(f.size(), QSize(678, 452));
        QVERIFY(f.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!(f.windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(u.control<QTabWidget>("SSTab1")->currentIndex(), 0);
        QCOMPARE(u.control<QTabWidget>("SSTab1")->count(), 8);
        for (int k = 0; k < 36; ++k) {
            QCOMPARE(u.box("txtProdukt", k)->text(), QString());
            QCOMPARE(u.box("txtPreis", k)->text(), QStringLiteral("0"));
            QCOMPARE(
                ButtonFarbe(u.control<QPushButton>(QStringLiteral("cmdArtikelFarbe_%1").arg(k))),
                Farbwert::Standard);
        }
        QCOMPARE(u.control<QComboBox>("cmbSchriftart")->currentText(), QStringLiteral("FontA12"));
        QCOMPARE(u.control<QComboBox>("cmbSchriftgröße")->currentText(), QStringLiteral("10"));
        QCOMPARE(u.control<QComboBox>("cmbSchriftartKopf")->currentText(),
                 QStringLiteral("FontA12"));
        QCOMPARE(u.control<QComboBox>("cmbSchriftgrößeKopf")->currentText(), QStringLiteral("10"));
        QCOMPARE(u.control<QLineEdit>("txtZeichenZeile")->text(), QStringLiteral("0"));
        for (const char* steuer : {"optTaxNo", "optTaxVAT", "optTaxSales"})
            QVERIFY(!u.control<QRadioButton>(steuer)->isChecked());
        QVERIFY(u.control<QRadioButton>("optBonKunde")->isChecked());
        QVERIFY(u.control<QRadioButton>("optBonEnde")->isChecked());
        QVERIFY(!u.control<QCheckBox>("chkPasswort")->isChecked());
        QCOMPARE(u.control<QLabel>("lblUmsatzGesamt")->text(), QString());
        QCOMPARE(u.daten.BerichtSchriftart, QStringLiteral("Courier New"));
        QCOMPARE(u.daten.BerichtSchriftgroesse, int16_t(10));
    }

    void loadsTheRegisterData() {
        Umgebung u;
        u.daten.Produkte[0] = QStringLiteral("Cola");
        u.daten.Produkte[1] = QStringLiteral("EinSehrLangerArtikelname"); // from a data file
        u.daten.Preise[0] = -50;
        u.daten.Preise[1] = 1234567;
        u.daten.Farbe[0] = QStringLiteral("255");
        u.daten.Farbe[1] = QStringLiteral("rot");
        u.daten.Bedienungen[11] = QStringLiteral("Eva");
        u.daten.BedienungenUmsatz[11] = 1250;
        u.daten.Mehrberechnung = QStringLiteral("SALES");
        u.daten.MehrProzent = 7.5;
        u.daten.BonProArtikel = true;
        u.daten.BonSofort = true;
        u.daten.Schriftgroesse = 12;
        u.daten.BerichtSchriftart = QStringLiteral("Mono");
        u.daten.BerichtSchriftgroesse = 14;
        u.oeffnen();
        QCOMPARE(u.box("txtProdukt", 0)->text(), QStringLiteral("Cola"));
        QCOMPARE(u.box("txtPreis", 0)->text(), QStringLiteral("-50"));
        QCOMPARE(u.box("txtProdukt", 1)->text(), u.daten.Produkte[1]);
        QCOMPARE(u.box("txtPreis", 1)->text(), QStringLiteral("1234567"));
        QCOMPARE(u.control<QPushButton>("cmdArtikelFarbe_0")->text(), QStringLiteral("Cola"));
        QCOMPARE(ButtonFarbe(u.control<QPushButton>("cmdArtikelFarbe_0")), 255);
        QCOMPARE(ButtonFarbe(u.control<QPushButton>("cmdArtikelFarbe_1")), Farbwert::Standard);
        QCOMPARE(u.box("txtBedienungen", 11)->text(), QStringLiteral("Eva"));
        QCOMPARE(u.control<QLabel>("lblBedienung_11")->text(), QStringLiteral("Eva"));
        QCOMPARE(u.control<QLabel>("lblBedienungUmsatz_11")->text(), QStringLiteral("1250"));
        QCOMPARE(u.control<QLabel>("lblBedienung_0")->text(), QStringLiteral("F1: Hilfe"));
        QVERIFY(u.control<QRadioButton>("optTaxSales")->isChecked());
        QCOMPARE(u.control<QLineEdit>("txtMehrwertsteuer")->text(), QStringLiteral("7,5"));
        QVERIFY(u.control<QRadioButton>("optBonArtikel")->isChecked());
        QVERIFY(u.control<QRadioButton>("optBonSofort")->isChecked());
        QCOMPARE(u.control<QComboBox>("cmbSchriftgröße")->currentText(), QStringLiteral("12"));
        QCOMPARE(u.daten.BerichtSchriftart, QStringLiteral("Mono"));
        QCOMPARE(u.daten.BerichtSchriftgroesse, int16_t(14));

        // Long entries read from a file survive an Apply; typing stops at the limit.
        u.uebernehmen();
        QCOMPARE(u.daten.Produkte[1], QStringLiteral("EinSehrLangerArtikelname"));
        QCOMPARE(u.daten.Preise[1], 1234567);
        QCOMPARE(u.daten.Farbe[1], QString::number(Farbwert::Standard));
        u.oeffnen();
        u.tippen(u.box("txtPreis", 2), QStringLiteral("1234567"));
        QCOMPARE(u.box("txtPreis", 2)->text(), QStringLiteral("12345"));
        u.tippen(u.box("txtBedienungen", 1), QStringLiteral("ABCDEFGHIJKLMN"));
        QCOMPARE(u.box("txtBedienungen", 1)->text(), QStringLiteral("ABCDEFGHIJ"));
    }

    void applyRefuses_data() {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<int>("artikelUebernommen");
        QTest::addColumn<int>("bedienungenUebernommen");

        const QString preisMeldung =
            QStringLiteral("Für Preise müssen ganze Zahlen in Cent eingegeben werden. Keine "
                           "Sonderzeichen oder Buchstaben beim Preis! Fehler bei: Tee / ungültiger "
                           "Preis: '%1'");
        const QString zeichenMeldung =
            QStringLiteral("Die folgenden Sonderzeichen sind im Produktnamen nicht erlaubt: \r\n"
                           "Leerzeichen \" \", , ; [ ] : =\r\nFehler bei: '%1'");
        QTest::newRow("decimal comma") << "txtPreis" << 3 << "4,50"
                                       << "Preis ungültig" << preisMeldung.arg("4,50") << 0 << 0;
        QTest::newRow("letters") << "txtPreis" << 3 << "4a"
                                 << "Preis ungültig" << preisMeldung.arg("4a") << 0 << 0;
        QTest::newRow("beyond 32 bits") << "txtPreis" << 3 << "9e99"
                                        << "Preis ungültig" << preisMeldung.arg("9e99") << 0 << 0;
        QTest::newRow("blank inside")
            << "txtProdukt" << 4 << " zwei Worte "
            << "Produkte übernehmen" << zeichenMeldung.arg("zwei Worte") << 4 << 0;
        QTest::newRow("closing bracket")
            << "txtProdukt" << 4 << "a]b"
            << "Produkte übernehmen" << zeichenMeldung.arg("a]b") << 4 << 0;
        QTest::newRow("equals sign")
            << "txtProdukt" << 2 << "a=b"
            << "Produkte übernehmen" << zeichenMeldung.arg("a=b") << 2 << 0;
        QTest::newRow("duplicate name") << "txtProdukt" << 5 << "cola"
                                        << "Produkte übernehmen"
                                        << QStringLiteral("Produktnamen müssen eindeutig sein. Ein "
                                                          "Name wurde doppelt vergeben: Cola")
                                        << 0 << 0;
        // Later boxes are compared untrimmed, so the pair is found at the second of them.
        QTest::newRow("duplicate after trimming")
            << "txtProdukt" << 5 << " cola "
            << "Produkte übernehmen"
            << QStringLiteral("Produktnamen müssen eindeutig sein. Ein Name wurde doppelt "
                              "vergeben: cola")
            << 5 << 0;
        QTest::newRow("duplicate cashier")
            << "txtBedienungen" << 7 << "ANNA"
            << "Produkte übernehmen"
            << QStringLiteral("Die Namen der Kassierer müssen eindeutig sein. Ein Name wurde "
                              "doppelt vergeben: Anna")
            << 36 << 1;
    }

    // A failed check shows its warning, keeps the window open, and leaves exactly the slots
    // before the failing one applied and no later setting.
    void applyRefuses() {
        QFETCH(QString, feld);
        QFETCH(int, index);
        QFETCH(QString, text);
        QFETCH(QString, titel);
        QFETCH(QString, meldung);
        QFETCH(int, artikelUebernommen);
        QFETCH(int, bedienungenUebernommen);

        Umgebung u;
        for (int k = 0; k < 36; ++k)
            u.daten.Produkte[k] = QStringLiteral("alt%1").arg(k);
        u.oeffnen();
        for (int k = 0; k < 36; ++k)
            u.tippen(u.box("txtProdukt", k), QStringLiteral("neu%1").arg(k));
        u.tippen(u.box("txtProdukt", 0), QStringLiteral("Cola"));
        u.tippen(u.box("txtProdukt", 3), QStringLiteral("Tee"));
        u.box("txtPreis", 1)->clear();
        u.tippen(u.box("txtBedienungen", 2), QStringLiteral("Anna"));
        u.tippen(u.control<QLineEdit>("txtZeichenZeile"), QStringLiteral("40"));
        u.tippen(u.box(feld, index), text);

        u.dialogs.answerMessage();
        u.uebernehmen();

        QCOMPARE(u.dialogs.shown.size(), 1);
        QCOMPARE(u.dialogs.last().title, titel);
        QCOMPARE(u.dialogs.last().prompt, meldung);
        QCOMPARE(u.dialogs.last().icon, MsgIcon::Exclamation);
        QVERIFY(u.fenster->isVisible());
        QCOMPARE(u.box("txtPreis", 1)->text(), QStringLiteral("0"));
        for (int k = 0; k < 36; ++k) {
            const bool uebernommen = k < artikelUebernommen;
            QCOMPARE(u.daten.Produkte[k] != QStringLiteral("alt%1").arg(k), uebernommen);
            QCOMPARE(u.hauptfenster.cmdArtikel[k]->text().isEmpty(), !uebernommen);
        }
        QCOMPARE(u.daten.Bedienungen[2] == QStringLiteral("Anna"), bedienungenUebernommen >= 2);
        QCOMPARE(u.hauptfenster.cmdBedienung[1]->text().isEmpty(), bedienungenUebernommen < 1);
        QCOMPARE(u.daten.ZeichenZeile, int16_t(0));
        QVERIFY(u.gespeichert.values.isEmpty());
    }

    void applyWritesEverything() {
        Umgebung u;
        u.daten.ProdukteVerkauft[0] = 3;
        u.daten.BedienungenUmsatz[1] = 99;
        u.daten.BonNr = 17;
        u.daten.MehrProzent = 19;
        u.oeffnen();
        u.tippen(u.box("txtProdukt", 0), QStringLiteral("  Cola "));
        u.tippen(u.box("txtPreis", 0), QStringLiteral("-50"));
        u.tippen(u.box("txtProdukt", 26), QStringLiteral("Tee"));
        u.box("txtProdukt", 2)->setText(QStringLiteral("\tSaft  "));
        u.tippen(u.box("txtPreis", 26), QStringLiteral("3e2"));
        u.box("txtPreis", 35)->clear();
        u.tippen(u.box("txtBedienungen", 1), QStringLiteral("Anna"));
        u.tippen(u.box("txtBedienungen", 2), QStringLiteral(" anna"));
        u.tippen(u.box("txtBedienungen", 11), QStringLiteral("Eva"));
        u.klicken("optFarbe_2");
        u.klicken("cmdArtikelFarbe_0");
        u.klicken("Druckerunterstützung");
        u.klicken("optBonArtikel");
        u.klicken("optBonSofort");
        u.klicken("optTaxVAT");
        u.klicken("chkDatum");
        u.control<QComboBox>("cmbSchriftart")->setEditText(QStringLiteral("Mono"));
        u.control<QComboBox>("cmbSchriftgröße")->setEditText(QStringLiteral("8,5"));
        u.control<QComboBox>("cmbSchriftartKopf")->setEditText(QString());
        u.control<QComboBox>("cmbSchriftgrößeKopf")->setEditText(QStringLiteral("99999"));
        u.tippen(u.box("txtKopf", 6), QStringLiteral(" Danke! "));
        u.tippen(u.box("txtFuss", 3), QStringLiteral("Bis bald"));
        u.control<QLineEdit>("txtMehrwertsteuer")->clear();

        u.uebernehmen();

        QVERIFY(!u.fenster->isVisible());
        QCOMPARE(u.box("txtProdukt", 0)->text(), QStringLiteral("Cola"));
        QCOMPARE(u.daten.Produkte[0], QStringLiteral("Cola"));
        QCOMPARE(u.daten.Preise[0], -50);
        QCOMPARE(u.daten.Produkte[2], QStringLiteral("\tSaft"));
        QCOMPARE(u.daten.Preise[26], 300);
        QCOMPARE(u.daten.Preise[35], 0);
        QCOMPARE(u.daten.Farbe[0], QStringLiteral("65535"));
        QCOMPARE(u.daten.Farbe[1], QString::number(Farbwert::Standard));
        QCOMPARE(u.hauptfenster.cmdArtikel[0]->text(), QStringLiteral("A: Cola"));
        QCOMPARE(ButtonFarbe(u.hauptfenster.cmdArtikel[0]), 65535);
        QCOMPARE(u.hauptfenster.cmdArtikel[1]->text(), QStringLiteral("B: "));
        QCOMPARE(u.hauptfenster.cmdArtikel[26]->text(), QStringLiteral("0: Tee"));
        QCOMPARE(u.hauptfenster.cmdArtikel[35]->text(), QStringLiteral("9: "));
        QCOMPARE(u.daten.Bedienungen[2], QStringLiteral(" anna"));
        QCOMPARE(u.hauptfenster.cmdBedienung[1]->text(), QStringLiteral("F2: Anna"));
        QCOMPARE(u.hauptfenster.cmdBedienung[11]->text(), QStringLiteral("F12: Eva"));
        QCOMPARE(u.hauptfenster.cmdBedienung[3]->text(), QStringLiteral("F4: "));
        QVERIFY(u.daten.Druckerunterstuetzung);
        QVERIFY(u.daten.BonProArtikel && !u.daten.BonProKunde && u.daten.BonSofort);
        QCOMPARE(u.daten.Schriftart, QStringLiteral("Mono"));
        QCOMPARE(u.daten.Schriftgroesse, int16_t(8));
        QCOMPARE(u.daten.SchriftartKopf, QStringLiteral("FontA12"));
        QCOMPARE(u.daten.SchriftgroesseKopf, int16_t(10));
        QCOMPARE(u.daten.Kopf[6], QStringLiteral(" Danke! "));
        QCOMPARE(u.daten.Fuss[3], QStringLiteral("Bis bald"));
        QCOMPARE(u.daten.Mehrberechnung, QStringLiteral("VAT"));
        QCOMPARE(u.daten.MehrProzent, 19.0);
        QVERIFY(u.daten.DatumDrucken && !u.daten.MwStDrucken && !u.daten.BedienungDrucken);
        // Statistics and the receipt counter are not the window's business.
        QCOMPARE(u.daten.ProdukteVerkauft[0], 3);
        QCOMPARE(u.daten.BedienungenUmsatz[1], 99);
        QCOMPARE(u.daten.BonNr, int16_t(17));
    }

    void lineLength_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("zeichen");
        QTest::addColumn<QString>("box");
        QTest::newRow("digits") << "42" << 42 << "42";
        QTest::newRow("negative") << "-5" << -5 << "-5";
        QTest::newRow("letters") << "abc" << 65 << "65";
        QTest::newRow("empty") << "" << 65 << "65";
        QTest::newRow("beyond 16 bits") << "9e9" << 65 << "65";
        QTest::newRow("rounded half to even") << "2,5" << 2 << "2,5";
    }
    void lineLength() {
        QFETCH(QString, text);
        QFETCH(int, zeichen);
        QFETCH(QString, box);
        Umgebung u;
        u.oeffnen();
        u.tippen(u.control<QLineEdit>("txtZeichenZeile"), text);
        u.uebernehmen();
        QCOMPARE(u.daten.ZeichenZeile, int16_t(zeichen));
        QCOMPARE(u.control<QLineEdit>("txtZeichenZeile")->text(), box);
    }

    void priceAndQuantitySold() {
        Umgebung u;
        u.daten.Produkte[0] = QStringLiteral("Cola");
        u.daten.ProdukteVerkauft[0] = 12;
        u.daten.ProdukteVerkauft[1] = 4;
        u.oeffnen();
        u.tippen(u.box("txtProdukt", 0), QStringLiteral("Fanta"));
        u.tippen(u.box("txtPreis", 0), QStringLiteral(" 150 "));
        u.tippen(u.box("txtPreis", 1), QStringLiteral("2,5"));
        u.tippen(u.box("txtPreis", 2), QStringLiteral("x1"));

        u.klicken("cmdAnzahlVerkauft");
        QCOMPARE(u.box("txtProdukt", 0)->text(), QStringLiteral("Cola"));
        QCOMPARE(u.box("txtPreis", 0)->text(), QStringLiteral("12"));
        QCOMPARE(u.box("txtPreis", 1)->text(), QStringLiteral("4"));
        QVERIFY(!u.box("txtProdukt", 0)->isEnabled() && !u.box("txtPreis", 35)->isEnabled());
        QCOMPARE(u.control<QLabel>("lblEingabe1")->text(), QStringLiteral("Qty sold is shown."));
        QCOMPARE(u.control<QLabel>("lblPreis")->text(), QStringLiteral("Qty sold"));

        u.klicken("cmdAnzahlVerkauft");
        QCOMPARE(u.box("txtProdukt", 0)->text(), QStringLiteral("Fanta"));
        QCOMPARE(u.box("txtPreis", 0)->text(), QStringLiteral("150"));
        QCOMPARE(u.box("txtPreis", 1)->text(), QStringLiteral("2"));
        QCOMPARE(u.box("txtPreis", 2)->text(), QStringLiteral("x1"));
        QVERIFY(u.box("txtProdukt", 0)->isEnabled() && u.box("txtPreis", 35)->isEnabled());
        QCOMPARE(u.control<QLabel>("lblEingabe1")->text(),
                 QStringLiteral("Enter 450 (Cent) instead of 4,50 (USD). Don't use special "
                                "characters. Use unique names."));
        QCOMPARE(u.control<QLabel>("lblPreis")->text(), QStringLiteral("Price (Cent!)"));

        // Apply switches back to the edited entries first.
        u.tippen(u.box("txtPreis", 2), QStringLiteral("7"));
        u.klicken("cmdAnzahlVerkauft");
        u.uebernehmen();
        QCOMPARE(u.daten.Produkte[0], QStringLiteral("Fanta"));
        QCOMPARE(u.daten.Preise[0], 150);
        QCOMPARE(u.daten.Preise[2], 7);
    }

    void colourButtons() {
        Umgebung u;
        u.daten.Farbe[4] = QStringLiteral("255");
        u.oeffnen();
        u.klicken("cmdArtikelFarbe_4");
        QCOMPARE(ButtonFarbe(u.control<QPushButton>("cmdArtikelFarbe_4")), Farbwert::Standard);
        const QList<QPair<int, int32_t>> optionen{
            {0, 16744576}, {1, 8421631},  {2, 65535},    {3, 65280},
            {4, 16776960}, {5, 12640511}, {6, 16744703}, {7, Farbwert::Standard},
            {8, 12648384}, {9, 16761024}};
        for (const auto& [index, wert] : optionen) {
            u.klicken(QStringLiteral("optFarbe_%1").arg(index));
            u.klicken(QStringLiteral("cmdArtikelFarbe_%1").arg(index + 10));
            QCOMPARE(ButtonFarbe(u.control<QPushButton>(QStringLiteral("optFarbe_%1").arg(index))),
                     wert);
            QCOMPARE(ButtonFarbe(u.control<QPushButton>(
                         QStringLiteral("cmdArtikelFarbe_%1").arg(index + 10))),
                     wert);
        }
        QCOMPARE(u.hauptfenster.cmdArtikel[11]->text(), QString()); // nothing until Apply
        u.uebernehmen();
        QCOMPARE(u.daten.Farbe[11], QStringLiteral("8421631"));
        QCOMPARE(ButtonFarbe(u.hauptfenster.cmdArtikel[11]), 8421631);
    }

    void totalSalesOnClick() {
        Umgebung u;
        for (int i = 1; i <= 11; ++i)
            u.daten.BedienungenUmsatz[i] = 2'000'000'000;
        u.oeffnen();
        auto* gesamt = u.control<KlickLabel>("lblUmsatzGesamt");
        QCOMPARE(gesamt->text(), QString());
        QTest::mouseClick(gesamt, Qt::LeftButton);
        QCOMPARE(gesamt->text(), QStringLiteral("22000000000"));
    }

    void reportFont_data() {
        QTest::addColumn<double>("groesse");
        QTest::addColumn<int>("gerundet");
        QTest::newRow("10.5") << 10.5 << 10;
        QTest::newRow("11.5") << 11.5 << 12;
        QTest::newRow("9") << 9.0 << 9;
    }
    void reportFont() {
        QFETCH(double, groesse);
        QFETCH(int, gerundet);
        Umgebung u;
        frmEinstellungen& f = u.oeffnen();
        FontChoice wahl{QStringLiteral("Mono"), groesse, true, false, false, false};
        u.dialogs.answerFont(wahl).answerFont(std::nullopt);
        u.klicken("cmdSchriftart");
        QCOMPARE(u.daten.BerichtSchriftart, QStringLiteral("Mono"));
        QCOMPARE(u.daten.BerichtSchriftgroesse, int16_t(gerundet));
        // Cancel keeps the font the dialog held and writes one more sample line below.
        u.klicken("cmdSchriftart");
        QCOMPARE(u.dialogs.last().defaultText, QStringLiteral("Mono"));
        QCOMPARE(f.Probezeilen().size(), 2);
        QCOMPARE(f.Probezeilen()[0].y, 0);
        QVERIFY(f.Probezeilen()[1].y > 0);
        QCOMPARE(f.Probezeilen()[1].schrift.family(), QStringLiteral("Mono"));
        QVERIFY(f.Probezeilen()[1].schrift.bold());
        QCOMPARE(u.daten.BerichtSchriftgroesse, int16_t(gerundet));
    }

    void reportFontFailures_data() {
        QTest::addColumn<int>("nummer");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<int>("icon");
        QTest::newRow("no fonts")
            << 24574
            << QStringLiteral("Es sind keine geeigneten Schriftarten installiert. Für die "
                              "Druckfunktion eignen sich nur Schriften mit fester Breite der "
                              "einzelnen Zeichen, z.B. \"Courier New\".")
            << QString() << int(MsgIcon::Exclamation);
        QTest::newRow("other") << 7 << QStringLiteral("Fehler 7: Kaputt")
                               << QStringLiteral("Fehler") << int(MsgIcon::Critical);
        QTest::newRow("passed over") << 20001 << QString() << QString() << -1;
    }
    void reportFontFailures() {
        QFETCH(int, nummer);
        QFETCH(QString, meldung);
        QFETCH(QString, titel);
        QFETCH(int, icon);
        Umgebung u;
        frmEinstellungen& f = u.oeffnen();
        u.dialogs.failFont(nummer, QStringLiteral("Kaputt"));
        if (icon >= 0)
            u.dialogs.answerMessage();
        u.klicken("cmdSchriftart");
        QCOMPARE(u.dialogs.shown.size(), icon >= 0 ? 2 : 1);
        if (icon >= 0) {
            QCOMPARE(u.dialogs.last().prompt, meldung);
            QCOMPARE(u.dialogs.last().title, titel);
            QCOMPARE(int(u.dialogs.last().icon), icon);
        }
        QVERIFY(f.isVisible());
        QVERIFY(f.Probezeilen().isEmpty());
        QCOMPARE(u.daten.BerichtSchriftart, QStringLiteral("Courier New"));
    }

    void cancelOnFirstUseKeepsTheReportFont() {
        Umgebung u;
        frmEinstellungen& f = u.oeffnen();
        u.dialogs.answerFont(std::nullopt);
        u.klicken("cmdSchriftart");
        QCOMPARE(u.daten.BerichtSchriftart, QStringLiteral("Courier New"));
        QCOMPARE(u.daten.BerichtSchriftgroesse, int16_t(10));
        QVERIFY(f.Probezeilen().isEmpty());
    }

    void leftOnlyThroughItsButtons() {
        Umgebung u;
        u.hauptwidget.show();
        frmEinstellungen& f = u.oeffnen();
        f.activateWindow();
        QCoreApplication::processEvents();
        QVERIFY(f.isActiveWindow());
        u.tippen(u.box("txtProdukt", 0), QStringLiteral("Cola"));
        QVERIFY(!f.close());
        QVERIFY(f.isVisible());
        QTest::keyClick(&f, Qt::Key_F1);
        QCOMPARE(u.system.helpContexts, QList<int>{10});
        QTest::keyClick(u.box("txtProdukt", 0), Qt::Key_Escape);
        QVERIFY(!f.isVisible());
        QCOMPARE(f.result(), int(QDialog::Rejected));
        QCoreApplication::processEvents();
        QVERIFY(u.hauptwidget.isActiveWindow());
        QCOMPARE(u.daten.Produkte[0], QString());
        QCOMPARE(u.hauptfenster.cmdArtikel[0]->text(), QString());

        u.oeffnen().activateWindow();
        QCoreApplication::processEvents();
        QVERIFY(u.fenster->isActiveWindow());
        u.tippen(u.box("txtProdukt", 0), QStringLiteral("Cola"));
        QTest::keyClick(u.box("txtProdukt", 0), Qt::Key_Return);
        QVERIFY(!u.fenster->isVisible());
        QCoreApplication::processEvents();
        QVERIFY(u.hauptwidget.isActiveWindow());
        QCOMPARE(u.daten.Produkte[0], QStringLiteral("Cola"));
    }
};

QTEST_MAIN(EinstellungenTest)
#include "einstellungen_test.moc"
