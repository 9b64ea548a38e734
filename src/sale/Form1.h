#pragma once

#include "printing/Bondruck.h"
#include "register/Auftrag.h"
#include "register/ZentralModul.h"
#include "sale/Hauptfenster.h"
#include "ui/Services.h"
#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>

class QKeyEvent;

class Fensteroeffner;
class Linie;
class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class class_Elastic;

// The main window: cashier selection, order entry, totals, payment. Idle between sales,
// selling while an order is open.
class Form1 : public QMainWindow {
    Q_OBJECT
public:
    Form1(ZentralModul& daten, Services& services, Fensteroeffner& fenster,
          QWidget* parent = nullptr);
    ~Form1() override;

    const Hauptfenster& hauptfenster() const { return hauptfenster_; }
    const Auftrag& auftrag() const { return auftrag_; }

protected:
    // The vouchers and the save of a sale.
    virtual void DruckBonKunde();
    virtual void DruckBonArtikel(int16_t slot);
    virtual void DatenSpeichern();

    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    // Building the window (Form1.cpp).
    void SteuerelementeAnlegen();
    void MenuesAnlegen();
    void Verbinden();
    void Starten();
    class_Elastic& Elastic();

    // States and cashiers (Form1.cpp).
    void ModusLeerlauf();
    void ModusVerkauf();
    void SetzeDateiMenue(bool aktiv);
    void cmdBedienung_Click(int index);
    void mnuLaden_Click();

    // Keyboard (Form1Tastatur.cpp).
    bool TasteGedrueckt(QObject* empfaenger, QKeyEvent* taste);
    void TasteUnten(const QKeyEvent* taste);
    void ZeichenGedrueckt(const QKeyEvent* taste);

    // Order entry (Form1Auftrag.cpp).
    void cmdArtikel_Click(int index);
    void lstEingabe_DblClick();
    void cmdMal_Click();
    void AnzahlAendern(int zeile);
    int16_t AnzahlErfragen(int slot);
    bool KeineArtikel() const;
    bool SummeImBereich(const std::array<int16_t, ZentralModul::ArtikelAnzahl>& anzahl);
    bool BonSofort() const;

    // Totals and payment (Form1Zahlung.cpp).
    void SummeAnzeigen();
    void cmdRueckgeld_Click();
    bool StatistikImBereich();
    void VerkaufAbschliessen();
    void cmdVerkaufAbbrechen_Click();
    void BonsDrucken(const std::function<void()>& drucken);
    void AuftragLeeren();

    ZentralModul& daten_;
    Services& services_;
    Fensteroeffner& fenster_;
    Auftrag auftrag_;
    Bondruck bondruck_;
    std::unique_ptr<class_Elastic> elastic_;
    bool InitLaeuft = false;
    Hauptfenster hauptfenster_;

    QLabel* Label3 = nullptr;
    QLineEdit* txtBedienung = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* txtArtikel = nullptr;
    std::array<QPushButton*, 14> cmdBedienung{};
    std::array<Linie*, 3> Line2{};
    std::array<QPushButton*, ZentralModul::ArtikelAnzahl> cmdArtikel{};
    QPushButton* cmdMal = nullptr;
    QListWidget* lstEingabe = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblSumme = nullptr;
    QLineEdit* txtSumme = nullptr;
    QPushButton* cmdRueckgeld = nullptr;
    QPushButton* cmdVerkaufAbbrechen = nullptr;
    QLabel* lbltax1 = nullptr;
    QLabel* lblTax = nullptr;

    QMenu* mnuDatei = nullptr;
    QAction* mnuLaden = nullptr;
    QAction* mnuSpeichern = nullptr;
    QAction* mnutrennung = nullptr;
    QAction* mnuBeenden = nullptr;
    QAction* mnuEinstellungen = nullptr;
    QMenu* mnuHilfe = nullptr;
    QAction* mnuInfo = nullptr;
};
