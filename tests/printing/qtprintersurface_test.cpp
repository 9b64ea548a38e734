#include "ScriptedDialogs.h"
#include "printing/Berichte.h"
#include "printing/Bondruck.h"
#include "printing/widgets/QtPrinterSurface.h"
#include "ui/DialogComponent.h"
#include "ui/PlatformError.h"

#include <QDir>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {
QString Ausgabe(const QString& programm, const QStringList& argumente) {
    QProcess prozess;
    prozess.start(programm, argumente);
    if (!prozess.waitForFinished() || prozess.exitCode() != 0)
        return QStringLiteral("%1 failed: %2").arg(programm, prozess.readAllStandardError());
    return QString::fromUtf8(prozess.readAllStandardOutput());
}

// Text lines compared without their blanks: PDF text extraction spaces the letters of a
// spaced-out title freely.
QStringList Gefaltet(const QStringList& zeilen) {
    QStringList ergebnis;
    for (QString zeile : zeilen)
        if (!zeile.remove(QRegularExpression(QStringLiteral("\\s"))).isEmpty())
            ergebnis += zeile;
    return ergebnis;
}

QStringList PdfZeilen(const QString& pfad) {
    const QString text = Ausgabe(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-layout"), pfad, QStringLiteral("-")});
    return Gefaltet(text.split(QLatin1Char('\n')));
}

QString PdfInfo(const QString& pfad, const QString& feld) {
    const QRegularExpression muster(QStringLiteral("^%1:\\s*(.*)$").arg(feld),
                                    QRegularExpression::MultilineOption);
    return muster.match(Ausgabe(QStringLiteral("pdfinfo"), {pfad})).captured(1).trimmed();
}

// A surface that prints to PDF files in a temporary folder, whatever is installed here.
struct PdfDrucker {
    QTemporaryDir tmp;
    QString ordner = tmp.path() + QStringLiteral("/druck");
    QtPrinterSurface drucker{ordner};

    PdfDrucker() {
        drucker.setPrinterName(QString());
        drucker.setFontName(QStringLiteral("DejaVu Sans Mono"));
        drucker.setFontSize(10);
    }
    QStringList dateien() const {
        QStringList pfade;
        for (const QString& name :
             QDir(ordner).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name))
            pfade += ordner + QLatin1Char('/') + name;
        return pfade;
    }
};
} // namespace

class QtPrinterSurfaceTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void voucherAndPageReportsAsPdf() {
        PdfDrucker pdf;
        ZentralModul daten;
        daten.Druckerunterstuetzung = true;
        daten.BonProKunde = true;
        daten.Einzeilenabstand = true;
        daten.Schriftart = daten.SchriftartKopf = QStringLiteral("DejaVu Sans Mono");
        daten.Schriftgroesse = 10;
        daten.SchriftgroesseKopf = 12;
        daten.ZeichenZeile = 28;
        daten.Kopf[0] = QStringLiteral("Kiosk am Markt");
        daten.Kopf[1] = QStringLiteral("Marktplatz 3, Neustadt");
        daten.Fuss[0] = QStringLiteral("Vielen Dank für Ihren Besuch!");
        daten.MwStDrucken = true;
        daten.MehrProzent = 19;
        daten.DatumDrucken = true;
        daten.BedienungDrucken = true;
        daten.Bedienungen[1] = QStringLiteral("Jürgen");
        daten.BedienungenUmsatz[1] = 123456;
        daten.Bedienungen[2] = QStringLiteral("Maria");
        daten.BedienungenUmsatz[2] = 98765;
        daten.Produkte[0] = QStringLiteral("Kakao");
        daten.Preise[0] = 450;
        daten.ProdukteVerkauft[0] = 12;
        daten.Produkte[4] = QStringLiteral("Brezel");
        daten.Preise[4] = 120;
        daten.ProdukteVerkauft[4] = 7;
        daten.BerichtSchriftart = QStringLiteral("DejaVu Sans");
        daten.BerichtSchriftgroesse = 10;
        daten.BonNr = 41;
        Auftrag auftrag;
        auftrag.Anzahl[0] = 3;
        auftrag.Anzahl[4] = 1;
        auftrag.Summe = 1470;
        auftrag.Steuer = 235;
        const QDateTime jetzt(QDate(2026, 12, 13), QTime(9, 5));

