#pragma once

#include "register/ZentralModul.h"
#include <QString>

class Dialogs;

// Writes the register data into daten.ini at `pfad`. False, after telling the operator, when
// nothing was written.
bool DatenSpeichern(const ZentralModul& daten, Dialogs& dialogs, const QString& pfad);

// Reads daten.ini at `pfad` into the register data. False, after telling the operator, when
// there is no file; the caller then does not open the settings window.
bool DatenLaden(ZentralModul& daten, Dialogs& dialogs, const QString& pfad);
