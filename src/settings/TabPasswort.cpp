#include "settings/TabPasswort.h"

#include "settings/Bauteile.h"
#include "ui/Dialogs.h"
#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {
QLineEdit* Passwortfeld(const QString& name, QWidget* parent) {
    QLineEdit* box = Textfeld(name, 15, parent);
    box->setEchoMode(QLineEdit::Password);
    box->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    return box;
}

// Focus moving to another control of the window; not the window losing the focus to a box.
bool FocusInnerhalbDesFensters(Qt::FocusReason grund) {
    return grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason;
}
} // namespace

TabPasswort::TabPasswort(Dialogs& dialogs, QWidget* parent) : QWidget(parent), dialogs_(dialogs) {
    chkPasswort =
        Kontrollkaestchen(QStringLiteral("chkPasswort"),
                          QStringLiteral("Require password to open Settings dialog"), this);
    txtPasswort = Passwortfeld(QStringLiteral("txtPasswort"), this);
    txtPasswortWiederholung = Passwortfeld(QStringLiteral("txtPasswortWiederholung"), this);

    auto* raster = new QGridLayout(this);
    raster->addWidget(chkPasswort, 0, 0, 1, 2);
    raster->addWidget(Beschriftung(QStringLiteral("Password:"), this), 1, 0);
    raster->addWidget(txtPasswort, 1, 1);
    raster->addWidget(Beschriftung(QStringLiteral("Repeat Password:"), this), 2, 0);
    raster->addWidget(txtPasswortWiederholung, 2, 1);
    raster->setColumnStretch(2, 1);
    raster->setRowStretch(3, 1);

    txtPasswortWiederholung->installEventFilter(this);
}

bool TabPasswort::eventFilter(QObject* objekt, QEvent* event) {
    if (objekt == txtPasswortWiederholung && event->type() == QEvent::FocusOut &&
        FocusInnerhalbDesFensters(static_cast<QFocusEvent*>(event)->reason()))
        txtPasswortWiederholungLostFocus();
    return QWidget::eventFilter(objekt, event);
}

void TabPasswort::txtPasswortWiederholungLostFocus() {
    if (txtPasswortWiederholung->text() == txtPasswort->text())
        return;
    dialogs_.message(QStringLiteral("Die beiden eingegebenen Passwörter sind nicht identisch. "
                                    "Passwortschutz nicht aktiviert."),
                     MsgIcon::Exclamation, QStringLiteral("Passwortschutz"));
    chkPasswort->setChecked(false);
}