        Bondruck bon(daten, auftrag, pdf.drucker);
        bon.uhr = [&] { return jetzt; };
        bon.DruckBonKunde();
        ScriptedDialogs dialogs;
        dialogs.answerPrinter(std::nullopt).answerPrinter(std::nullopt);
        DialogComponent dialog(dialogs);
        Berichte berichte(daten, pdf.drucker, dialog, dialogs);
        berichte.uhr = [&] { return jetzt; };
        berichte.UmsatzKassiererA4();
        berichte.AnzahlVerkauftA4();

        const QStringList dateien = pdf.dateien();
        QCOMPARE(dateien.size(), 3);
        const QString bonDatei = dateien.filter(QStringLiteral("/bon-")).value(0);
        const QStringList berichtDateien = dateien.filter(QStringLiteral("/bericht-"));
        QCOMPARE(berichtDateien.size(), 2);

        QCOMPARE(
            PdfZeilen(bonDatei),
            Gefaltet({"Kiosk am Markt", "Marktplatz 3, Neustadt", QString(28, '-'),
                      " 3x Kakao  13,50", " 1x Brezel  1,20", QString(28, '-'), "Tax ( 19%):  2,35",
                      "Summe:  14,70", QString(28, '-'), "Vielen Dank für Ihren Besuch!",
                      "13.12.26 09:05", "Kassierer: Jürgen", "Bon:   # 41"}));
        // A receipt page: at least the 80 mm of a roll, as wide as the longest line.
        const double breite =
            PdfInfo(bonDatei, QStringLiteral("Page size")).section(' ', 0, 0).toDouble();
        QVERIFY2(breite >= 226 && breite < 250, qPrintable(QString::number(breite)));

        const QStringList kassierer = PdfZeilen(berichtDateien[0]);
        QCOMPARE(kassierer.mid(0, 7),
                 Gefaltet({"T I L L O R A  Merovant 3.00", "U M S A T Z  P R O  K A S S I E R E R",
                           QString(37, '='), "13.12.26", "Umsatz / Kassierer:", QString(30, '-'),
                           "Kassierer Umsatz"}));
        QVERIFY(kassierer.contains(QStringLiteral("Jürgen1234,56")));
        QVERIFY(kassierer.contains(QStringLiteral("Maria987,65")));
        QVERIFY(kassierer.contains(QStringLiteral("2222,21")));
        QCOMPARE(kassierer.last(), QStringLiteral("AbrechnungerstelltmitTilloraMerovant3.00."));
        QVERIFY(PdfInfo(berichtDateien[0], QStringLiteral("Page size"))
                    .endsWith(QStringLiteral("(A4)")));

