#pragma once

#include "register/ZentralModul.h"
#include <QWidget>
#include <array>

class QCheckBox;
class QLineEdit;

// "Header / Footer": the voucher's header and footer lines and what the footer prints.
class TabKopfFuss : public QWidget {
    Q_OBJECT
public:
    explicit TabKopfFuss(QWidget* parent = nullptr);

    void Laden(const ZentralModul& daten);
    void Uebernehmen(ZentralModul& daten);

    std::array<QLineEdit*, 7> txtKopf{};
    std::array<QLineEdit*, 4> txtFuss{};
    QCheckBox* chkMehrwertsteuer = nullptr;
    QCheckBox* chkDatum = nullptr;
    QCheckBox* chkBedienung = nullptr;
};
