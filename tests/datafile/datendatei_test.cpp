#include "Dateien.h"
#include "Doubles.h"
#include "ScriptedDialogs.h"
#include "datafile/Dateizugriff.h"
#include "datafile/Datendatei.h"
#include "datafile/IniDatei.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace {
// Every field the file keeps set to something that is not a start-up value.
ZentralModul Gefuellt() {
    ZentralModul d;
    for (int k = 0; k < ZentralModul::ArtikelAnzahl; ++k) {
        d.Produkte[k] = k % 3 ? QStringLiteral("Artikel %1").arg(k) : QString();
        d.Preise[k] = 100 * k - 250;
        d.ProdukteVerkauft[k] = 7 * k;
        d.Farbe[k] = k % 2 ? QString::number(65536 * k) : QStringLiteral("-2147483633");
    }
    d.Produkte[3] = QStringLiteral("Müsli");
    for (int k = 1; k <= ZentralModul::BedienungenAnzahl; ++k) {
        d.Bedienungen[k] = QStringLiteral("Kassierer %1").arg(k);
        d.BedienungenUmsatz[k] = 2'000'000'000 - k;
    }
    d.Bedienungen[1] = QStringLiteral("Sören Weiß");
    for (int k = 0; k < int(d.Kopf.size()); ++k)
        d.Kopf[k] = QStringLiteral("Kopf %1 · Straße").arg(k);
    for (int k = 0; k < int(d.Fuss.size()); ++k)
        d.Fuss[k] = QStringLiteral("Fuß %1 – danke").arg(k);
    d.Kopf[2].clear();
    d.Druckerunterstuetzung = true;
    d.Einzeilenabstand = true;
    d.Schriftart = QStringLiteral("Liberation Mono");
    d.Schriftgroesse = 9;
    d.SchriftartKopf = QStringLiteral("Liberation Sans");
    d.SchriftgroesseKopf = 12;
    d.BonProKunde = true;
    d.BonSofort = true;
    d.Mehrberechnung = QStringLiteral("SALES");
    d.MwStDrucken = true;
    d.MehrProzent = 19;
    d.DatumDrucken = true;
    d.BedienungDrucken = true;
    d.BonNr = 32767;
    d.ZeichenZeile = 42;
    return d;
}

// The stored fields as texts, to compare them and to name them in tables.
using Feld = std::function<QString(const ZentralModul&)>;
const QHash<QString, Feld>& Felder() {
    static const QHash<QString, Feld> felder = [] {
        QHash<QString, Feld> f;
        const auto zahl = [](auto wert) { return QString::number(wert); };
        for (int k = 0; k < ZentralModul::ArtikelAnzahl; ++k) {
            f.insert(QStringLiteral("Produkte(%1)").arg(k),
                     [k](const ZentralModul& d) { return d.Produkte[k]; });
            f.insert(QStringLiteral("Preise(%1)").arg(k),
                     [k, zahl](const ZentralModul& d) { return zahl(d.Preise[k]); });
            f.insert(QStringLiteral("ProdukteVerkauft(%1)").arg(k),
                     [k, zahl](const ZentralModul& d) { return zahl(d.ProdukteVerkauft[k]); });
            f.insert(QStringLiteral("Farbe(%1)").arg(k),
                     [k](const ZentralModul& d) { return d.Farbe[k]; });
        }
        for (int k = 1; k <= ZentralModul::BedienungenAnzahl; ++k) {
            f.insert(QStringLiteral("Bedienungen(%1)").arg(k),
                     [k](const ZentralModul& d) { return d.Bedienungen[k]; });
            f.insert(QStringLiteral("BedienungenUmsatz(%1)").arg(k),
                     [k, zahl](const ZentralModul& d) { return zahl(d.BedienungenUmsatz[k]); });
        }
        for (int k = 0; k < 7; ++k)
            f.insert(QStringLiteral("Kopf(%1)").arg(k),
                     [k](const ZentralModul& d) { return d.Kopf[k]; });
        for (int k = 0; k < 4; ++k)
            f.insert(QStringLiteral("Fuss(%1)").arg(k),
                     [k](const ZentralModul& d) { return d.Fuss[k]; });
        f.insert("Druckerunterstuetzung",
                 [zahl](const ZentralModul& d) { return zahl(d.Druckerunterstuetzung); });
        f.insert("Einzeilenabstand",
                 [zahl](const ZentralModul& d) { return zahl(d.Einzeilenabstand); });
        f.insert("Schriftart", [](const ZentralModul& d) { return d.Schriftart; });
        f.insert("Schriftgroesse",
                 [zahl](const ZentralModul& d) { return zahl(d.Schriftgroesse); });
        f.insert("SchriftartKopf", [](const ZentralModul& d) { return d.SchriftartKopf; });
        f.insert("SchriftgroesseKopf",
                 [zahl](const ZentralModul& d) { return zahl(d.SchriftgroesseKopf); });
        f.insert("Bon", [zahl](const ZentralModul& d) {
            return zahl(d.BonProKunde) + u'/' + zahl(d.BonProArtikel);
        });
        f.insert("BonSofort", [zahl](const ZentralModul& d) { return zahl(d.BonSofort); });
        f.insert("Mehrberechnung", [](const ZentralModul& d) { return d.Mehrberechnung; });
        f.insert("MwStDrucken", [zahl](const ZentralModul& d) { return zahl(d.MwStDrucken); });
        f.insert("MehrProzent", [zahl](const ZentralModul& d) { return zahl(d.MehrProzent); });
        f.insert("DatumDrucken", [zahl](const ZentralModul& d) { return zahl(d.DatumDrucken); });
        f.insert("BedienungDrucken",
                 [zahl](const ZentralModul& d) { return zahl(d.BedienungDrucken); });
        f.insert("BonNr", [zahl](const ZentralModul& d) { return zahl(d.BonNr); });
        f.insert("ZeichenZeile", [zahl](const ZentralModul& d) { return zahl(d.ZeichenZeile); });
        return f;
    }();
    return felder;
}

