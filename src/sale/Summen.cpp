#include "sale/Summen.h"

#include "register/Zahlen.h"
#include <algorithm>
#include <limits>

std::optional<int64_t> SteuerBerechnen(const QString& mehrberechnung, double mehrProzent,
                                       int64_t summe) {
    const double s = static_cast<double>(summe);
    if (mehrberechnung == QLatin1String("VAT"))
        return GanzeZahl(s / (100.0 + mehrProzent) * mehrProzent);
    if (mehrberechnung == QLatin1String("SALES"))
        return GanzeZahl(s / 100.0 * mehrProzent);
    return std::nullopt;
}

bool Summen::imBereich() const {
    constexpr int64_t min = std::numeric_limits<int32_t>::min();
    constexpr int64_t max = std::numeric_limits<int32_t>::max();
    return Summe >= min && Summe <= max && Steuer >= min && Steuer <= max;
}

Summen SummenBerechnen(const ZentralModul& daten,
                       const std::array<int16_t, ZentralModul::ArtikelAnzahl>& anzahl,
                       int64_t steuerBisher) {
    Summen ergebnis;
    for (int k = 0; k < ZentralModul::ArtikelAnzahl; ++k)
        ergebnis.Summe += int64_t(anzahl[k]) * daten.Preise[k];
    const auto steuer = SteuerBerechnen(daten.Mehrberechnung, daten.MehrProzent, ergebnis.Summe);
    // A tax far out of range stays out of range, without overflowing the sum below.
    constexpr int64_t grenze = int64_t(1) << 62;
    ergebnis.Steuer = std::clamp(steuer.value_or(steuerBisher), -grenze, grenze);
    ergebnis.SteuerBerechnet = steuer.has_value();
    if (steuer && daten.Mehrberechnung == QLatin1String("SALES"))
        ergebnis.Summe += ergebnis.Steuer;
    return ergebnis;
}
