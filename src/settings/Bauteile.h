#pragma once

#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// Controls of the settings window, created with their object names.
QLineEdit* Textfeld(const QString& name, int zeichen, QWidget* parent);
QCheckBox* Kontrollkaestchen(const QString& name, const QString& text, QWidget* parent);
QRadioButton* Option(const QString& name, const QString& text, QWidget* parent);
QPushButton* Schaltflaeche(const QString& name, const QString& text, QWidget* parent,
                           const QString& tipp = {});
QLabel* Beschriftung(const QString& text, QWidget* parent);

// The name of element `index` of a control array ("txtProdukt_5").
QString Elementname(const QString& name, int index);
