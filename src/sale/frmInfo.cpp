#include "sale/frmInfo.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

frmInfo::frmInfo(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmInfo"));
    setWindowTitle(QStringLiteral("Info"));
    setFixedSize(4695 / 15, 1950 / 15);

    Label1 = new QLabel(QStringLiteral("Tillora 3.0"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont fett(QStringLiteral("Arial"));
    fett.setPointSizeF(9.75);
    fett.setBold(true);
    Label1->setFont(fett);
    Label1->move(364 / 15, 221 / 15);
    Label1->adjustSize();

    // Enter and Escape both close the box.
    cmdOk = new QPushButton(QStringLiteral("Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setGeometry(240 / 15, 1320 / 15, 1118 / 15, 480 / 15);
    cmdOk->setDefault(true);
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);

    const QRect bildschirm =
        (parent ? parent->screen() : QGuiApplication::primaryScreen())->availableGeometry();
    move(bildschirm.center() - rect().center());
}