void VergleicheFelder(const ZentralModul& ist, const ZentralModul& soll) {
    for (auto it = Felder().begin(); it != Felder().end(); ++it)
        QVERIFY2(it.value()(ist) == it.value()(soll),
                 qPrintable(QStringLiteral("%1: %2 instead of %3")
                                .arg(it.key(), it.value()(ist), it.value()(soll))));
}

struct Absturz {};
} // namespace

class DatendateiTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ordner_.emplace();
        pfad_ = ordner_->filePath(QStringLiteral("daten.ini"));
    }

    void roundTripRestoresEveryField_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<double>("satz");
        QTest::addColumn<QString>("satztext");
        QTest::addColumn<bool>("proArtikel");
        QTest::addColumn<QString>("steuer");
        QTest::newRow("German settings, per item")
            << QLocale(QLocale::German, QLocale::Germany) << 7.5 << "7,5" << true << "VAT";
        QTest::newRow("English settings, per customer")
            << QLocale(QLocale::English, QLocale::UnitedStates) << 1234.25 << "1234.25" << false
            << "No";
    }
    void roundTripRestoresEveryField() {
        QFETCH(QLocale, locale);
        QFETCH(double, satz);
        QFETCH(QString, satztext);
        QFETCH(bool, proArtikel);
        QFETCH(QString, steuer);
        QLocale::setDefault(locale);
        ZentralModul gespeichert = Gefuellt();
        gespeichert.MehrProzent = satz;
        gespeichert.BonProArtikel = proArtikel;
        gespeichert.BonProKunde = !proArtikel;
        gespeichert.Mehrberechnung = steuer;
        ScriptedDialogs dialogs;
        QVERIFY(DatenSpeichern(gespeichert, dialogs, pfad_));
        QCOMPARE(IniDatei(Inhalt(pfad_)).lesen("Drucker", "MehrProzent:"), satztext);

        ZentralModul geladen;
        QVERIFY(DatenLaden(geladen, dialogs, pfad_));
        VergleicheFelder(geladen, gespeichert);
        QVERIFY(dialogs.shown.isEmpty());
    }

    // How each kind of value loads, starting from register data where every field is set.
    void loadRules_data() {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("erwartet");
        const QByteArray drucker("[Drucker]\r\n");
        QTest::newRow("60-character cashier name") << "[Bedienungen]\r\n1:=" + QByteArray(60, 'x')
                                                   << "Bedienungen(1)" << QString(49, u'x');
        QTest::newRow("tax print flag in any case")
            << QByteArray("[DRUCKER]\r\nmEhRwErTsTeUeR:=1\r\n") << "MwStDrucken"
            << "1";
        QTest::newRow("tax mode vat with blanks") << drucker + "Mehrberechnung:=  vat  "
                                                  << "Mehrberechnung"
                                                  << "VAT";
        QTest::newRow("tax mode of another word") << drucker + "Mehrberechnung:=Brutto"
                                                  << "Mehrberechnung"
                                                  << "SALES";
        QTest::newRow("tax mode absent") << drucker << "Mehrberechnung"
                                         << "SALES";
        QTest::newRow("voucher mode Kunde") << drucker + "Bon:=Kunde"
                                            << "Bon"
                                            << "0/0";
        QTest::newRow("voucher mode artikel") << drucker + "Bon:=artikel"
                                              << "Bon"
                                              << "0/1";
        QTest::newRow("timing word Sofort") << drucker + "BonSofort:=Sofort"
                                            << "BonSofort"
                                            << "0";
        QTest::newRow("flag minus one") << drucker + "unterstuetzung:=-1"
                                        << "Druckerunterstuetzung"
                                        << "0";
        QTest::newRow("flag two") << drucker + "unterstuetzung:=2"
                                  << "Druckerunterstuetzung"
                                  << "0";
        QTest::newRow("flag word") << drucker + "unterstuetzung:=ja"
                                   << "Druckerunterstuetzung"
                                   << "0";
        QTest::newRow("flag one") << drucker + "datum:=1"
                                  << "DatumDrucken"
                                  << "1";
        QTest::newRow("receipt number absent") << drucker << "BonNr"
                                               << "77";
        QTest::newRow("receipt number not a number") << drucker + "bonnr:=x"
                                                     << "BonNr"
                                                     << "77";
        QTest::newRow("receipt number beyond 16 bits") << drucker + "bonnr:=40000"
                                                       << "BonNr"
                                                       << "32767";
        QTest::newRow("receipt number negative") << drucker + "bonnr:=-5"
                                                 << "BonNr"
                                                 << "0";
        QTest::newRow("font size below 16 bits") << drucker + "schriftgroesse:=-40000"
                                                 << "Schriftgroesse"
                                                 << "-32768";
        QTest::newRow("line width absent") << drucker << "ZeichenZeile"
                                           << "40";
        QTest::newRow("turnover absent") << drucker << "BedienungenUmsatz(1)"
                                         << "0";
        QTest::newRow("turnover below 32 bits")
            << QByteArray("[BedienungenUmsatz]\r\n1:=-99999999999") << "BedienungenUmsatz(1)"
            << "-2147483648";
        QTest::newRow("count halves to even")
            << QByteArray("[ProdukteVerkauft]\r\n0:=2,5") << "ProdukteVerkauft(0)"
            << "2";
        QTest::newRow("price absent") << drucker << "Preise(0)"
                                      << "0";
        QTest::newRow("price not a number") << QByteArray("[Preise]\r\n0:=abc") << "Preise(0)"
                                            << "0";
        QTest::newRow("price beyond 32 bits")
            << QByteArray("[Preise]\r\n0:=99999999999") << "Preise(0)"
            << "2147483647";
        QTest::newRow("rate not a number") << drucker + "mehrprozent:=abc"
                                           << "MehrProzent"
                                           << "0";
        QTest::newRow("font name empty") << drucker + "schriftart:="
                                         << "Schriftart"
                                         << "FontA12";
        QTest::newRow("header font absent") << drucker << "SchriftartKopf"
                                            << "FontA12";
        QTest::newRow("header line exactly") << drucker + "kopf0:= Caf\xe9  \"am Markt\" "
                                             << "Kopf(0)"
                                             << "Café  \"am Markt\"";
        QTest::newRow("header line empty") << drucker + "kopf2:="
                                           << "Kopf(2)"
                                           << "";
        QTest::newRow("binary file")
            << QByteArrayLiteral("\x00\xff[Pr\x00]\r\n\x01=\x02\r\n[Preise]\r\n0:=12\r\n\xfe\xff")
            << "Preise(0)"
            << "12";
        QTest::newRow("file cut inside a line") << QByteArray("[Preise]\r\n0:=1") << "Preise(0)"
                                                << "1";
        QTest::newRow("file cut inside a section name")
            << QByteArray("[Preise]\r\n0:=1\r\n[Pre") << "Preise(0)"
            << "1";
    }
    void loadRules() {
        QFETCH(QByteArray, datei);
        QFETCH(QString, feld);
        QFETCH(QString, erwartet);
        QVERIFY(Felder().contains(feld));
        Anlegen(pfad_, datei);
        ZentralModul daten = Gefuellt();
        daten.BonNr = 77;
        daten.ZeichenZeile = 40;
        daten.BonProArtikel = true;
        ScriptedDialogs dialogs;
        QVERIFY(DatenLaden(daten, dialogs, pfad_));
        QCOMPARE(Felder()[feld](daten), erwartet);
    }

    void loadsAFileWrittenOnWindows() {
        ZentralModul daten;
        ScriptedDialogs dialogs;
        QVERIFY(
            DatenLaden(daten, dialogs, QStringLiteral(TILLORA_FIXTURES "/ini/daten-windows.ini")));
        QCOMPARE(daten.Bedienungen[1], QStringLiteral("Sören"));
        QCOMPARE(daten.Produkte[26], QStringLiteral("Würstchen"));
        QCOMPARE(daten.Fuss[2], QStringLiteral("Öffnungszeiten: Mo–Fr 7–18 Uhr"));
        QCOMPARE(daten.BedienungenUmsatz[5], -150);
        QCOMPARE(daten.Preise[25], -25);
        QCOMPARE(daten.Farbe[7], QStringLiteral("-2147483633"));
        QCOMPARE(daten.MehrProzent, 7.5);
        QCOMPARE(daten.Mehrberechnung, QStringLiteral("VAT"));
        QVERIFY(daten.BonProArtikel && !daten.BonProKunde && daten.BonSofort);
        QCOMPARE(daten.BonNr, int16_t(1234));
        QCOMPARE(daten.SchriftgroesseKopf, int16_t(11));
    }

    void loadWithoutFileChangesNothing_data() {
        QTest::addColumn<bool>("ordner");
        QTest::newRow("no file") << false;
        QTest::newRow("daten.ini is a directory") << true;
    }
    void loadWithoutFileChangesNothing() {
        QFETCH(bool, ordner);
        if (ordner)
            QVERIFY(QDir().mkdir(pfad_));
        ZentralModul daten = Gefuellt();
        ScriptedDialogs dialogs;
        dialogs.answerMessage();
        QVERIFY(!DatenLaden(daten, dialogs, pfad_));
        QCOMPARE(dialogs.last().prompt,
                 QStringLiteral("Keine Daten vorhanden.\r\nBitte unter \"Einstellungen\" Daten "
                                "eingeben und speichern."));
        QCOMPARE(dialogs.last().icon, MsgIcon::Information);
        QCOMPARE(dialogs.last().title, QStringLiteral("Öffnen nicht möglich"));
        VergleicheFelder(daten, Gefuellt());
    }

    void saveWithoutItemsWritesNothing_data() {
        QTest::addColumn<QByteArray>("vorher");
        QTest::newRow("no file") << QByteArray();
        QTest::newRow("a file") << QByteArray("[Produkte]\r\n0:=Cola\r\n");
    }
    void saveWithoutItemsWritesNothing() {
        QFETCH(QByteArray, vorher);
        if (!vorher.isEmpty())
            Anlegen(pfad_, vorher);
        ZentralModul daten = Gefuellt();
        daten.Produkte.fill(QString());
        ScriptedDialogs dialogs;
        dialogs.answerMessage();
        QVERIFY(!DatenSpeichern(daten, dialogs, pfad_));
        QCOMPARE(dialogs.last().prompt, QStringLiteral("No items entered."));
        QCOMPARE(dialogs.last().icon, MsgIcon::Exclamation);
        QCOMPARE(dialogs.last().title, QStringLiteral("Speichern nicht möglich"));
        QCOMPARE(QFile::exists(pfad_), !vorher.isEmpty());
        QCOMPARE(Inhalt(pfad_), vorher);
    }

    void saveWritesSectionsAndKeysInOrder() {
        ZentralModul daten;
        daten.Produkte[35] = QStringLiteral("Eis");
        daten.Schriftart = QStringLiteral("A");
        daten.Schriftgroesse = 8;
        daten.SchriftartKopf = QStringLiteral("B");
        daten.SchriftgroesseKopf = 9;
        daten.BonProArtikel = true;
        daten.Mehrberechnung = QStringLiteral("VAT");
        ScriptedDialogs dialogs;
        QVERIFY(DatenSpeichern(daten, dialogs, pfad_));

        const QByteArray datei = Inhalt(pfad_);
        QVERIFY(datei.endsWith("\r\n"));
        QStringList abschnitte;
        QHash<QString, QStringList> schluessel;
        for (const QByteArray& zeile : datei.chopped(1).split('\n')) {
            QVERIFY(zeile.endsWith('\r'));
            const QString text = QString::fromLatin1(zeile.chopped(1));
            if (text.startsWith(u'['))
                abschnitte << text;
            else
                schluessel[abschnitte.last()] << text.section(u'=', 0, 0);
        }
        QCOMPARE(abschnitte,
                 QStringList({"[Bedienungen]", "[BedienungenUmsatz]", "[Produkte]",
                              "[ProdukteVerkauft]", "[Preise]", "[Farbe]", "[Drucker]"}));
        for (const QString& a : abschnitte.first(6))
            QCOMPARE(schluessel[a].size(), a.startsWith("[Bedienungen") ? 11 : 36);
        QCOMPARE(schluessel["[Produkte]"].last(), QStringLiteral("35:"));
        QCOMPARE(
            schluessel["[Drucker]"],
            QStringList(
                {"unterstuetzung:", "ezeilenabstand:", "bonnr:",          "ZeichenZeile:",
                 "schriftart:",     "schriftgroesse:", "schriftartkopf:", "schriftgroessekopf:",
                 "kopf0:",          "kopf1:",          "kopf2:",          "kopf3:",
                 "kopf4:",          "kopf5:",          "kopf6:",          "fuss0:",
                 "fuss1:",          "fuss2:",          "fuss3:",          "Bon:",
                 "BonSofort:",      "Mehrberechnung:", "Mehrwertsteuer:", "MehrProzent:",
                 "Datum:",          "Bedienung:"}));
    }

    // Lines the program does not write, and keys a save skips, stay as they were.
    void saveKeepsOtherLines() {
        const QList<QByteArray> eigene = {"; von Hand ergänzt",
                                          "[Eigenes]",
                                          "Notiz=bitte nicht löschen",
                                          "",
                                          "[Drucker]",
                                          "schriftart:=Alt",
                                          "schriftgroesse:=8",
                                          "Bon:=kunde",
                                          "Mehrberechnung:=VAT",
                                          "fremd:= bleibt ",
                                          "ohne Zuweisung"};
        Anlegen(pfad_, eigene.join("\r\n") + "\r\n");
        ZentralModul daten;
        daten.Produkte[0] = QStringLiteral("Cola");
        daten.MehrProzent = -3;
        ScriptedDialogs dialogs;
        QVERIFY(DatenSpeichern(daten, dialogs, pfad_));

        const QList<QByteArray> zeilen = Inhalt(pfad_).split('\n');
        qsizetype gefunden = 0;
        for (const QByteArray& zeile : zeilen)
            if (gefunden < eigene.size() && zeile == eigene[gefunden] + '\r')
                ++gefunden;
        QCOMPARE(gefunden, eigene.size());
        QCOMPARE(IniDatei(Inhalt(pfad_)).lesen("Drucker", "MehrProzent:"), QStringLiteral("0"));
    }

    void lineBreakInANameAddsNoKey() {
        ZentralModul daten;
        daten.Produkte[0] = QStringLiteral("Cola");
        daten.Preise[0] = 250;
        daten.Bedienungen[1] = QStringLiteral("Anna\r\n[Preise]\r\n0:=1\n");
        ScriptedDialogs dialogs;
        QVERIFY(DatenSpeichern(daten, dialogs, pfad_));
        ZentralModul geladen;
        QVERIFY(DatenLaden(geladen, dialogs, pfad_));
        QCOMPARE(geladen.Preise[0], 250);
        QCOMPARE(geladen.Bedienungen[1], QStringLiteral("Anna[Preise]0:=1"));
    }

    // A save that cannot write tells the operator, names the file and the reason, and leaves
    // the old file as it was.
    void failedSaveIsReported_data() {
        QTest::addColumn<QString>("fall");
        QTest::addColumn<int>("schritt");
        QTest::addColumn<QString>("grund");
        QTest::newRow("missing folder") << "ordner fehlt" << -1 << "No such file or directory";
        QTest::newRow("daten.ini is a directory") << "verzeichnis" << -1 << "Is a directory";
        QTest::newRow("write-protected file") << "schreibgeschuetzt" << -1 << "Permission denied";
        QTest::newRow("write error")
            << "" << int(Ersetzschritt::Schreiben) << "Nicht genügend Speicherplatz";
        QTest::newRow("sync error") << "" << int(Ersetzschritt::Sichern) << "E/A-Fehler";
        QTest::newRow("rename error")
            << "" << int(Ersetzschritt::Umbenennen) << "Zugriff verweigert";
    }
    void failedSaveIsReported() {
        QFETCH(QString, fall);
        QFETCH(int, schritt);
        QFETCH(QString, grund);
        const QByteArray alt("[Produkte]\r\n0:=Alt\r\n");
        if (fall == "ordner fehlt")
            pfad_ = ordner_->filePath(QStringLiteral("fehlt/daten.ini"));
        else if (fall == "verzeichnis")
            QVERIFY(QDir().mkdir(pfad_));
        else
            Anlegen(pfad_, alt);
        if (fall == "schreibgeschuetzt")
            QVERIFY(QFile::setPermissions(pfad_, QFile::ReadOwner | QFile::ReadGroup));
        const bool altDa = fall.isEmpty() || fall == "schreibgeschuetzt";
        Ersetzstoerung stoerung([&](Ersetzschritt s) -> std::optional<QString> {
            return int(s) == schritt ? std::optional(grund) : std::nullopt;
        });
        ScriptedDialogs dialogs;
        dialogs.answerMessage();
        QVERIFY(!DatenSpeichern(Gefuellt(), dialogs, pfad_));
        QCOMPARE(dialogs.last().icon, MsgIcon::Critical);
        QCOMPARE(dialogs.last().title, QStringLiteral("Speichern nicht möglich"));
        QVERIFY2(dialogs.last().prompt.contains(pfad_) && dialogs.last().prompt.contains(grund),
                 qPrintable(dialogs.last().prompt));
        if (altDa)
            QCOMPARE(Inhalt(pfad_), alt);
        QCOMPARE(QDir(ordner_->path()).entryList(QDir::Files),
                 altDa ? QStringList{"daten.ini"} : QStringList{});
    }

    void crashDuringSaveLeavesOldFileWhole_data() {
        QTest::addColumn<int>("schritt");
        QTest::newRow("creating") << int(Ersetzschritt::Anlegen);
        QTest::newRow("writing") << int(Ersetzschritt::Schreiben);
        QTest::newRow("syncing") << int(Ersetzschritt::Sichern);
        QTest::newRow("renaming") << int(Ersetzschritt::Umbenennen);
    }
    void crashDuringSaveLeavesOldFileWhole() {
        QFETCH(int, schritt);
        ScriptedDialogs dialogs;
        ZentralModul alt = Gefuellt();
        QVERIFY(DatenSpeichern(alt, dialogs, pfad_));
        const QByteArray altesInhalt = Inhalt(pfad_);
        ZentralModul neu = Gefuellt();
        neu.ProdukteVerkauft[0] += 1;
        neu.BonNr = 5;
        {
            Ersetzstoerung absturz([&](Ersetzschritt s) -> std::optional<QString> {
                if (int(s) == schritt)
                    throw Absturz{};
                return std::nullopt;
            });
            QVERIFY_THROWS_EXCEPTION(Absturz, DatenSpeichern(neu, dialogs, pfad_));
        }
        QCOMPARE(Inhalt(pfad_), altesInhalt);
        // The next save still works.
        QVERIFY(DatenSpeichern(neu, dialogs, pfad_));
        ZentralModul geladen;
        QVERIFY(DatenLaden(geladen, dialogs, pfad_));
        VergleicheFelder(geladen, neu);
    }

private:
    std::optional<QTemporaryDir> ordner_;
    QString pfad_;
};

QTEST_GUILESS_MAIN(DatendateiTest)
#include "datendatei_test.moc"
