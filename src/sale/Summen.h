#pragma once

#include "register/ZentralModul.h"
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

// The tax of an order sum: included in the prices ("VAT") or added on top ("SALES"); nothing
// for any other mode, which leaves the tax as it was.
std::optional<int64_t> SteuerBerechnen(const QString& mehrberechnung, double mehrProzent,
                                       int64_t summe);

struct Summen {
    int64_t Summe = 0;
    int64_t Steuer = 0;
    bool SteuerBerechnet = false; // the mode computes a tax

    // Whether both fit the 32-bit amounts the order holds.
    bool imBereich() const;
};

// Total and tax of the quantities `anzahl`; `steuerBisher` stays the tax when the mode
// computes none.
Summen SummenBerechnen(const ZentralModul& daten,
                       const std::array<int16_t, ZentralModul::ArtikelAnzahl>& anzahl,
                       int64_t steuerBisher);