        const QStringList artikel = PdfZeilen(berichtDateien[1]);
        QVERIFY(artikel.contains(QStringLiteral("AnzahlBezeichnungEinzelpreisSumme")));
        QVERIFY(artikel.contains(QStringLiteral("12Kakao4,5054,00")));
        QVERIFY(artikel.contains(QStringLiteral("7Brezel1,208,40")));
    }

    void unitsAndMeasures() {
        PdfDrucker pdf;
        QtPrinterSurface& d = pdf.drucker;
        QCOMPARE(d.scaleMode(), int(PrinterSurface::EinheitTwips));
        const double breiteTwips = d.textWidth(QStringLiteral("Summe"));
        const double hoeheTwips = d.textHeight(QStringLiteral("Summe"));
        d.setScaleMode(PrinterSurface::EinheitMillimeter);
        QCOMPARE(d.textWidth(QStringLiteral("Summe")), breiteTwips * 25.4 / 1440);
        QCOMPARE(d.textHeight(QStringLiteral("Summe")), hoeheTwips * 25.4 / 1440);
        // A 10 point line is a little more than 10 points (3.5 mm) high.
        QVERIFY(d.textHeight(QStringLiteral("x")) > 3.5 && d.textHeight(QStringLiteral("x")) < 5);
        QCOMPARE(d.textWidth(QStringLiteral("ab\r\nabcd")), d.textWidth(QStringLiteral("abcd")));
        QCOMPARE(d.textHeight(QStringLiteral("ab\r\nabcd")), 2 * d.textHeight(QStringLiteral("x")));
        const double klein = d.textWidth(QStringLiteral("Summe"));
        d.setFontSize(20);
        QVERIFY(qAbs(d.textWidth(QStringLiteral("Summe")) / klein - 2) < 0.05);

        d.setCurrentX(12);
        d.setCurrentY(10);
        d.print(QStringLiteral("eins\r\nzwei"));
        QCOMPARE(d.currentX(), 0.0);
        const double yMm = d.currentY();
        QCOMPARE(yMm, 10 + 2 * d.textHeight(QStringLiteral("x")));
        d.setScaleMode(PrinterSurface::EinheitTwips);
        QCOMPARE(d.currentY(), yMm * 1440 / 25.4);
    }

    void refusedSettings_data() {
        QTest::addColumn<int>("einstellung");
        QTest::addColumn<int>("wert");
        QTest::newRow("unknown paper code") << 0 << 1;
        QTest::newRow("unit without support") << 1 << 3;
        QTest::newRow("no copies") << 2 << 0;
    }
    // A refused setting fails with 380 and discards the document begun before it.
    void refusedSettings() {
        QFETCH(int, einstellung);
        QFETCH(int, wert);
        PdfDrucker pdf;
        pdf.drucker.print(QStringLiteral("Verworfen"));
        try {
            if (einstellung == 0)
                pdf.drucker.setPaperSize(wert);
            else if (einstellung == 1)
                pdf.drucker.setScaleMode(wert);
            else
                pdf.drucker.setCopies(static_cast<int16_t>(wert));
            QFAIL("the setting was accepted");
        } catch (const PlatformError& fehler) {
            QCOMPARE(fehler.number, FehlerNummer::UngueltigerWert);
        }
        QCOMPARE(pdf.drucker.currentY(), 0.0);
        pdf.drucker.print(QStringLiteral("Gedruckt"));
        pdf.drucker.endDoc();
        QCOMPARE(pdf.dateien().size(), 1);
        QCOMPARE(PdfZeilen(pdf.dateien().first()), QStringList{"Gedruckt"});
    }

    void everyDocumentGetsItsOwnFile() {
        PdfDrucker pdf;
        pdf.drucker.endDoc(); // nothing drawn: no document
        for (const QString& text :
             {QStringLiteral("eins"), QStringLiteral("zwei"), QStringLiteral("drei")}) {
            pdf.drucker.print(text);
            pdf.drucker.endDoc();
        }
        QStringList texte;
        for (const QString& datei : pdf.dateien())
            texte += PdfZeilen(datei);
        texte.sort();
        QCOMPARE(texte, (QStringList{"drei", "eins", "zwei"}));
    }

    void copiesAndTwoTextsOnALine() {
        PdfDrucker pdf;
        pdf.drucker.setCopies(2);
        pdf.drucker.print(QStringLiteral("12x "), QStringLiteral("Kaffee  54,00"));
        pdf.drucker.endDoc();
        const QString datei = pdf.dateien().value(0);
        QCOMPARE(PdfInfo(datei, QStringLiteral("Pages")), QStringLiteral("2"));
        QCOMPARE(PdfZeilen(datei).first(), QStringLiteral("12xKaffee54,00"));

        // Copies belong to one document.
        pdf.drucker.print(QStringLiteral("danach"));
        pdf.drucker.endDoc();
        QCOMPARE(pdf.dateien().size(), 2);
        const QString zweite = pdf.dateien().filter(QRegularExpression("-00[2-9]\\.pdf$")).value(0);
        QCOMPARE(PdfInfo(zweite, QStringLiteral("Pages")), QStringLiteral("1"));
    }
};

QTEST_MAIN(QtPrinterSurfaceTest)
#include "qtprintersurface_test.moc"
