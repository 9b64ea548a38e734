#include "settings/frmEinstellungen.h"

#include "datafile/CsvExport.h"
#include "datafile/StatistikReset.h"
#include "printing/Berichte.h"
#include "register/Zahlen.h"
#include "sale/Hilfekontext.h"
#include "settings/KlickLabel.h"
#include "settings/TabArtikel.h"
#include "settings/TabBedienungen.h"
#include "settings/TabBondrucker.h"
#include "settings/TabKategorien.h"
#include "settings/TabKopfFuss.h"
#include "settings/TabPasswort.h"
#include "settings/TabSteuer.h"
#include "settings/TabUmsatz.h"
#include "ui/Dialogs.h"
#include "ui/PlatformError.h"
#include "ui/SystemServices.h"
#include "ui/widgets/Schriftwahl.h"
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// 10170 x 6780 twips at 15 twips per pixel.
constexpr QSize Groesse(678, 452);

const QString TitelPasswort = QStringLiteral("Passwortschutz");
// The answer is typed masked, so the prompt does not promise to show it.
const QString FragePasswort = QStringLiteral("Passwort für Einstellungen?");
const QString Probetext = QStringLiteral("This is sample text");
} // namespace

frmEinstellungen::frmEinstellungen(ZentralModul& daten, Services& services,
                                   const Hauptfenster& hauptfenster, QWidget* parent)
    : QDialog(parent), daten_(daten), services_(services), hauptfenster_(hauptfenster),
      dialogKomponente_(services.dialogs), passwortschutz_(services.userSettings),
      SSTab1(new QTabWidget(this)), artikel_(new TabArtikel(daten, SSTab1)),
      bedienungen_(new TabBedienungen(SSTab1)),
      passwort_(new TabPasswort(services.dialogs, SSTab1)), umsatz_(new TabUmsatz(SSTab1)),
      bondrucker_(new TabBondrucker(SSTab1)), kopfFuss_(new TabKopfFuss(SSTab1)),
      kategorien_(new TabKategorien(SSTab1)), steuer_(new TabSteuer(SSTab1)),
      cmdOk(new QPushButton(QStringLiteral("&Apply and Close"), this)),
      cmdAbbrechen(new QPushButton(QStringLiteral("&Cancel"), this)),
      reiter_{*artikel_,  *bedienungen_, *passwort_, *bondrucker_,
              *kopfFuss_, *kategorien_,  *steuer_},
      uebernahme_(reiter_, daten_, hauptfenster_, services.dialogs, passwortschutz_) {
    setWindowTitle(QStringLiteral("Settings"));
    SetzeHilfekontext(this, Hilfekontext);
    // Fixed border, no minimise, maximise or close command; stays above every other window.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint);
    setModal(true);
    setFixedSize(Groesse);
    if (const QScreen* bildschirm = screen())
        move(bildschirm->availableGeometry().center() - rect().center());

    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(artikel_, QStringLiteral("&Items"));
    SSTab1->addTab(bedienungen_, QStringLiteral("&Employees"));
    SSTab1->addTab(passwort_, QStringLiteral("&Password"));
    SSTab1->addTab(umsatz_, QStringLiteral("S&ales Report"));
    SSTab1->addTab(bondrucker_, QStringLiteral("&Voucher Printer"));
    SSTab1->addTab(kopfFuss_, QStringLiteral("Header / Footer"));
    SSTab1->addTab(kategorien_, QStringLiteral("Ca&tegories"));
    SSTab1->addTab(steuer_, QStringLiteral("Tax"));
    SSTab1->setCurrentIndex(0);
    // All eight tabs in one row within the fixed width.
    SSTab1->setUsesScrollButtons(false);
    SSTab1->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 4px 7px; }"));

    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setToolTip(QStringLiteral("Übernimmt die aktuellen Einstellungen"));
    cmdOk->setDefault(true);
    cmdAbbrechen->setObjectName(QStringLiteral("cmdAbbrechen"));
    cmdAbbrechen->setToolTip(
        QStringLiteral("Hauptfenster anzeigen. Einstellungen werden NICHT übernommen!"));
    cmdAbbrechen->setAutoDefault(false);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(cmdOk);
    knoepfe->addWidget(cmdAbbrechen);
    auto* seite = new QVBoxLayout(this);
    seite->setContentsMargins(4, 4, 4, 4);
    seite->addWidget(SSTab1);
    seite->addLayout(knoepfe);

    Laden();
    Verbinden();
}

frmEinstellungen::~frmEinstellungen() = default;

void frmEinstellungen::Laden() {
    artikel_->Laden();
    kategorien_->Laden(daten_);
    bedienungen_->Laden(daten_);
    umsatz_->Laden(daten_);
    if (daten_.BerichtSchriftart.isEmpty())
        daten_.BerichtSchriftart = QStringLiteral("Courier New");
    if (daten_.BerichtSchriftgroesse == 0)
        daten_.BerichtSchriftgroesse = 10;
    bondrucker_->Laden(daten_);
    kopfFuss_->Laden(daten_);
    steuer_->Laden(daten_);
}

