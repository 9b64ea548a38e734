#pragma once

#include <QString>
#include <array>
#include <cstdint>

// The register data that every window, the printing and the data file share for the whole run.
// One instance is owned by the program and passed by reference.
struct ZentralModul {
    static constexpr int ArtikelAnzahl = 36;     // item slots 0..35
    static constexpr int BedienungenAnzahl = 11; // cashier slots 1..11

    std::array<int32_t, ArtikelAnzahl> Preise{};            // cents
    std::array<int32_t, ArtikelAnzahl> ProdukteVerkauft{};  // units sold since the last reset
    std::array<QString, ArtikelAnzahl> Produkte;            // empty: slot holds no item
    std::array<QString, ArtikelAnzahl> Farbe;               // decimal colour value, empty: not set
    std::array<QString, BedienungenAnzahl + 1> Bedienungen; // index 1..11; 0 unused
    std::array<int32_t, BedienungenAnzahl + 1> BedienungenUmsatz{}; // index 1..11; 0 unused
    std::array<QString, 7> Kopf;
    std::array<QString, 4> Fuss;
    bool Druckerunterstuetzung = false;
    bool Einzeilenabstand = false;
    QString Schriftart;
    int16_t Schriftgroesse = 0;
    QString SchriftartKopf;
    int16_t SchriftgroesseKopf = 0;
    bool BonProKunde = false;
    bool BonProArtikel = false;
    bool BonSofort = false;
    QString Mehrberechnung; // "No", "VAT", "SALES" or empty
    bool MwStDrucken = false;
    double MehrProzent = 0;
    bool DatumDrucken = false;
    bool BedienungDrucken = false;
    int16_t BonNr = 0;
    int16_t ZeichenZeile = 0;
    QString BerichtSchriftart;
    int16_t BerichtSchriftgroesse = 0;

    // Turnover of all cashiers; exact, since eleven 32-bit sums can pass the 32-bit range.
    int64_t UmsatzGesamt() const;
};
