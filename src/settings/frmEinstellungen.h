#pragma once

#include "register/ZentralModul.h"
#include "sale/Hauptfenster.h"
#include "ui/Services.h"
#include <QDialog>

// The settings window: catalogue, cashiers, vouchers, tax, password, statistics and reports.
class frmEinstellungen : public QDialog {
    Q_OBJECT
public:
    frmEinstellungen(ZentralModul& daten, Services& services, const Hauptfenster& hauptfenster,
                     QWidget* parent = nullptr);
};
