// Handler time of the main window: ringing up a unit and a complete payment, without printing.

#include "printing/widgets/QtPrinterSurface.h"
#include "register/ZentralModul.h"
#include "sale/Fensteroeffner.h"
#include "sale/Form1.h"
#include "ui/Dialogs.h"
#include "ui/Services.h"
#include "ui/SystemServices.h"
#include "ui/widgets/QtUserSettings.h"
#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
void anwendung() {
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "tillora_bench";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
}

// The operator pays exactly the total and answers every question with Yes.
class Bediener : public Dialogs {
public:
    MsgResult messageBox(const QString&, MsgIcon, MsgButtons, const QString&) override {
        return MsgResult::Yes;
    }
    QString inputBox(const QString&, const QString&, const QString& vorgabe, bool) override {
        return vorgabe;
    }
    std::optional<QString> saveFile(const QString&, const QString&, int, const QString&) override {
        return std::nullopt;
    }
    std::optional<FontChoice> chooseFont(const FontChoice&) override { return std::nullopt; }
    std::optional<PrinterChoice> choosePrinter(const PrinterRequest&) override {
        return std::nullopt;
    }
};

class StillesSystem : public SystemServices {
public:
    void beep() override {}
    void showHelp(int) override {}
    void terminate() override {}
};

class KeineFenster : public Fensteroeffner {
public:
    void EinstellungenZeigen() override {}
    void InfoZeigen() override {}
};

// A main window with 36 items at 100 to 135 cents; nothing prints, saving goes to a temp dir.
struct Laden {
    QTemporaryDir ordner;
    Bediener dialogs;
    QtPrinterSurface drucker{ordner.path() + QStringLiteral("/druck")};
    QtUserSettings einstellungen{ordner.path() + QStringLiteral("/konfig")};
    StillesSystem system;
    Services services{dialogs, drucker, einstellungen, system, ordner.path()};
    ZentralModul daten;
    KeineFenster fenster;
    std::unique_ptr<Form1> form;

    Laden() {
        anwendung();
        form = std::make_unique<Form1>(daten, services, fenster);
        daten.Mehrberechnung = QStringLiteral("VAT");
        daten.MehrProzent = 19;
        for (int k = 0; k < ZentralModul::ArtikelAnzahl; ++k) {
            daten.Produkte[k] = QStringLiteral("Artikel%1").arg(k);
            daten.Preise[k] = 100 + k;
            form->hauptfenster().cmdArtikel[k]->setText(QStringLiteral("%1").arg(k));
        }
    }
    void klick(int slot) { form->hauptfenster().cmdArtikel[slot]->click(); }
    void volleBestellung() {
        for (int k = 0; k < ZentralModul::ArtikelAnzahl; ++k)
            klick(k);
    }
    void bezahlen() {
        form->findChild<QPushButton*>(QStringLiteral("cmdRueckgeld"))->click();
        daten.BedienungenUmsatz.fill(0);
        daten.ProdukteVerkauft.fill(0);
    }
};

void RingUpIntoFullOrder(benchmark::State& state) {
    Laden laden;
    laden.volleBestellung();
    int einheiten = 0;
    for (auto _ : state) {
        laden.klick(einheiten % ZentralModul::ArtikelAnzahl);
        // Stay below the 999 units a slot can hold.
        if (++einheiten == ZentralModul::ArtikelAnzahl * 900) {
            state.PauseTiming();
            laden.bezahlen();
            laden.volleBestellung();
            einheiten = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(RingUpIntoFullOrder);

void PayFullOrder(benchmark::State& state) {
    Laden laden;
    for (auto _ : state) {
        state.PauseTiming();
        laden.volleBestellung();
        state.ResumeTiming();
        laden.bezahlen();
    }
}
BENCHMARK(PayFullOrder);
} // namespace
