#include "datafile/Datendatei.h"

// Placeholder until the data file lands.
bool DatenSpeichern(const ZentralModul&, Dialogs&, const QString&) {
    return false;
}
bool DatenLaden(ZentralModul&, Dialogs&, const QString&) {
    return false;
}
