#include "sale/Form1.h"

#include "datafile/Datendatei.h"
#include "sale/Fensteroeffner.h"
#include "sale/Hilfekontext.h"
#include "ui/Dialogs.h"
#include "ui/widgets/Farbe.h"
#include "ui/widgets/Linie.h"
#include "ui/widgets/class_Elastic.h"
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

namespace {
// The layout is designed in twips; the screen shows 15 twips per pixel.
QRect twips(int links, int oben, int breite, int hoehe) {
    return {qRound(links / 15.0), qRound(oben / 15.0), qRound(breite / 15.0), qRound(hoehe / 15.0)};
}

int twips(int wert) {
    return qRound(wert / 15.0);
}

// The design fonts MS Sans Serif and Arial both show as Arial (a metric-compatible face).
QFont schrift(double punkte, bool fett = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(punkte);
    font.setBold(fett);
    return font;
}

template <typename W> W* anlegen(QWidget* eltern, const QString& name, const QRect& ort) {
    auto* widget = new W(eltern);
    widget->setObjectName(name);
    widget->setGeometry(ort);
    return widget;
}

// Labels show their text from the top left, whatever their height.
QLabel* beschriftung(QWidget* eltern, const QString& name, const QRect& ort, const QString& text) {
    auto* label = anlegen<QLabel>(eltern, name, ort);
    label->setText(text);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLineEdit* textfeld(QWidget* eltern, const QString& name, const QRect& ort) {
    auto* feld = anlegen<QLineEdit>(eltern, name, ort);
    feld->setReadOnly(true);
    return feld;
}

void hintergrund(QLineEdit* feld, const QColor& farbe) {
    QPalette palette = feld->palette();
    palette.setColor(QPalette::Base, farbe);
    palette.setColor(QPalette::Text, Qt::black);
    feld->setPalette(palette);
}

const QString nichtBelegt = QStringLiteral("- nicht belegt -");
} // namespace

Form1::Form1(ZentralModul& daten, Services& services, Fensteroeffner& fenster, QWidget* parent)
    : QMainWindow(parent), daten_(daten), services_(services), fenster_(fenster),
      bondruck_(daten, auftrag_, services.printer) {
    setObjectName(QStringLiteral("Form1"));
    setFont(schrift(8.25));
    SteuerelementeAnlegen();
    MenuesAnlegen();
    Verbinden();
    Starten();
    move(screen()->availableGeometry().center() - rect().center());
}

Form1::~Form1() = default;

void Form1::SteuerelementeAnlegen() {
    auto* z = new QWidget(this);
    z->setObjectName(QStringLiteral("Zentrum"));
    setCentralWidget(z);

    Label3 = beschriftung(z, QStringLiteral("Label3"), twips(126, 126, 1218, 252),
                          QStringLiteral("Cashier:"));
    Label3->setFont(schrift(9));
    txtBedienung = textfeld(z, QStringLiteral("txtBedienung"), twips(1386, 120, 3135, 375));
    hintergrund(txtBedienung, QColor(255, 192, 192));
    Label4 = beschriftung(z, QStringLiteral("Label4"), twips(4914, 126, 644, 266),
                          QStringLiteral("Item:"));
    Label4->setFont(schrift(9));
    txtArtikel = textfeld(z, QStringLiteral("txtArtikel"), twips(5670, 126, 4550, 392));

    for (int i = 0; i < int(cmdBedienung.size()); ++i) {
        const int zeile = i / 7, spalte = i % 7;
        cmdBedienung[i] =
            anlegen<QPushButton>(z, QStringLiteral("cmdBedienung_%1").arg(i),
                                 twips(120 + 1440 * spalte, 600 + 240 * zeile, 1455, 255));
    }
    cmdBedienung[0]->setText(QStringLiteral("F1: Hilfe"));
    cmdBedienung[0]->setEnabled(false);
    cmdBedienung[0]->setFont(schrift(8.25, true));
    SetzeButtonFarbe(cmdBedienung[0], Farbwert::Grau);
    for (int i : {12, 13}) {
        cmdBedienung[i]->setText(nichtBelegt);
        cmdBedienung[i]->setEnabled(false);
    }

    for (const auto& [index, y] : {std::pair{1, 0}, {0, 1200}, {2, 4320}}) {
        Line2[index] = new Linie(z);
        Line2[index]->setObjectName(QStringLiteral("Line2_%1").arg(index));
        Line2[index]->setEndpunkte(QPoint(0, twips(y)), QPoint(twips(11640), twips(y)));
    }

    for (int k = 0; k < ZentralModul::ArtikelAnzahl; ++k) {
        const QRect ort = k < 35 ? twips(240 + 1440 * (k % 7), 1320 + 600 * (k / 7), 1215, 495)
                                 : twips(10200, 3720, 1215, 495);
        cmdArtikel[k] = anlegen<QPushButton>(z, QStringLiteral("cmdArtikel_%1").arg(k), ort);
        cmdArtikel[k]->setMouseTracking(true);
    }

    cmdMal = anlegen<QPushButton>(z, QStringLiteral("cmdMal"), twips(1008, 4410, 518, 644));
    cmdMal->setText(QStringLiteral("*"));
    cmdMal->setEnabled(false);
    cmdMal->setFont(schrift(22.5));
    cmdMal->setToolTip(QStringLiteral("Anzahl ändern oder löschen"));
    SetzeButtonFarbe(cmdMal, Farbwert::Gelb);

    lstEingabe =
        anlegen<QListWidget>(z, QStringLiteral("lstEingabe"), twips(1764, 4438, 7742, 2400));
    lstEingabe->setToolTip(QStringLiteral(
        "Um Anzahl eines Artikels zu ändern oder ihn zu löschen, doppelt anklicken!"));

    Label1 = beschriftung(z, QStringLiteral("Label1"), twips(120, 5175, 1530, 885),
                          QStringLiteral("Double Click to cancel item or change quantity."));
    Label1->setWordWrap(true);

    lblSumme = beschriftung(z, QStringLiteral("lblSumme"), twips(126, 6174, 1442, 252),
                            QStringLiteral("Total:"));
    lblSumme->setFont(schrift(8.25, true));
    txtSumme = textfeld(z, QStringLiteral("txtSumme"), twips(126, 6426, 1400, 525));
    txtSumme->setText(QStringLiteral("0"));
    txtSumme->setAlignment(Qt::AlignCenter);
    txtSumme->setFont(schrift(12, true));
    hintergrund(txtSumme, Qt::yellow);

    cmdRueckgeld =
        anlegen<QPushButton>(z, QStringLiteral("cmdRueckgeld"), twips(9576, 4440, 2055, 616));
    cmdRueckgeld->setText(QStringLiteral("PAY [ PLUS (+) ]"));
    cmdRueckgeld->setEnabled(false);
    SetzeButtonFarbe(cmdRueckgeld, Farbwert::Gelb);
    cmdVerkaufAbbrechen = anlegen<QPushButton>(z, QStringLiteral("cmdVerkaufAbbrechen"),
                                               twips(9576, 5160, 2055, 616));
    cmdVerkaufAbbrechen->setText(QStringLiteral("Cancel Order"));
    cmdVerkaufAbbrechen->setEnabled(false);
    SetzeButtonFarbe(cmdVerkaufAbbrechen, Farbwert::Rot);

    lbltax1 = beschriftung(z, QStringLiteral("lbltax1"), twips(9600, 5880, 1095, 255),
                           QStringLiteral("Tax:"));
    lbltax1->hide();
    lblTax = beschriftung(z, QStringLiteral("lblTax"), twips(9840, 6360, 1335, 495), QString());
    lblTax->setFont(schrift(9.75));
    lblTax->hide();

    hauptfenster_.fenster = this;
    std::copy(cmdArtikel.begin(), cmdArtikel.end(), hauptfenster_.cmdArtikel.begin());
    std::copy(cmdBedienung.begin(), cmdBedienung.end(), hauptfenster_.cmdBedienung.begin());
}

void Form1::MenuesAnlegen() {
    mnuDatei = menuBar()->addMenu(QStringLiteral("&File"));
    mnuDatei->setObjectName(QStringLiteral("mnuDatei"));
    const auto eintrag = [this](const QString& name, const QString& text, QKeySequence taste) {
        QAction* aktion = mnuDatei->addAction(text);
        aktion->setObjectName(name);
        aktion->setShortcut(taste);
        SetzeHilfekontext(aktion, 7);
        return aktion;
    };
    mnuLaden = eintrag(QStringLiteral("mnuLaden"), QStringLiteral("&Load Items and Settings"),
                       QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuSpeichern =
        eintrag(QStringLiteral("mnuSpeichern"), QStringLiteral("&Save Items and Settings"),
                QKeySequence(Qt::CTRL | Qt::Key_S));
    mnutrennung = mnuDatei->addSeparator();
    mnutrennung->setObjectName(QStringLiteral("mnutrennung"));
    mnuBeenden = eintrag(QStringLiteral("mnuBeenden"), QStringLiteral("&Quit"), {});

    mnuEinstellungen = menuBar()->addAction(QStringLiteral("&Settings"));
    mnuEinstellungen->setObjectName(QStringLiteral("mnuEinstellungen"));

    mnuHilfe = menuBar()->addMenu(QStringLiteral("&About"));
    mnuHilfe->setObjectName(QStringLiteral("mnuHilfe"));
    SetzeHilfekontext(mnuHilfe->menuAction(), 10);
    mnuInfo = mnuHilfe->addAction(QStringLiteral("&About"));
    mnuInfo->setObjectName(QStringLiteral("mnuInfo"));
    SetzeHilfekontext(mnuInfo, 5);
}

void Form1::Verbinden() {
    for (int i = 1; i <= ZentralModul::BedienungenAnzahl; ++i)
        connect(cmdBedienung[i], &QPushButton::clicked, this, [this, i] { cmdBedienung_Click(i); });
    for (int k = 0; k < ZentralModul::ArtikelAnzahl; ++k)
        connect(cmdArtikel[k], &QPushButton::clicked, this, [this, k] { cmdArtikel_Click(k); });
    connect(cmdMal, &QPushButton::clicked, this, &Form1::cmdMal_Click);
    connect(lstEingabe, &QListWidget::itemDoubleClicked, this, &Form1::lstEingabe_DblClick);
    connect(cmdRueckgeld, &QPushButton::clicked, this, &Form1::cmdRueckgeld_Click);
    connect(cmdVerkaufAbbrechen, &QPushButton::clicked, this, &Form1::cmdVerkaufAbbrechen_Click);
    connect(mnuLaden, &QAction::triggered, this, &Form1::mnuLaden_Click);
    connect(mnuSpeichern, &QAction::triggered, this, &Form1::DatenSpeichern);
    connect(mnuBeenden, &QAction::triggered, this, &Form1::close);
    connect(mnuEinstellungen, &QAction::triggered, this,
            [this] { fenster_.EinstellungenZeigen(); });
    connect(mnuInfo, &QAction::triggered, this, [this] { fenster_.InfoZeigen(); });
    // Key preview and the item buttons' mouse moves.
    qApp->installEventFilter(this);
}

void Form1::Starten() {
    SetzeHilfekontext(this, 8);
    SetzeHilfekontext(mnuDatei->menuAction(), 9);
    SetzeHilfekontext(mnuEinstellungen, 10);

    // The layout was designed at the size the scaler gives the window, so the first resize
    // after the capture leaves every control where it is.
    InitLaeuft = true;
    resize(twips(11910), twips(7995));
    Elastic().Init(this);
    InitLaeuft = false;

    daten_.MehrProzent = 0;
    if (depth() <= 8)
        services_.dialogs.message(
            QStringLiteral("Ihr Rechner verwendet 256 Farben oder weniger. Die Hintergrundfarben "
                           "der Artikel-Schaltflächen werden deshalb nicht richtig dargestellt "
                           "werden, was die Lesbarkeit der Beschriftungen erschwert.\r\nSie "
                           "können entweder die Anzahl der Farben in der Systemsteuerung "
                           "erhöhen, oder als Hintergrundfarbe \r\nder Buttons im Tillora die "
                           "Standard-Hintergrundfarbe unter Einstellungen auswählen."),
            MsgIcon::Information);
    setWindowTitle(QStringLiteral("Merovant 3.00"));
    auftrag_.AktuelleBedienung = 1;
    daten_.Druckerunterstuetzung = false;
    daten_.BonProArtikel = false;
    daten_.Einzeilenabstand = false;
    for (int k = 0; k < ZentralModul::ArtikelAnzahl; ++k) {
        daten_.Produkte[k].clear();
        daten_.Farbe[k].clear();
        daten_.Preise[k] = 0;
        auftrag_.Anzahl[k] = 0;
    }
    daten_.BonNr = 0;
}

class_Elastic& Form1::Elastic() {
    if (!elastic_)
        elastic_ = std::make_unique<class_Elastic>();
    return *elastic_;
}

void Form1::resizeEvent(QResizeEvent* ereignis) {
    QMainWindow::resizeEvent(ereignis);
    if (!InitLaeuft)
        Elastic().FormResize(this);
}

void Form1::closeEvent(QCloseEvent* ereignis) {
    // Closing never saves; the program ends with its main window.
    QMainWindow::closeEvent(ereignis);
    QCoreApplication::quit();
}

void Form1::SetzeDateiMenue(bool aktiv) {
    mnuDatei->menuAction()->setEnabled(aktiv);
    // The items' shortcuts must follow the menu.
    for (QAction* aktion : mnuDatei->actions())
        aktion->setEnabled(aktiv);
}

void Form1::ModusLeerlauf() {
    SetzeDateiMenue(true);
    mnuEinstellungen->setEnabled(true);
    mnuInfo->setEnabled(true);
    cmdMal->setEnabled(false);
    cmdRueckgeld->setEnabled(false);
    for (int i = 1; i <= ZentralModul::BedienungenAnzahl; ++i)
        cmdBedienung[i]->setEnabled(true);
    cmdVerkaufAbbrechen->setEnabled(false);
}

void Form1::ModusVerkauf() {
    SetzeDateiMenue(false);
    mnuEinstellungen->setEnabled(false);
    mnuInfo->setEnabled(false);
    cmdMal->setEnabled(true);
    cmdRueckgeld->setEnabled(true);
    for (int i = 1; i <= ZentralModul::BedienungenAnzahl; ++i)
        cmdBedienung[i]->setEnabled(false);
    lblSumme->setText(QStringLiteral("Summe:"));
    cmdVerkaufAbbrechen->setEnabled(true);
}

void Form1::cmdBedienung_Click(int index) {
    auftrag_.AktuelleBedienung = static_cast<int16_t>(index);
    txtBedienung->setText(daten_.Bedienungen[index]);
}

void Form1::mnuLaden_Click() {
    if (::DatenLaden(daten_, services_.dialogs, services_.datenIniPfad()))
        fenster_.EinstellungenZeigen();
}

void Form1::DatenSpeichern() {
    ::DatenSpeichern(daten_, services_.dialogs, services_.datenIniPfad());
}
