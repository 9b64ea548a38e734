#pragma once

#include "register/ZentralModul.h"
#include <QWidget>

class QLineEdit;
class QRadioButton;

// "Tax": how tax is shown or added, and its rate.
class TabSteuer : public QWidget {
    Q_OBJECT
public:
    explicit TabSteuer(QWidget* parent = nullptr);

    void Laden(const ZentralModul& daten);
    void Uebernehmen(ZentralModul& daten);

    QRadioButton* optTaxNo = nullptr;
    QRadioButton* optTaxVAT = nullptr;
    QRadioButton* optTaxSales = nullptr;
    QLineEdit* txtMehrwertsteuer = nullptr;
};