void frmEinstellungen::Verbinden() {
    connect(cmdOk, &QPushButton::clicked, this, &frmEinstellungen::cmdOkClick);
    connect(cmdAbbrechen, &QPushButton::clicked, this, &frmEinstellungen::cmdAbbrechenClick);
    connect(umsatz_->cmdSchriftart, &QPushButton::clicked, this,
            &frmEinstellungen::cmdSchriftartClick);
    connect(umsatz_->lblUmsatzGesamt, &KlickLabel::clicked, this,
            &frmEinstellungen::lblUmsatzGesamtClick);

    const auto berichte = [this] {
        return Berichte(daten_, services_.printer, dialogKomponente_, services_.dialogs);
    };
    connect(umsatz_->cmdDruckenUmsatzKassiererA4, &QPushButton::clicked, this,
            [berichte] { berichte().UmsatzKassiererA4(); });
    connect(umsatz_->cmdDruckenAnzahlVerkauftA4, &QPushButton::clicked, this,
            [berichte] { berichte().AnzahlVerkauftA4(); });
    connect(umsatz_->cmdDruckenUmsatzKassiererBon, &QPushButton::clicked, this,
            [berichte] { berichte().UmsatzKassiererBon(); });
    connect(umsatz_->cmdDruckenAnzahlVerkauftBon, &QPushButton::clicked, this,
            [berichte] { berichte().AnzahlVerkauftBon(); });
    connect(umsatz_->cmdCSVExportieren, &QPushButton::clicked, this,
            [this] { CSVAnzahlVerkauft(daten_, dialogKomponente_, services_.dialogs); });
    connect(umsatz_->cmdUmsatzKassierer, &QPushButton::clicked, this,
            [this] { CSVUmsatzKassierer(daten_, dialogKomponente_, services_.dialogs); });
    connect(umsatz_->cmdRuecksetzen, &QPushButton::clicked, this, [this] {
        StatistikZuruecksetzen(services_.dialogs, services_.system, services_.datenIniPfad());
    });
}

void frmEinstellungen::PasswortPruefen() {
    if (passwortGeprueft_)
        return;
    passwortGeprueft_ = true;
    const QString gespeichertesPasswort = passwortschutz_.Gespeichert();
    if (!passwortschutz_.Aktiv())
        return;
    passwort_->chkPasswort->setChecked(true);
    const QString antwort = services_.dialogs.inputBox(FragePasswort, TitelPasswort, {}, true);
    if (Passwortschutz::Stimmt(antwort, gespeichertesPasswort))
        return;
    // A wrong answer never leaves the window open, not even when the loaded entries fail a
    // check of Apply.
    uebernahme_.Ausfuehren();
    Schliessen(QDialog::Accepted);
}

void frmEinstellungen::Schliessen(QDialog::DialogCode ergebnis) {
    done(ergebnis);
    if (hauptfenster_.fenster) {
        hauptfenster_.fenster->activateWindow();
        hauptfenster_.fenster->setFocus();
    }
}

void frmEinstellungen::cmdOkClick() {
    if (uebernahme_.Ausfuehren())
        Schliessen(QDialog::Accepted);
}

void frmEinstellungen::cmdAbbrechenClick() {
    Schliessen(QDialog::Rejected);
}

void frmEinstellungen::reject() {
    cmdAbbrechenClick();
}

void frmEinstellungen::lblUmsatzGesamtClick() {
    umsatz_->lblUmsatzGesamt->setText(QString::number(daten_.UmsatzGesamt()));
}

void frmEinstellungen::cmdSchriftartClick() {
    try {
        dialogKomponente_.showFont();
    } catch (const PlatformError& fehler) {
        if (fehler.number == FehlerNummer::KeineSchriften)
            services_.dialogs.message(
                QStringLiteral("Es sind keine geeigneten Schriftarten installiert. Für die "
                               "Druckfunktion eignen sich nur Schriften mit fester Breite der "
                               "einzelnen Zeichen, z.B. \"Courier New\"."),
                MsgIcon::Exclamation);
        else if (fehler.number != FehlerNummer::NichtAnzeigen)
            services_.dialogs.message(
                QStringLiteral("Fehler %1: %2").arg(fehler.number).arg(fehler.description),
                MsgIcon::Critical, QStringLiteral("Fehler"));
        return;
    }
    const FontChoice& wahl = dialogKomponente_.font;
    // Cancelled before any font was ever chosen: there is no font to take over.
    if (wahl.name.isEmpty())
        return;
    const int y = probezeilen_.isEmpty()
                      ? 0
                      : probezeilen_.last().y + QFontMetrics(probezeilen_.last().schrift).height();
    probezeilen_.append({SchriftAus(wahl), y});
    update();
    daten_.BerichtSchriftart = wahl.name;
    daten_.BerichtSchriftgroesse = Begrenzt<int16_t>(GanzeZahl(wahl.size));
}

void frmEinstellungen::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        PasswortPruefen();
}

// The window has no close command: Alt+F4 and the close box do nothing.
void frmEinstellungen::closeEvent(QCloseEvent* event) {
    event->ignore();
}

void frmEinstellungen::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        services_.system.showHelp(Hilfekontext);
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmEinstellungen::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter maler(this);
    for (const Probezeile& zeile : probezeilen_) {
        maler.setFont(zeile.schrift);
        maler.drawText(0, zeile.y + QFontMetrics(zeile.schrift).ascent(), Probetext);
    }
}
