#pragma once

#include "register/ZentralModul.h"
#include <array>
#include <cstdint>

// The order of the customer being served; held by the main window, read by the vouchers.
struct Auftrag {
    std::array<int16_t, ZentralModul::ArtikelAnzahl> Anzahl{}; // 0..999 per item slot
    int32_t Summe = 0;                                         // cents
    int32_t Steuer = 0;                                        // cents
    int16_t AktuelleBedienung = 1;                             // selected cashier slot 1..11
    int16_t VerkaufBedienung = 0; // cashier credited with the sale; 0 until the first unit

    bool leer() const {
        for (int16_t n : Anzahl)
            if (n > 0)
                return false;
        return true;
    }
};
