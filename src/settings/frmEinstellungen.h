#pragma once

#include "register/ZentralModul.h"
#include "sale/Hauptfenster.h"
#include "settings/Passwortschutz.h"
#include "settings/Uebernahme.h"
#include "ui/DialogComponent.h"
#include "ui/Services.h"
#include <QDialog>
#include <QFont>
#include <QList>

class QPushButton;
class QTabWidget;
class TabArtikel;
class TabBedienungen;
class TabBondrucker;
class TabKategorien;
class TabKopfFuss;
class TabPasswort;
class TabSteuer;
class TabUmsatz;

// The settings window: catalogue, cashiers, vouchers, tax, password, statistics and reports.
// Every opening creates it afresh from the register data; it is left only through "&Apply and
// Close" or "&Cancel".
class frmEinstellungen : public QDialog {
    Q_OBJECT
public:
    static constexpr int Hilfekontext = 10;

    frmEinstellungen(ZentralModul& daten, Services& services, const Hauptfenster& hauptfenster,
                     QWidget* parent = nullptr);
    ~frmEinstellungen() override;

    // Asks for the settings password when the protection is on; runs once per opening, when
    // the window first becomes active. A wrong answer applies the window as loaded and
    // closes it.
    void PasswortPruefen();

    struct Probezeile {
        QFont schrift;
        int y;
    };
    // The sample lines written with "Font and Size (Letter)", top to bottom.
    const QList<Probezeile>& Probezeilen() const { return probezeilen_; }

    // Escape: the same as "&Cancel".
    void reject() override;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Laden();
    void Verbinden();
    // Closes the window and gives the keyboard focus back to the main window.
    void Schliessen(QDialog::DialogCode ergebnis);

    void cmdOkClick();
    void cmdAbbrechenClick();
    void cmdSchriftartClick();
    void lblUmsatzGesamtClick();

    ZentralModul& daten_;
    Services& services_;
    const Hauptfenster hauptfenster_;
    DialogComponent dialogKomponente_;
    Passwortschutz passwortschutz_;
    bool passwortGeprueft_ = false;
    QList<Probezeile> probezeilen_;

    QTabWidget* SSTab1 = nullptr;
    TabArtikel* artikel_ = nullptr;
    TabBedienungen* bedienungen_ = nullptr;
    TabPasswort* passwort_ = nullptr;
    TabUmsatz* umsatz_ = nullptr;
    TabBondrucker* bondrucker_ = nullptr;
    TabKopfFuss* kopfFuss_ = nullptr;
    TabKategorien* kategorien_ = nullptr;
    TabSteuer* steuer_ = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdAbbrechen = nullptr;
    Reiter reiter_;
    Uebernahme uebernahme_;
};
