#include "register/ZentralModul.h"

int64_t ZentralModul::UmsatzGesamt() const {
    int64_t summe = 0;
    for (int k = 1; k <= BedienungenAnzahl; ++k)
        summe += BedienungenUmsatz[k];
    return summe;
}
