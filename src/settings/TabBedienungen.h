#pragma once

#include "register/ZentralModul.h"
#include <QWidget>
#include <array>

class QLineEdit;

// "&Employees": the names of cashier slots 1 to 11; box 0 stands for the help key.
class TabBedienungen : public QWidget {
    Q_OBJECT
public:
    explicit TabBedienungen(QWidget* parent = nullptr);

    void Laden(const ZentralModul& daten);

    std::array<QLineEdit*, ZentralModul::BedienungenAnzahl + 1> txtBedienungen{};
};
