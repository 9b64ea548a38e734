#pragma once

#include "register/ZentralModul.h"
#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

// The key bound to an item slot: "A" to "Z" for slots 0-25, "0" to "9" for slots 26-35.
QString ArtikelTaste(int slot);

// "&Items": names and prices of the 36 slots, or the applied names with the quantities sold.
class TabArtikel : public QWidget {
    Q_OBJECT
public:
    static inline const QString HinweisPreise = QStringLiteral(
        "Enter 450 (Cent) instead of 4,50 (USD). Don't use special characters. Use unique names.");
    static inline const QString KopfPreis = QStringLiteral("Price (Cent!)");

    explicit TabArtikel(const ZentralModul& daten, QWidget* parent = nullptr);

    void Laden();
    bool PreiseAngezeigt() const { return preiseAngezeigt_; }
    // "Price / Qty sold": switches between the edited names and prices and the quantities sold.
    void PreiseOderAnzahl();

    std::array<QLineEdit*, ZentralModul::ArtikelAnzahl> txtProdukt{};
    std::array<QLineEdit*, ZentralModul::ArtikelAnzahl> txtPreis{};
    QLabel* lblEingabe1 = nullptr;
    QLabel* lblPreis = nullptr;
    QPushButton* cmdAnzahlVerkauft = nullptr;

private:
    void AnzahlZeigen();
    void PreiseZeigen();

    const ZentralModul& daten_;
    bool preiseAngezeigt_ = true;
    std::array<QString, ZentralModul::ArtikelAnzahl> produkteGemerkt_;
    std::array<QString, ZentralModul::ArtikelAnzahl> preiseGemerkt_;
    std::array<QLabel*, 3> preisKoepfe_{};
};
